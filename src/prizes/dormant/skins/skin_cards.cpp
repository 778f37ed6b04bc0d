/*
 * Flies skin cards to a marker and hands them to a callback as they arrive. Launch builds a card
 * under the marker and starts its Fly routine, which ends in Land; LandAll takes that last step at
 * once for the cards still in flight. A card carries its ledger entry along, so a copy made for
 * the flight stands for what the shown card promised.
 */
#include "prizes/dormant/skins/skin_cards.h"

#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/effects/combine_effect.h"
#include "framework/sound/sound_manager.h"

namespace vidovaro {
namespace {

// One flight takes 1 / 1.5, about 0.67 seconds.
constexpr float kFlightsPerSecond = 1.5f;
constexpr float kArcHeight = 175;
constexpr float kSmallestScale = 0.35f;
// Moments of a flight, from 0 to 1.
constexpr float kSoundMoment = 0.25f;
constexpr float kDiveMoment = 0.55f;

/// The share of its way that a card still has before it.
float WayLeft(float t) {
    // Stays 1 until the dive, then falls faster and faster: 0.71 at moment 0.775, 0 at moment 1.
    return std::sqrt(1 - Clamp01((t - kDiveMoment) / (1 - kDiveMoment)));
}

}  // namespace

void SkinCardReward::SetCard(Collection game, int skin, int puzzle) {
    const TokenAssets::Skin* shown = GameResources::I().FindSkin(game, skin);
    if (!shown) return;
    m_pieces = {game, skin, puzzle};
    // The old entry names the former skin and count, so new contents need one of their own.
    m_promise.reset();
    m_puzzleText->SetText(Format("{0}<size=70%><sprite=3></size>", puzzle));
    m_skinNameText->SetText(shown->m_name);
    m_skinIcon->sprite = shown->m_icon;
}

void SkinCardReward::CopyFromCard(const SkinCardReward& card) {
    SetCard(card.GetGame(), card.GetSkinIndex(), card.GetPuzzleNumber());
    // Must follow SetCard, which clears the promise.
    m_promise = card.m_promise;
}

RewardId SkinCardReward::Promise() {
    if (!m_promise) m_promise = PromisePieces(m_pieces);
    return *m_promise;
}

SkinCardReward& UISkinCollectHandler::AddObjScreen(const Node& source) {
    return *m_list.emplace_back(&Launch(source.WorldPosition(), source.Scale().x));
}

SkinCardReward& UISkinCollectHandler::AddObj(Vec3 worldPoint) {
    return *m_list.emplace_back(&Launch(Vec2{worldPoint}, 1));
}

SkinCardReward& UISkinCollectHandler::AddObj(Vec2 screenPos) {
    LandAll();
    return Launch(Screen::ToWorld(screenPos), 1);
}

SkinCardReward& UISkinCollectHandler::Launch(Vec2 worldPosition, float scale) {
    Node& node = Instantiate(m_skinCardPrefab, *m_marker);
    node.SetScale(kCardScale * scale).SetWorldPosition(worldPosition);
    auto& card = *node.Get<SkinCardReward>();
    StartRoutine(Fly(card));
    return card;
}

Routine UISkinCollectHandler::Fly(Handle<SkinCardReward> card) {
    // The caller receives a blank card and can fill it before the flight begins.
    co_await EndOfFrame();
    const Vec2 start = card->Owner().LocalPosition();
    const Vec2 scale = card->Owner().Scale();
    bool sounded = false;
    for (float t = 0; t <= 1; t += Time::Delta() * kFlightsPerSecond) {
        const float wayLeft = WayLeft(t);
        // The marker is the card's parent, so the way ends at local zero.
        card->Owner().SetLocalPosition(start * wayLeft + Vec2{0, kArcHeight * std::sin(t * kPi)});
        // Full size until half the way is left: 0.3 left gives 0.6, and below 0.175 the size stays
        // at 0.35.
        card->Owner().SetScale(scale * std::clamp(2 * wayLeft, kSmallestScale, 1.0f));
        if (t > kSoundMoment && !std::exchange(sounded, true)) TavrosiSoundManager::Play("UIMove", 0.65f);
        co_await NextFrame();
    }
    Land(*card);
    if (m_addEffect) m_addEffect->Play();
}

void UISkinCollectHandler::Land(SkinCardReward& card) {
    // Runs while the card is still listed, so IsShowing turns false only after the callback has
    // finished.
    if (m_callBack) m_callBack(card);
    std::erase(m_list, &card);
    card.Owner().Destroy();
}

void UISkinCollectHandler::LandAll() {
    // Otherwise Fly would go on moving cards that Land destroys.
    StopAllRoutines();
    // Goes by the marker's children, since m_list lacks the cards of AddObj(Vec2) and Land erases
    // from it.
    for (SkinCardReward* card : m_marker->GetAllInChildren<SkinCardReward>()) Land(*card);
}

}  // namespace vidovaro
