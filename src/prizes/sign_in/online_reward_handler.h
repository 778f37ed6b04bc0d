#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

class AMOnlineRewardNode;
class Text;

/// The online rewards: Amber for every five minutes of running time, four times a run.
class PPOnlineRewardHandler : public Component {
public:
    static constexpr int TIME_IN_MINS = 5;
    static constexpr int TIME_IN_SECOND = TIME_IN_MINS * 60;
    static constexpr const char* TIME_FORMAT = "{0:D2}:{1:D2}";
    static constexpr int kRewardsPerRun = 4;

    std::vector<Handle<AMOnlineRewardNode>> m_amOnlineNodes;
    Handle<Text> m_timerText;
    /// Holds the timer; the claim button takes its place while a reward is ready.
    Handle<Node> m_countButton;
    Handle<Node> m_claimButton;

    /// Starts the wait for that reward.
    void SetUp(int rewardIndex);
    void UpdateNodes();
    /// Also right while the panel is hidden.
    bool HaveReward() const;
    void OnClaimButtonClicked() { ClaimReward(); }
    /// Does nothing unless a reward is ready.
    void ClaimReward();

private:
    void OnFrame() override;
    double SecondsLeft() const;
    void ShowReady(bool ready);

    int m_rewardIndex = 0;
    double m_timeSinceCount = 0;
    /// Nothing is left to count down.
    bool m_isDone = false;
    std::optional<int> m_shownSeconds;
};

}  // namespace vidovaro
