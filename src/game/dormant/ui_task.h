#pragma once

#include "framework/pages/ui_page.h"
#include "game/quests/quest_node.h"

namespace vidovaro {

class UIGivePPHandler;

/// A second quest page. A finished quest pays for a video, in pearls or else in coins, and starts over.
class UITask : public TavrosiUIPage {
public:
    QuestNodes m_nodes;
    Handle<UIGivePPHandler> m_givePPHandler;
    Handle<UIGivePPHandler> m_giveCoinHandler;

    void OnButtonClicked(Button& button) override;

protected:
    void OnEnable() override;

private:
    void Refresh();
    void Pay(const QuestNode& node);
    Routine RefreshOnceLanded();

    TaskId m_payout{};
};

}  // namespace vidovaro
