#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/quests/mission_handler.h"

namespace vidovaro {

class CanvasGroup;
class Image;
class Text;

/// The row of one quest on a quest page.
class QuestNode : public Component {
public:
    Mission::Type m_type = Mission::Type::Invalid;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<Text> m_missionText;
    Handle<Text> m_numberText;
    Handle<Text> m_chipRewardText;
    Handle<Image> m_meter;
    /// Shown below the target, at the target, and once the reward is taken.
    Handle<Node> m_progressHolder;
    Handle<Node> m_finishHolder;
    Handle<Node> m_lockedHolder;

    /// Null for a type that is no quest.
    Mission* GetMission() const { return MissionHandler::I().GetMission(m_type); }
    bool CanCollect() const { return GetMission() && GetMission()->CanCollect(); }
    void Refresh();
    /// Writes the texts that Refresh writes, and does nothing else.
    void FillTexts();
};

using QuestNodes = std::vector<Handle<QuestNode>>;

/// What both quest pages do when they open: the reward rules count a "TaskPP" query in cash-out mode.
void ReportQuestPageOpened();

}  // namespace vidovaro
