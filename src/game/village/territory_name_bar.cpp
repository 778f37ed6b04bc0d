/*
 * Names the owner of a village on a bar that unfolds sideways when enabled, and offers the player
 * a button for renaming. SetOwned binds the bar to a view; UpdateName then rereads that view's
 * record whenever the name changes. News of attacks runs in a routine of its own, which each new
 * text restarts. Pausing the slot machine locks the rename button.
 */
#include "game/village/territory_name_bar.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/localisation/localizer.h"
#include "framework/maths/math_helper.h"
#include "framework/pages/all_ui_handler.h"
#include "game/hud/coin_text.h"
#include "game/hud/ui_overlay.h"
#include "game/slot/slot_machine.h"
#include "game/tutorial/tut_page.h"
#include "game/village/building_graphic.h"
#include "game/village/user_resources_manager.h"

namespace vidovaro {

namespace {

constexpr float kInfoSeconds = 5;
constexpr float kInfoFoldSeconds = 1;

}  // namespace

void TerritoryNameBar::OnEnable() {
    // An unfolding left over from before would fight with the one ShowBar starts over the holder's
    // scale.
    StopAllRoutines();
    m_infoBar->SetActive(false);
    ShowBar(1);
}

void TerritoryNameBar::OnStart() {
    ResetMe();
    if (SlotMachine::I)
        SlotMachine::I->AddStatusCallbackList(*this, [this](bool paused) { HandleOnStatusChanged(paused); });
}

void TerritoryNameBar::SetOwned(BuildingGraphic* owned) {
    m_owned = owned;
    if (!owned) return;
    UpdateName();
    const int index = owned->GetUserIndex();
    AllowRenaming(owned->IsPlayer() && !IsSlotMachinePaused());
    // An empty override leaves the image's own sprite, the player's flag, in view.
    m_avatarImage->overrideSprite =
        owned->IsPlayer() ? Sprite() : UserResourcesManager::GetWithName(index)._user.m_icon;
    m_coinText->SetUserIndex(index);
}

void TerritoryNameBar::UpdateName() {
    if (!m_owned) return;
    // The formats below contain markup, so a tag typed as part of a name has to be escaped or it
    // would be read as one.
    const std::string name = EscapeMarkup(m_owned->GetData().Name);
    const std::string territory = Localised("MENU_TERRITORY_TEXT");
    m_nameText->SetText(m_owned->IsPlayer() ? Format(NAME_FORMAT, name, Localised("MENU_ME_TEXT"), territory)
                                            : Format(NAME_FORMAT2, name, territory));
}

void TerritoryNameBar::ShowInfo(const std::string& text) {
    m_infoBar->SetScale({1, 0}).SetActive(true);
    m_infoText->SetText(text);
    StopRoutine(m_infoRoutine);
    m_infoRoutine = StartRoutine(PresentInfo());
}

Routine TerritoryNameBar::PresentInfo() {
    // One timer covers both phases: for five seconds the strip eases towards full height, and in
    // the sixth towards zero.
    for (float t = 0; t <= kInfoSeconds + kInfoFoldSeconds; t += Time::Delta()) {
        // With a frame of 0.02 seconds the factor is 0.2, so the height goes from 0 to 0.2, then
        // to 0.36, slowing as it nears 1.
        m_infoBar->SetScale(Lerp(m_infoBar->Scale(), Vec2(1, t <= kInfoSeconds ? 1 : 0), 10 * Time::Delta()));
        co_await NextFrame();
    }
    m_infoBar->SetActive(false);
}

void TerritoryNameBar::ShowBar(float delayTimer) {
    m_bar->SetActive(true);
    m_holder->SetScale(0);
    StartRoutine(Unfold(delayTimer));
}

Routine TerritoryNameBar::Unfold(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // At 1.5 per second the bar takes about two thirds of a second to unfold.
    for (float t = 0; t <= 1; t += 1.5f * Time::Delta()) {
        m_holder->SetScale({TavrosiMathHelper::SmoothStep(t), 1});
        co_await NextFrame();
    }
    m_holder->SetScale(1);
}

void TerritoryNameBar::OnChangeNameClicked() {
    if (IsResultBannerShowing() || IsTutorialShowing() || IsSlotMachinePaused()) return;
    TavrosiAllUIHandler::ButtonClicked();
    if (UIOverlay::I) UIOverlay::I->ShowInputName();
}

void TerritoryNameBar::HandleOnStatusChanged(bool isPause) {
    // An opponent's bar ignores the slot machine, which keeps its button off. A bar without an
    // owner is treated like the player's.
    if (!m_owned || m_owned->IsPlayer()) AllowRenaming(!isPause);
}

void TerritoryNameBar::AllowRenaming(bool allow) {
    m_changeNameButton->SetInteractable(allow);
    m_changeNameButton->Owner().Get<Image>()->raycastTarget = allow;
}

void TerritoryNameBar::OnResize() {
    OnScreenResize::OnResize();
    // MapBGHandler::OnCreate hands over the canvas; a resize before that leaves the width alone.
    if (m_canvas) m_bar->SetSize({m_canvas->Owner().Size().x, m_bar->Size().y});
}

}  // namespace vidovaro
