#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class MovEffect;
class ParticleSystem;

/// Starts or ends another stage when its own stage has run for `m_val` seconds, has moved that share of its
/// way, or ends.
struct EffectTrigger {
    enum class TRIGGER { Time, End, Move };

    TRIGGER m_nTriggerType = TRIGGER::Time;
    float m_val = 0;
    /// Reported to the sequence on firing, unless it is below 0.
    int m_effectID = -1;
    /// The stage to act on.
    std::string m_effectName;
    /// The started stage takes this one's start and end markers.
    bool m_inheritMovement = false;
    /// Only an End trigger can stop a stage.
    bool m_stopEffect = false;

    bool m_startEffect = true;
    /// Has been reported.
    bool m_triggered = false;
    /// Has fired.
    bool m_effectTriggered = false;

    void SetUp();
    void ResetTrigger() { m_triggered = m_effectTriggered = false; }
};

/// Marks the moment for a sound. It plays none itself.
struct EffectSoundTrigger {
    EffectTrigger::TRIGGER m_nTriggerType = EffectTrigger::TRIGGER::Time;
    float m_val = 0;
    bool m_startEffect = false;
    bool m_bSoundTriggered = false;

    void SetUp() { m_startEffect = true; }
    void ResetTrigger() { m_bSoundTriggered = false; }
};

/// One stage of a MovEffect: plays the particle system on its node while it moves between two world points.
class EffectHelper : public Component {
public:
    enum class START { Time, Trigger };
    enum class END { Time, Trigger, Move };
    enum class loc { Invalid = -1, FromPos, ToPos };

    struct Way {
        Vec2 fromPos;
        Vec2 toPos;
    };

    std::string m_name;
    START m_startType = START::Time;
    float m_startTime = 0;
    END m_endType = END::Time;
    float m_endTime = 1;
    Vec2 m_scale{1};
    loc m_from = loc::Invalid;
    loc m_to = loc::Invalid;
    /// The speed at the start, in whole ways a second, and its acceleration.
    Vec2 m_vMovementFactor{1, 0};
    /// The delay of a triggered start.
    float m_stateTime = 0;
    Handle<Node> m_startMarker;
    Handle<Node> m_endMarker;
    Handle<Node> m_lookAtMarker;
    std::vector<EffectTrigger> m_triggers;
    std::vector<EffectSoundTrigger> m_soundTriggers;

    void SetUp();
    void Stop();
    /// One frame; true once the stage has run and its last particle is gone.
    bool OnUpdate(MovEffect& owner);
    void HideMarkers();

    virtual Way GetPositionFromLoc() const;
    void SetFromToPos(Vec2 fromPos, Vec2 toPos) { m_way = {fromPos, toPos}; }
    void SetFromPos(Vec2 fromPos) { m_way.fromPos = fromPos; }
    void SetToPos(Vec2 toPos) { m_way.toPos = toPos; }

private:
    void OnCreate() override;
    ParticleSystem& Effect();

    bool ShouldStart(const MovEffect& owner) const;
    void Start();
    void Move();
    float Clock(EffectTrigger::TRIGGER type) const;
    bool HasReached(EffectTrigger::TRIGGER type, float threshold) const;
    void FireReachedTriggers(MovEffect& owner);
    void Fire(EffectTrigger& trigger, MovEffect& owner);
    bool ShouldEnd();
    void End(MovEffect& owner);

    bool m_started = false;
    bool m_running = false;
    bool m_triggered = false;
    bool m_endTriggered = false;
    float m_timer = 0;
    float m_movementTimer = 0;
    float m_movementFactor = 1;
    Way m_way{Vec2{0}, Vec2{0}};
    Handle<ParticleSystem> m_effect;
};

}  // namespace vidovaro
