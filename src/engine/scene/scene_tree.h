#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace vidovaro {

/// Owns the nodes, loads scenes and calls the components' hooks in the order given in component.h.
/// Game code reaches it through Scenes and Component.
class SceneTree {
public:
    SceneTree();

    static SceneTree& Current();

    Node& Root() { return m_root; }
    Node& Persistent() { return *m_persistent; }
    Scheduler& Tasks() { return m_scheduler; }

    void Register(std::string name, SceneBuilder builder);
    std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode);
    void AdvanceLoads();

    /// Everything from OnStart to OnDestroy.
    void RunHooks();
    void NotifyPause(bool paused);
    /// Destroys every node, with its hooks.
    void Clear();

    /// The set of running components has changed.
    void Invalidate() { m_runningIsStale = true; }
    /// Keeps a destroyed node until the frame ends.
    void Bury(std::unique_ptr<Node> node);

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> status;
        std::unique_ptr<Node> scene;
    };

    void Advance(PendingLoad& load);
    void UnloadScenes();
    const std::vector<Component*>& Running();
    void StartNewComponents();
    struct FrameHook {
        void (Component::*call)();
        std::uint8_t bit;
        std::vector<Component*> SceneTree::*callees;
    };
    void CallStarted(const FrameHook& hook);
    void FreeDestroyed();

    Node m_root{"Root"};
    Node* m_persistent = nullptr;
    Scheduler m_scheduler;
    std::map<std::string, SceneBuilder> m_builders;
    std::vector<PendingLoad> m_loads;
    std::vector<std::unique_ptr<Node>> m_destroyed;
    std::vector<Component*> m_running;
    /// For each hook of every frame, the running components that are not known to leave it out.
    std::vector<Component*> m_frameCallees;
    std::vector<Component*> m_lateFrameCallees;
    std::vector<Component*> m_overlayCallees;
    bool m_runningIsStale = false;
};

}  // namespace vidovaro
