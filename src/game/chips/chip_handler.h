#pragma once

#include <deque>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "game/rewards/pending_rewards.h"

namespace vidovaro {

class Image;
class SlotMachine;
class Text;
class UIGivePPHandler;

/// Shows the chip count and the free-chip clock, and flies chips into the counter. The game's one is
/// `SlotMachine::I->m_chipHandler`.
class ChipHandler : public Component {
public:
    static constexpr const char* TIME_FORMAT = "{0}:{1}:{2}";
    /// The gift when the clock runs out.
    static constexpr int CHIP_ADD = 10;

    Handle<Image> m_chipMeter;
    /// The clock.
    Handle<Text> m_defaultChipText;
    /// The count.
    Handle<Text> m_extraChipText;
    Handle<UIGivePPHandler> m_giveChipsHandler;
    Handle<SlotMachine> m_owned;

    /// Gives the player `d` chips, one as each icon arrives. They are pending from this frame on, so the
    /// end of the game does not lose them.
    void CollectChips(int d, float delayTimer, std::string_view cause = "gift");
    /// Flies in the chips that `promised` still owes, and pays them as they arrive.
    void CollectPromisedChips(RewardId promised, float delayTimer);
    /// No chip is in flight.
    bool IsDone() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnAddChip();
    void PayWhatNoIconCarries();
    void UpdateCount();
    void UpdateClock();

    /// Oldest first.
    std::deque<RewardId> m_flights;
    std::optional<int> m_chips;
    std::optional<SpanParts> m_shownTime;
    TimeSpan m_chipsMaxTime{};
    TimeSpan m_cashOutMaxTime{};
};

}  // namespace vidovaro
