#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

class Text;
class ZupMovOnEnable;

/// Announces each newly finished quest for a few seconds, one after the other.
class MissionCompleteBar : public Component {
public:
    /// The panel, on a node beneath this one.
    Handle<ZupMovOnEnable> m_movHelper;
    Handle<Text> m_questText;

protected:
    void OnFrame() override;

private:
    void AnnounceNext();

    float m_timer = 0;
};

/// A badge with the number of quests that wait to be collected.
class DailyQuestNumber : public Component {
public:
    /// On a node beneath this one; hidden while there are none.
    Handle<Node> m_holder;
    Handle<Text> m_numberText;

protected:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    std::optional<int> m_number;
};

}  // namespace vidovaro
