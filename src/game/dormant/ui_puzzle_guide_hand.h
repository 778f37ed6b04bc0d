#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// A hand that follows a node for as long as that is active.
class UIPuzzleGuideHand : public Component {
public:
    /// On a node beneath this one.
    Handle<Node> m_handRect;

    /// Does nothing while another node is followed.
    void Show(Node& target) {
        if (!m_followObj) m_followObj = target;
    }

    void Hide() {
        m_followObj = nullptr;
        m_handRect->SetActive(false);
    }

protected:
    void OnFrame() override {
        if (!m_followObj || !m_followObj->IsActiveInScene()) return Hide();
        m_handRect->SetActive(true).SetWorldPosition(m_followObj->WorldPosition());
    }

private:
    Handle<Node> m_followObj;
};

}  // namespace vidovaro
