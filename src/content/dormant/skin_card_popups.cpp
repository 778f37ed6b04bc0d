/*
 * Builds two popups that hand out skin cards, one with UIPPPuzzleRandom::kCards cards and one with
 * a single card. LayOutPopup does the work for both: it fills the page's fields with the stage,
 * buttons, cards and album handler, through which the page class reaches them later. SkinCard
 * makes the cards that lie on the page as well as those that the album handler asks for, so a
 * change to the face shows in both.
 */
#include "content/dormant/skin_card_popups.h"

#include "content/dormant/deferred_page.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/popups/reward_popups.h"
#include "prizes/dormant/skins/skin_popups.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

constexpr float kCardY = 110;
constexpr float kCardDistance = 345;
constexpr float kSingleCardScale = 1.6f;

// The scale goes on the face and not on the card, which leaves the card's own scale free for its
// users. Picture, name and pieces start empty, to be filled through the card's fields.
SkinCardReward& SkinCard(Node& parent, float faceScale) {
    auto& card = Group(parent, "Card", At(0, 0)).Add<SkinCardReward>();
    Node& face = Card(card, "Face", At(0, 0, 326, 480), CardTone::Gold).SetScale(faceScale);
    card.m_skinIcon = Picture(face, "Skin", "", Top(0, 164, 280));
    card.m_skinNameText = Label(face, "Name", {}, Body(38).OneLine(), Top(0, 336, 286, 52));
    card.m_puzzleText = Plate(face, "Pieces", {}, Bottom(0, 68, 170, 76)).label;
    return card;
}

/// The album that the cards fly into.
UISkinCollectHandler& Album(Parent page) {
    Image& album = Picture(page, "Album", "collections/album", TopRight(130, 150, 190));
    Node& marker = Group(album, "Marker", At(0, 0));
    auto& handler = marker.Add<UISkinCollectHandler>();
    handler.m_marker = marker;
    handler.m_addEffect = AddSparkleBurst(marker);
    // Captures nothing, so it can outlive this call. The face gets the inverse of kCardScale: on a
    // card scaled by kCardScale it comes out at size 1.
    handler.m_skinCardPrefab = [](Node& parent) -> Node& {
        return SkinCard(parent, 1 / UISkinCollectHandler::kCardScale).Owner();
    };
    return handler;
}

/// The cards lie beside the popup's body, so that they stay while it goes.
void LayOutPopup(SkinCardPopup& page, const Words& title, const Words& caption, std::size_t cards) {
    Node& stage = CelebrationStage(page);
    page.m_holder = stage;
    Ribbon(stage, title, At(0, 620, 900, 210));
    Label(stage, caption, Heading(44), At(0, -390, 900, 130));
    page.m_collectHolder =
        TextButton(stage, "CollectButton", "MENU_REWARD_COLLECT_TEXT", Hue::Green, MainButtonPlace()).node;
    page.m_collectWithAdBehavior =
        WobblingVideoButton(stage, "CollectWithAdButton", "MENU_REWARD_COLLECT_TEXT");
    page.m_collectWithAdHolder = page.m_collectWithAdBehavior->Owner();
    page.m_noThanksButton = DeclineButton(stage, "NoThanksButton", "MENU_REWARD_DECLINE_TEXT");

    Node& slots = Group(page, "Cards", At(0, kCardY));
    // The size of m_cards ends the loop, so a pass that appended no card would never let it stop.
    for (float slot = 0; page.m_cards.size() < cards; ++slot) {
        SkinCardReward& card = SkinCard(slots, 1);
        card.Owner().SetX(kCardDistance * slot).SetScale(cards == 1 ? kSingleCardScale : 1);
        // Child 0 is the face, the first child that SkinCard adds. Popping it in leaves the scale
        // of 1.6 on a single card alone.
        PopIn(card.Owner().Child(0), 0.12f * slot);
        page.m_cards.emplace_back(card);
    }
    page.m_collectHandler = Album(page);
}

void LayOutRandomCards(UIPPPuzzleRandom& page) {
    LayOutPopup(page, "MENU_SKIN_CARDS_TITLE", "MENU_SKIN_CARDS_TEXT", UIPPPuzzleRandom::kCards);
}

void LayOutMorePieces(UIPPGetMorePuzzle& page) {
    LayOutPopup(page, "MENU_SKIN_MORE_TITLE", "MENU_SKIN_MORE_TEXT", 1);
}

}  // namespace

void AddSkinCardPopups(Node& pages) {
    RegisterPiecePayer();
    DeferredPage(pages, Backing::Dark, LayOutRandomCards);
    DeferredPage(pages, Backing::Dark, LayOutMorePieces);
}

}  // namespace vidovaro::content
