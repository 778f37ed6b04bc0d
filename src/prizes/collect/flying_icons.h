#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class CombineEffect;
class UIVornelDiamond;

/// Flies bursts of icons to one counter. Positions are in the world. Icons are kept for reuse, and stand
/// still while the node is inactive.
class FlyingIcons : public Component {
public:
    /// The most icons of one burst.
    static constexpr int MAX_PP = 200;

    /// Builds one icon, which carries a UIVornelDiamond.
    Prefab m_iconTemplate;
    /// The icons' parent; they land on its origin.
    Handle<Node> m_diamondWorldMarker;
    /// Optional; replayed whenever icons land.
    Handle<CombineEffect> m_effect;

    /// Launches icons whose values add up to `number`, and returns how many.
    virtual int GiveDiamonds(Vec2 position, int number, bool minus = false);
    void GiveDiamondsWithValue(Vec2 position, float value, int number);

    bool IsDone() const { return m_inFlight.empty(); }
    int GetCount() const { return static_cast<int>(m_inFlight.size()); }
    /// Takes the icons in flight back without landing them.
    void ClearAll();

protected:
    void OnFrame() override;
    virtual void OnLanded(UIVornelDiamond& icon) = 0;
    /// Comes with the haptic of a landing, which is paced.
    virtual void PlayLandingSound() {}

    std::vector<Handle<UIVornelDiamond>> m_inFlight;

private:
    void Launch(Vec2 position, float value);
    UIVornelDiamond& TakeIdleIcon();
    /// Moves the icon from the flight to the pool.
    UIVornelDiamond& Retire(int index);
    void GiveLandingFeedback();

    std::vector<Handle<UIVornelDiamond>> m_pool;
    /// Seconds since the last haptic.
    float m_hapticsCount = 0;
};

}  // namespace vidovaro
