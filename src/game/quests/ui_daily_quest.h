#pragma once

#include <optional>

#include "framework/pages/ui_page.h"
#include "game/quests/quest_node.h"

namespace vidovaro {

class VideoAdButtonBehavior;
class ZupMovOnEnable;

/// The page of the daily quests. It steps aside while the chips of a collected quest fly in.
class UIDailyQuest : public TavrosiUIPage {
public:
    static inline Handle<UIDailyQuest> I;

    QuestNodes m_nodes;
    Handle<ZupMovOnEnable> m_movHelper;
    Handle<Text> m_remainingText;
    /// On the button that restarts the quests for a video.
    Handle<VideoAdButtonBehavior> m_videoAdButton;
    Handle<Button> m_collectAllButton;

    void OnButtonClicked(Button& button) override;
    /// The quests and the time left of their period.
    void FillTexts() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Refresh();
    void UpdateRemainingTime();
    void GoTo(const QuestNode& node);
    void ResetForVideo();
    /// Collects those of `nodes` that can be.
    void Collect(const QuestNodes& nodes);
    /// Promises the chips of collected quests and flies them in, while the page steps aside.
    void FlyChips(int chips);
    Routine WaitForChips();
    bool IsCollecting() const { return IsRoutineRunning(m_collecting); }

    TaskId m_collecting{};
    std::optional<SpanParts> m_shownTime;
};

}  // namespace vidovaro
