#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Image;

/// A half-second flash of the node's image, after which the node hides itself.
class ItemGlow : public Component {
public:
    void Glow() { Owner().Reactivate(); }
    void Hide() { Owner().SetActive(false); }

private:
    void OnEnable() override { ShowAt(0); }
    void OnFrame() override;
    void ShowAt(float timer);

    float m_timer = 0;
};

/// A halo that turns and pulses.
class TavrosiLottGlowEffect : public Component {
public:
    /// The node's own image when unset.
    Handle<Image> m_image;

private:
    void OnCreate() override;
    void OnFrame() override;

    float m_restingAlpha = 1;
};

/// The mark of a field that does not match: it widens from nothing whenever it is shown.
class TavrosiLottNoMatchAnim : public Component {
public:
    Vec2 m_orgScale{1};

private:
    void OnEnable() override;
    Routine Widen();
};

}  // namespace vidovaro
