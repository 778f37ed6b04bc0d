#pragma once

#include <string_view>

#include "framework/dormant/effect_helper.h"

namespace vidovaro {

/// A sequence of particle stages that start by time or by each other's triggers. Its owner steps it.
class MovEffect : public Component {
public:
    std::vector<Handle<EffectHelper>> m_spellHelpers;

    /// Starts over after `delayTimer` seconds.
    void Play(float delayTimer);
    /// One frame; true while the sequence is finished or paused.
    bool OnUpdate();
    void Stop();
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }

    bool IsPlaying() const { return !m_bFinished && !m_paused; }
    bool IsFinished() const { return m_bFinished; }
    /// Seconds since the delay ran out.
    float GetTime() const { return m_time; }
    void SetDelayTime(float delayTime) { m_fDelayTime = delayTime; }

    /// Called by a stage whose trigger with an identifier has fired.
    void Report(const EffectTrigger& trigger);
    /// A trigger has been reported in this run.
    bool IsTriggered() const { return m_bTriggered; }
    /// With `bRemove`, each report answers true once.
    bool IsTriggerActivated(int nIndex, bool bRemove);
    const std::vector<EffectTrigger>& GetActivatedTriggers() const { return m_activatedTriggers; }

    EffectHelper* GetEffectHelperByIndex(int index) const;
    EffectHelper* GetEffectHelperByName(std::string_view name) const;
    void SetFromToPos(Vec2 fromPos, Vec2 toPos);
    void SetFromPos(Vec2 fromPos);
    void SetToPos(Vec2 toPos);
    void HideTestNodes();

    /// A number by which the caller knows this effect.
    int GetHandle() const { return m_nHandle; }
    void SetHandle(int handle) { m_nHandle = handle; }
    bool IsImmediate() const { return m_immediate; }
    void SetImmediate(bool immediate) { m_immediate = immediate; }
    const std::string& Name() const { return Owner().Name(); }
    void SetName(std::string name) { Owner().SetName(std::move(name)); }

    /// Destroys the effect, if there is one, and clears the handle.
    static void Unload(Handle<MovEffect>& effect);

private:
    void OnCreate() override;

    std::vector<EffectTrigger> m_activatedTriggers;
    float m_time = 0;
    bool m_paused = false;
    bool m_bFinished = false;
    bool m_bTriggered = false;
    int m_nHandle = 0;
    float m_fDelayTime = 0;
    bool m_immediate = false;
};

}  // namespace vidovaro
