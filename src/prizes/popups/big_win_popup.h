#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class Animator;

/// Brings a banner in whenever it is enabled: from an offset and oversized to its own place and size.
class BigWinPopUpAnim : public Component {
public:
    /// How much larger the banner is when out.
    float m_scaleFactor = 0;
    float m_delayTimer = 0;
    /// The smoothing time, in seconds.
    float m_speedFactor = 1;
    Vec2 m_offsetOut{0};

    /// Starts again from out.
    void SetIn() { Owner().Reactivate(); }
    /// Turns back in from where it is.
    void SetIn2();
    /// Moves out and then deactivates the node.
    void SetOut() { m_movingOut = true; }
    bool IsMovingOut() const { return m_movingOut; }
    /// From 0, out, to 1, in place.
    float GetFactor() const { return m_factor; }
    bool IsDone() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Pose();

    Vec2 m_orgPos{0};
    Vec2 m_orgScale{1};
    float m_timer = 0;
    float m_factor = 0;
    float m_factorVel = 0;
    bool m_movingOut = false;
};

/// The animated headline of a win.
class BigWinPopUp : public Component {
public:
    enum class Text { Invalid = -1, BigWin, MegaWin, SuperWin, LevelWin };

    Text m_textType = Text::BigWin;
    /// Has an intro and an idle clip for each headline.
    Handle<Animator> m_skel;
    Handle<BigWinPopUpAnim> m_animHandler;

    static std::string IntroName(Text type);
    static std::string IdleName(Text type);

    /// Plays the intro and then idles; Invalid repeats the last headline.
    void PlayAnim(Text type);
    bool IsDone() const { return !m_animHandler || m_animHandler->IsDone(); }
};

}  // namespace vidovaro
