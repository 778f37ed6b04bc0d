#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;
class Text;

/// The place, from 0, of the day that the next sign-in claims. After the last day the track starts over.
int NextSignInDay();

/// One step of a track of rewards. The current step is lit, the others are dim, and past ones are ticked.
class TrackNode : public Component {
public:
    int m_id = 0;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<Node> m_tickIcon;

protected:
    /// The tick takes the place of `label`. True for the current step.
    bool ShowProgress(int current, Text& label);
};

/// A day of the sign-in track.
class PPDailyRewardNode : public TrackNode {
public:
    Handle<Text> m_dayText;
    Handle<Text> m_numberText;

    /// True for the node of that day.
    bool SetDay(int day);
};

/// One of a run's online rewards.
class AMOnlineRewardNode : public TrackNode {
public:
    Handle<Text> m_timerText;

    /// True for the node of that reward.
    bool SetIndex(int index);
};

/// Numbers a track's nodes and lays them out for the next sign-in. Answers that day's node, or null.
template <class DayNode>
DayNode* LayOutDays(const std::vector<Handle<DayNode>>& nodes) {
    DayNode* current = nullptr;
    for (int id = 0; DayNode * node : nodes) {
        node->m_id = id++;
        if (node->SetDay(NextSignInDay())) current = node;
    }
    return current;
}

}  // namespace vidovaro
