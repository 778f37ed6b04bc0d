/*
 * Runs the popups that hand out skin cards, from the offer to the stored pieces. Offer opens the
 * popup and lays out its cards; a free popup owes them at once, the other one when the video has
 * been watched. Collect starts the popup's own Exit, which sends copies of the cards to the
 * collect handler, and as a copy lands OnAddSkinCard pays its ledger entry. OnDisable forgets the
 * offer, so new state has to be set after an earlier one is dismissed.
 */
#include "prizes/dormant/skins/skin_popups.h"

#include "engine/graphics/image.h"
#include "framework/sound/sound_manager.h"
#include "prizes/dormant/skins/ui_pp_package_skin.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {
namespace {

constexpr const char* kPlacement = "CollectSkin";
constexpr float kSecondsBetweenCards = 0.375f;
constexpr float kLingerSeconds = 0.35f;

}  // namespace

void SkinCardPopup::OnCreate() {
    RewardPopup::OnCreate();
    m_collectHandler->AddCallBack(OnAddSkinCard);
    // A layout with a single slot keeps distance 0, which leaves its card in the middle.
    if (m_cards.size() > 1)
        m_cardDistance = std::abs(m_cards[0]->Owner().Position().x - m_cards[1]->Owner().Position().x);
}

void SkinCardPopup::OnDisable() {
    RewardPopup::OnDisable();
    m_offer.clear();
}

void SkinCardPopup::Enable(bool enable) {
    if (!enable) return RewardPopup::Enable(false);
    if (!SkinSpawnHandler::I) SkinSpawnHandler::Load(GameResources::I());
    // An empty draw makes Offer return before it opens anything.
    Offer(DrawCards(*SkinSpawnHandler::I));
}

bool SkinCardPopup::Offer(std::vector<SkinPieces> cards) {
    if (cards.empty() || IsEnabled() || !TavrosiPPCardHandler::IsPPEnabled()) return false;
    Dismiss();  // Ends an earlier offer that is still fading out.
    RewardPopup::Enable(true);
    m_offer = std::move(cards);
    Present();
    if (m_isFree) OweCards();
    TavrosiSoundManager::Play("ppadd_ui", 0.75f);
    return true;
}

void SkinCardPopup::Present() {
    ShowPart(m_holder, true);
    ShowPart(m_collectHolder, m_isFree);
    ShowPart(m_collectWithAdHolder, !m_isFree);
    ShowPart(m_noThanksButton, !m_isFree);
    // Centres the row: three cards stand at -1, 0 and 1 distances, two at -0.5 and 0.5. Offer lets
    // no empty list through, so the subtraction cannot wrap around.
    const float middle = static_cast<float>(m_offer.size() - 1) / 2;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        m_cards[i]
            ->Owner()
            .SetActive(i < m_offer.size())
            .SetX(m_cardDistance * (static_cast<float>(i) - middle));
        if (i < m_offer.size()) m_cards[i]->SetCard(m_offer[i].game, m_offer[i].skin, m_offer[i].count);
    }
}

void SkinCardPopup::OnPressed(Button& button) {
    if (IsName(button, "ContinueButton") || IsName(button, "NoThanksButton")) {
        UIShowingIAd::ShowAd(kPlacement, true);
        Dismiss();
    } else if (IsName(button, "CollectWithAdButton")) {
        Watch({.name = kPlacement, .onWatched = [this] { OweCards(); }, .onSuccess = [this] { Collect(); }},
              {m_collectWithAdBehavior});
    } else if (IsName(button, "CollectButton")) {
        Collect();
    }
}

void SkinCardPopup::OweCards() {
    for (SkinCardReward* card : m_cards) {
        // Slots beyond the offer are inactive and may hold an older card. Promise answers the same
        // entry when asked again, so none is entered twice.
        if (card->Owner().IsActive()) Owe(card->Promise());
    }
}

void SkinCardPopup::Collect() {
    // From here on IsOffering is false, though the cards have yet to fly.
    m_offer.clear();
    ShowPart(m_holder, false);
    StartRoutine(Exit());
}

void SkinCardPopup::Fly(SkinCardReward& card) {
    // The copy takes over the promise, so its landing pays the entry that this card was owed by.
    m_collectHandler->AddObjScreen(card.Owner()).CopyFromCard(card);
    card.Owner().SetActive(false);
    TavrosiSoundManager::Play("pp_collect");
}

Routine SkinCardPopup::AwaitLanding() {
    while (m_collectHandler->IsShowing()) co_await NextFrame();
}

void SkinCardPopup::OnAddSkinCard(SkinCardReward& card) {
    // A card that has no entry yet gets one here and is paid all the same.
    PendingRewards::I().Pay(card.Promise());
    // Keeps HaveSkin in step with the pieces just stored.
    if (SkinSpawnHandler::I) SkinSpawnHandler::I->UpdateValues();
}

std::vector<SkinPieces> UIPPPuzzleRandom::DrawCards(SkinSpawnHandler& spawnHandler) const {
    return spawnHandler.DrawCards(kCards);
}

Routine UIPPPuzzleRandom::Exit() {
    for (SkinCardReward* card : m_cards) {
        if (!card->Owner().IsActive()) continue;
        Fly(*card);
        // Shorter than a flight of about 0.67 seconds, so neighbouring cards overlap in the air.
        co_await Seconds(kSecondsBetweenCards);
    }
    co_await AwaitLanding();
    co_await Seconds(kLingerSeconds);
    Dismiss();
}

void UIPPGetMorePuzzle::ShowPPUI(UIPPPackageSkin& package) {
    const SkinPieces card{CollectionAt(package.GetGame()), package.m_index, kPieces};
    // The package is kept only after Offer succeeds, because the Dismiss in there can lead to
    // OnDisable, which clears it.
    if (GameResources::I().FindSkin(card.game, card.skin) && Offer({card})) m_currPackage = package;
}

void UIPPGetMorePuzzle::OnEnable() {
    m_darkBG->Owner().SetActive(true);
}

void UIPPGetMorePuzzle::OnDisable() {
    SkinCardPopup::OnDisable();
    m_currPackage = nullptr;
}

std::vector<SkinPieces> UIPPGetMorePuzzle::DrawCards(SkinSpawnHandler& spawnHandler) const {
    std::vector<SkinPieces> cards = spawnHandler.DrawCards(1);
    // Replaces the drawn count, so that a drawn card pays the same as one offered for a package.
    for (SkinPieces& card : cards) card.count = kPieces;
    return cards;
}

Routine UIPPGetMorePuzzle::Exit() {
    m_darkBG->Owner().SetActive(false);
    Fly(*m_cards.front());
    co_await AwaitLanding();
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The pieces are stored by now, as the landing callback runs before IsShowing turns false. The
    // package is null when the popup was opened through Enable, and Dismiss must come later
    // because OnDisable clears it.
    if (m_currPackage) m_currPackage->UpdateAmount();
    Dismiss();
}

}  // namespace vidovaro
