#pragma once

#include <functional>

#include "engine/core/time.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace vidovaro {

/// A behaviour on a node. It is running while it is enabled and its node is active in the scene.
///
/// When a subtree becomes active in the scene, every component in it that was never created gets OnCreate
/// (parents first; also if an earlier OnCreate has deactivated the subtree again), and then every one that
/// is running gets OnEnable (children first, so that a page finds its parts ready and has the last word).
/// No hook runs on a node outside the scene, which lets content set fields before OnCreate sees them.
///
/// One frame, each step visiting the tree parents first:
///   scene loads, HTTP replies and dispatched actions; pointer events; OnStart; OnFrame; timers and
///   routines; OnLateFrame; OnOverlay; routines waiting for the end of the frame; OnDestroy; store commit.
class Component : public Object {
public:
    Node& Owner() const { return *m_owner; }

    /// The component's own switch, apart from its node's active flag. Routines go on while it is off.
    void SetEnabled(bool enabled);
    bool IsComponentEnabled() const { return m_enabled; }
    bool IsRunning() const { return m_running; }

    /// Runs `routine` up to its first wait. It ends when the node stops being active in the scene; on such
    /// a node it does not start. A routine that is stopped from within runs on to its next wait.
    TaskId StartRoutine(Routine routine);
    void StopRoutine(TaskId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(TaskId routine) const;

    /// Calls `action` once after `seconds` of game time, also while the node is inactive, unless the
    /// component is destroyed first.
    TaskId After(float seconds, std::function<void()> action);
    void CancelTimer(TaskId timer);

protected:
    /// Once, when the node first is active in the scene, even if the component is switched off.
    virtual void OnCreate() {}
    /// Whenever the component starts running.
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnStart() {}
    /// The hooks of every frame. Where a component leaves one out, the default notes that the first time it
    /// runs, and the component is not called for that hook again.
    virtual void OnFrame() { m_idleHooks |= kFrameHook; }
    virtual void OnLateFrame() { m_idleHooks |= kLateFrameHook; }
    /// The immediate-mode pass, once a frame; see engine/graphics/overlay.h.
    virtual void OnOverlay() { m_idleHooks |= kOverlayHook; }
    /// Whenever the component stops running, also on the way to destruction.
    virtual void OnDisable() {}
    /// The application goes to the background or comes back.
    virtual void OnPause(bool /*paused*/) {}
    /// At the end of the frame in which the node was destroyed, or at quit; only after OnCreate.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneTree;

    enum class Phase : std::uint8_t { Built, Creating, Created };
    static constexpr std::uint8_t kFrameHook = 1;
    static constexpr std::uint8_t kLateFrameHook = 2;
    static constexpr std::uint8_t kOverlayHook = 4;

    void Create();
    /// Calls OnEnable or OnDisable if the component has started or stopped running.
    void SyncRunning();

    Node* m_owner = nullptr;
    bool m_enabled = true;
    Phase m_phase = Phase::Built;
    bool m_started = false;
    bool m_running = false;
    /// The hooks of every frame that the component is known to leave out.
    std::uint8_t m_idleHooks = 0;
};

}  // namespace vidovaro
