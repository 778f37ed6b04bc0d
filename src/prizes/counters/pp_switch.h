#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Shows a node only while the prize economy is on.
class PPHandler : public Component {
public:
    Handle<Node> m_holder;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// Shows one node while the prize economy is on and another while it is off.
class PPSwitch : public Component {
public:
    Handle<Node> m_ppHodler;
    Handle<Node> m_noPPHodler;

    /// Shows the second node, whatever the switch says, until ResetMe.
    void SetCoin();
    void ResetMe();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show(bool isPP);

    bool m_isPP = false;
    bool m_shouldUpdate = true;
};

}  // namespace vidovaro
