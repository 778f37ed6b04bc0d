#pragma once

#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class AttackRecordingNode;

/// The list of opponents that have bombed the player, each with an offer of revenge.
class UIAttackRecording : public TavrosiUIPage {
public:
    /// Builds a row with an AttackRecordingNode on its root.
    Prefab m_nodeTemplate;
    Handle<Node> m_listHolder;

    void OnButtonClicked(Button& button) override;

protected:
    void OnEnable() override;

private:
    void SetRowCount(std::size_t count);
    void TakeRevenge(const AttackRecordingNode& row);

    std::vector<Handle<AttackRecordingNode>> m_list;
};

}  // namespace vidovaro
