#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Image;

/// Draws the eye with a two-second wiggle every five seconds.
class PPBarBehaviour : public Component {
public:
    float m_speedFactor = 1;
    float m_angle = 5.5f;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Owner().SetRotation(0); }

    float m_timer = 0;
};

/// A spinner: a quarter turn clockwise each second.
class RedeemWaitting : public Component {
    void OnFrame() override;
};

/// Eases its node back to scale 1.
class TaskBehaviour : public Component {
    void OnEnable() override { Owner().SetRotation(0); }
    void OnFrame() override;
};

/// Turns an image slowly while its size and alpha breathe.
class GlowEffect : public Component {
public:
    /// The node's own image when unset.
    Handle<Image> m_image;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 m_orgScale{1};
    Color m_glowCol;
};

/// A one-second squash, for an owner that applies the scale itself.
class ZupShake {
public:
    void Shake(float lvl);
    /// This frame's scale factor.
    Vec2 OnUpdate();

private:
    float m_timer = 0;
    float m_magnitube = 0;
    float m_lvlFactor = 0;
};

}  // namespace vidovaro
