/*
 * Brings scenes to life and takes their components through each frame. Load only queues a request;
 * AdvanceLoads builds the scene apart from the tree and joins it to the root once that is allowed.
 * RunHooks starts new components, then calls the hooks with the scheduler's steps between them. A
 * change to the set of running components merely sets m_runningIsStale, and Running rebuilds the
 * lists when next asked, so the loops over them are not upset by the hooks they call. Destroyed
 * nodes rest in m_destroyed until FreeDestroyed.
 */
#include "engine/scene/scene_tree.h"

#include <stdexcept>

#include "engine/scene/component.h"

namespace vidovaro {

SceneTree::SceneTree() {
    m_root.m_activeInScene = true;
    m_persistent = &m_root.AddChild("Persistent").Stretch();
}

void SceneTree::Register(std::string name, SceneBuilder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneLoad> SceneTree::Load(const std::string& name, LoadMode mode) {
    if (!m_builders.contains(name)) throw std::invalid_argument("There is no scene named \"" + name + "\"");
    // The status is shared with the caller, who can set allowActivation to false to hold the built
    // scene back.
    m_loads.push_back({name, mode, std::make_shared<SceneLoad>(), nullptr});
    return m_loads.back().status;
}

void SceneTree::AdvanceLoads() {
    // Taken aside, because a scene that comes alive may ask for the next.
    for (PendingLoad& load : std::exchange(m_loads, {})) {
        Advance(load);
        if (!load.status->IsDone()) m_loads.push_back(std::move(load));
    }
}

// With activation allowed, one call takes the load from 0 to 1. Otherwise it stops at 0.9 with the
// scene kept in load.scene, and later calls skip the building and only look at the flag again.
void SceneTree::Advance(PendingLoad& load) {
    if (!load.scene) {
        load.scene = std::make_unique<Node>(load.name);
        load.scene->SetSizeDelta(m_root.Size());
        m_builders.at(load.name)(*load.scene);
        load.status->progress = SceneLoad::kReadyProgress;
    }
    if (!load.status->allowActivation) return;

    // Comes before Adopt, since it destroys the root's children except m_persistent, and the new
    // scene would be among them.
    if (load.mode == LoadMode::Single) UnloadScenes();
    load.status->progress = 1;
    m_root.Adopt(std::move(load.scene)).Stretch().SyncActivity();
}

void SceneTree::UnloadScenes() {
    for (Node* scene : m_root.Children()) {
        if (scene != m_persistent) scene->Destroy();
    }
    // At once, so that the old scene lets go of its static instances before the new one claims them.
    FreeDestroyed();
}

void SceneTree::RunHooks() {
    StartNewComponents();
    CallStarted({&Component::OnFrame, Component::kFrameHook, &SceneTree::m_frameCallees});
    m_scheduler.Step();
    // What was switched on during this frame is about to be drawn, so it is started first.
    StartNewComponents();
    CallStarted({&Component::OnLateFrame, Component::kLateFrameHook, &SceneTree::m_lateFrameCallees});
    CallStarted({&Component::OnOverlay, Component::kOverlayHook, &SceneTree::m_overlayCallees});
    m_scheduler.StepAtEndOfFrame();
    FreeDestroyed();
}

void SceneTree::NotifyPause(bool paused) {
    for (Component* component : Running()) {
        if (component->m_running) component->OnPause(paused);
    }
}

void SceneTree::Clear() {
    m_loads.clear();
    // A hook may create another object on its way out.
    do {
        UnloadScenes();
        for (Node* node : m_persistent->Children()) node->Destroy();
        FreeDestroyed();
    } while (m_persistent->ChildCount() > 0);
    m_scheduler.Clear();
}

void SceneTree::Bury(std::unique_ptr<Node> node) {
    m_destroyed.push_back(std::move(node));
}

const std::vector<Component*>& SceneTree::Running() {
    if (std::exchange(m_runningIsStale, false)) {
        m_running.clear();
        m_root.CollectComponents(Search::ActiveOnly, m_running);
        const std::pair<std::vector<Component*>*, std::uint8_t> hooks[] = {
            {&m_frameCallees, Component::kFrameHook},
            {&m_lateFrameCallees, Component::kLateFrameHook},
            {&m_overlayCallees, Component::kOverlayHook}};
        for (const auto& hook : hooks) {
            const std::uint8_t bit = hook.second;
            hook.first->clear();
            std::ranges::copy_if(
                m_running, std::back_inserter(*hook.first),
                [bit](const Component* component) { return !(component->m_idleHooks & bit); });
        }
    }
    return m_running;
}

void SceneTree::StartNewComponents() {
    do {
        for (Component* component : Running()) {
            // m_started is set only for a component that is still running, so one that an earlier
            // OnStart switched off keeps its own OnStart for later. The outer loop repeats when a
            // call has changed the set.
            if (component->m_running && !std::exchange(component->m_started, true)) component->OnStart();
        }
    } while (m_runningIsStale);
}

void SceneTree::CallStarted(const FrameHook& hook) {
    Running();
    std::vector<Component*>& callees = this->*hook.callees;
    bool hasLearned = false;
    for (Component* component : callees) {
        // A component switched on by an OnLateFrame enters the overlay list at the next refresh
        // without having started. It is passed over here until StartNewComponents reaches it in
        // the following frame.
        if (!component->m_running || !component->m_started || (component->m_idleHooks & hook.bit)) continue;
        (component->*hook.call)();
        // A bit that appears during the call marks this hook as idle for the component. Erasing
        // waits until the loop is over, as it would shift the entries being walked.
        hasLearned |= (component->m_idleHooks & hook.bit) != 0;
    }
    if (hasLearned) {
        std::erase_if(callees,
                      [&hook](const Component* component) { return component->m_idleHooks & hook.bit; });
    }
}

void SceneTree::FreeDestroyed() {
    if (m_destroyed.empty()) return;
    // By index: OnDestroy may destroy more.
    for (std::size_t i = 0; i < m_destroyed.size(); ++i) {
        for (Component* component : m_destroyed[i]->ComponentsInChildren(Search::IncludeInactive)) {
            if (component->m_phase == Component::Phase::Created) component->OnDestroy();
        }
    }
    // Frames of ended routines go first, while the nodes their locals may refer to still exist.
    // The lists of running components may point into the freed nodes, hence Invalidate at the end.
    m_scheduler.FreeEndedRoutines();
    m_destroyed.clear();
    Invalidate();
}

void Scenes::Register(std::string name, SceneBuilder builder) {
    SceneTree::Current().Register(std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadMode mode) {
    return SceneTree::Current().Load(name, mode);
}

bool Scenes::IsLoaded(std::string_view name) {
    return Root().FindChild(name) != nullptr;
}

Node& Scenes::Root() {
    return SceneTree::Current().Root();
}

Node& Scenes::Persistent() {
    return SceneTree::Current().Persistent();
}

void Scenes::KeepAcrossLoads(Node& node) {
    if (!node.IsWithin(Persistent())) node.SetParent(Persistent());
}

}  // namespace vidovaro
