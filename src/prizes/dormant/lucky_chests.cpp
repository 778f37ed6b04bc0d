/*
 * Shows the rewards of the pick-a-chest page and moves them to the places they are dealt to. A
 * place makes its reward a child node, so the reward's local position is the way it still has to
 * fly; both FlyIn and IsSettled read it.
 */
#include "prizes/dormant/lucky_chests.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

constexpr float kStepShare = 0.25f;
constexpr float kSnapDistance = 7.5f;

}  // namespace

bool UIChestReward::UpdateValue() {
    if (IsCoinCurrency()) {
        m_numberText->SetText(Format("+{0}", Saturate(m_value)));
        return true;
    }
    m_value = TavrosiPPCardHandler::GetValueWithEvent(NameOf(m_currency), m_event);
    m_numberText->SetText(UIPPText::GetCaratsPlusText(m_value));
    return m_value > 0;
}

void UIChestReward::ShowFace(bool open) {
    m_rewardIcon->Owner().SetActive(open);
    m_numberText->Owner().SetActive(open);
    m_chestIcon->Owner().SetActive(!open);
}

void UIChestContain::SetReward(UIChestReward* reward, bool reset) {
    // An earlier flight would go on pulling a reward that may by now belong to another place.
    StopAllRoutines();
    m_reward = reward;
    if (!reward) return;
    Node& node = reward->Owner();
    const Vec2 from = node.WorldPosition();
    node.SetParent(Owner());
    // The position from before the change of parent is restored, so the flight starts where the
    // reward was.
    node.SetScale(1).SetWorldPosition(reset ? Owner().WorldPosition() : from);
    if (!reset) StartRoutine(FlyIn());
}

bool UIChestContain::IsSettled() const {
    return !m_reward || glm::length(m_reward->Owner().LocalPosition()) < 1;
}

Routine UIChestContain::FlyIn() {
    Node& node = m_reward->Owner();
    while (glm::length(node.LocalPosition()) > kSnapDistance) {
        // Each frame covers a quarter of the rest: 100 becomes 75, then 56.25. That alone would
        // never arrive, hence the snap at 7.5.
        node.SetLocalPosition(node.LocalPosition() * (1 - kStepShare));
        co_await NextFrame();
    }
    node.SetLocalPosition(Vec2{0}).Reactivate();
}

}  // namespace vidovaro
