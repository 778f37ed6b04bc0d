#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/hud/counter_motion.h"

namespace vidovaro {

class Text;

/// The player's stars. A rise counts up by a hundred a frame; a fall shows at once.
class StarText : public Component {
public:
    Handle<Text> m_text;
    /// Hops at every change; optional.
    Handle<Node> m_holder;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(int stars);

    int m_stars = 0;
    CounterHop m_hop;
};

/// The player's mall coupons.
class TavrosiCouponText : public Component {
public:
    Handle<Text> m_text;
    /// Shown only while the player holds a coupon.
    Handle<Node> m_holder;

protected:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    std::optional<int> m_value;
};

}  // namespace vidovaro
