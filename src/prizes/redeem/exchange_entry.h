#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Shows the button of the 24-hour exchange: from the first Pearl win until some working days after the
/// last exchange, and as long as one is under way.
class PP24hExchangeOnOff : public Component {
public:
    static constexpr int kOpenWorkingDays = 14;

    /// Set after every collect; the entry then looks again.
    static inline bool _isDirty = false;

    Handle<Node> m_holder;

    /// Notes that an exchange was made now.
    static void SetStartDateTime();
    static bool IsOpen();

protected:
    void OnEnable() override { m_holder->SetActive(IsOpen()); }
    void OnFrame() override;
};

}  // namespace vidovaro
