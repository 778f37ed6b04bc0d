#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vidovaro {

class Animator;

/// A figure that strolls up and down in front of a building and reacts to what happens to it.
class Worker : public Component {
public:
    static constexpr std::string_view kWalkClip = "Char01_walk";
    static constexpr std::string_view kWalkBackClip = "Char01_back";
    static constexpr std::string_view kHappyClips[] = {"Char01_emoj01", "Char01_emoj02", "Char01_emoj03"};
    static constexpr std::string_view kSadClip = "Char01_emoj04";

    Handle<Animator> m_animation;

    /// Sets off at a random speed in a random direction, unless it is walking already.
    void Walk();
    void ChangeWalkDir();
    std::string_view GetWalkAnim() const { return m_walkDir > 0 ? kWalkClip : kWalkBackClip; }

    // After each reaction the figure walks again.
    void Emoj();
    void Fun();
    void Sad(float delayTimer);
    /// Runs to the end of the street and cowers there.
    void Scare();

protected:
    void OnEnable() override { Walk(); }
    void OnFrame() override;

private:
    void React(Routine reaction);
    Routine Hold(std::string_view clip, float seconds);
    Routine Flee();
    void Advance(float speed);
    bool IsAtEndOfStreet() const;

    bool m_isWalking = false;
    /// 1 to the right, -1 to the left.
    float m_walkDir = 1;
    float m_changeDirOffset = 0;
    float m_walkSpeed = 0;
};

}  // namespace vidovaro
