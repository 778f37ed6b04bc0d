/*
 * Checks when the engine calls a component's hooks by comparing a journal of them with the
 * expected order. Probes on a parent "a" and its child "b", or on a scene's own node, append the
 * node's name and the hook to the fixture's journal. A test builds nodes, runs frames, then takes
 * the journal, which empties it for the next step. The last test leaves the journal aside and
 * checks layout and world positions.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace vidovaro {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes each hook into a journal, and lets a test act from inside one.
class Probe : public Component {
public:
    explicit Probe(Journal& journal) : m_journal(journal) {}

    std::map<std::string, std::function<void()>> actions;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        m_journal.push_back(Owner().Name() + " " + hook);
        // The entry is written before the action runs, so hooks that the action sets off come
        // after it in the journal. Looking the name up first keeps operator[] from adding an empty
        // function, whose call would throw.
        if (actions.contains(hook)) actions[hook]();
    }

    Journal& m_journal;
};

/// Has a single hook of every frame.
class LateOnly : public Component {
public:
    explicit LateOnly(Journal& journal) : m_journal(journal) {}

protected:
    void OnLateFrame() override { m_journal.push_back(Owner().Name() + " late"); }

private:
    Journal& m_journal;
};

class LifecycleTest : public test::EngineTest {
protected:
    // The probes write to m_journal even while the engine shuts down. Members of this class are
    // destroyed before those of its base, so the engine has to go here, while the journal still
    // exists.
    ~LifecycleTest() override { m_engine.reset(); }

    Journal Take() { return std::exchange(m_journal, {}); }

    // The callback receives the parent's probe before its create hook has run, so even an action
    // for "create" set there takes effect.
    Node& BuildPair(const std::function<void(Probe&)>& prepareParent = [](Probe&) {}) {
        return Build([&](Node& node) {
            node.SetName("a");
            prepareParent(node.Add<Probe>(m_journal));
            node.AddChild("b").Add<Probe>(m_journal);
        });
    }

    void RegisterScene(const std::string& name) {
        Scenes::Register(name, [this](Node& scene) { scene.Add<Probe>(m_journal); });
    }

    Journal m_journal;
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
    const Handle<Node> node = BuildPair();
    // Parents are created before their children but enabled after them, so a parent's enable hook
    // finds its children enabled already.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "b enable", "a enable"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));
    Send(platform::PauseEvent{true});
    EXPECT_THAT(Take(), ElementsAre("a pause", "b pause", "a frame", "b frame", "a late", "b late"));

    node->Destroy();
    // Destroy disables at once, children first, while the destroy hooks wait for the end of the
    // frame and run parent first.
    EXPECT_THAT(Take(), ElementsAre("b disable", "a disable"));
    EXPECT_TRUE(node) << "handles hold until the frame ends";
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a destroy", "b destroy"));
    EXPECT_FALSE(node);
}

TEST_F(LifecycleTest, AComponentThatLeavesOutAHookOfEveryFrameStillGetsItsOthersInOrder) {
    Node& node = BuildPair();
    Node& late = node.AddChild("x");
    late.Add<LateOnly>(m_journal);
    RunFrames();
    Take();
    for (int frame = 0; frame < 3; ++frame) {
        // Switched off and on between two frames, the node must still get exactly one late call,
        // in its old place after "b".
        if (frame == 2) late.SetActive(false).SetActive(true);
        RunFrames();
        EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a late", "b late", "x late")) << frame;
    }
}

TEST_F(LifecycleTest, ANodeThatHidesItselfWhenCreatedStillHasItsPartsCreated) {
    Node& node =
        BuildPair([](Probe& probe) { probe.actions["create"] = [&] { probe.Owner().SetActive(false); }; });
    RunFrames();
    // Neither part was ever enabled, so no disable is noted either; both enables come once the
    // node is shown.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create"));
    node.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("b enable", "a enable"));
}

TEST_F(LifecycleTest, ANodeDestroyedFromAnyOfItsHooksIsDestroyedOnce) {
    for (const char* hook : {"create", "enable", "start", "frame", "late"}) {
        const Handle<Node> node =
            BuildPair([&](Probe& probe) { probe.actions[hook] = [&] { probe.Owner().Destroy(); }; });
        RunFrames(2);
        const Journal journal = Take();
        EXPECT_FALSE(node) << hook;
        EXPECT_EQ(std::ranges::count(journal, "a destroy"), 1) << hook;
        // A node that destroys itself in its create hook may never be enabled, so the two counts
        // are compared with each other, not with 1.
        EXPECT_EQ(std::ranges::count(journal, "a enable"), std::ranges::count(journal, "a disable")) << hook;
    }
}

TEST_F(LifecycleTest, AHeldLoadReplacesTheScenesOnlyWhenReleased) {
    for (const char* name : {"first", "second", "third"}) RegisterScene(name);
    Scenes::Load("first");
    Scenes::Load("second", LoadMode::Additive);
    RunFrames();
    const Handle<Node> kept = Scenes::Root().FindChild("first")->AddChild("kept");
    // Without this the node would go with "first", the scene it was added to, when "third"
    // replaces it.
    Scenes::KeepAcrossLoads(*kept);

    const auto load = Scenes::Load("third");
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    EXPECT_TRUE(Scenes::IsLoaded("first") && Scenes::IsLoaded("second") && !Scenes::IsLoaded("third"));

    // Drops the hooks of the frames spent waiting, so that the list below holds just the switch.
    // Both old scenes are gone before the new one is created, and the new one starts and has its
    // first frame within that same frame.
    Take();
    load->allowActivation = true;
    RunFrames();
    EXPECT_THAT(Take(),
                ElementsAre("first disable", "second disable", "first destroy", "second destroy",
                            "third create", "third enable", "third start", "third frame", "third late"));
    EXPECT_TRUE(load->IsDone() && kept);
    EXPECT_THROW(Scenes::Load("unknown"), std::invalid_argument);
}

TEST_F(LifecycleTest, QuittingRunsTheLastHooks) {
    BuildPair();
    Take();
    m_engine.reset();
    EXPECT_THAT(Take(), ElementsAre("b disable", "a disable", "a destroy", "b destroy"));
}

TEST_F(LifecycleTest, AnchoredRectanglesFollowTheWindowAndTheirParents) {
    Node& bar = Scenes::Persistent().AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-80, 200});
    m_engine->SetWindowSize({768, 1024});
    // The anchors span the parent's full width, so 1360 is 1440 - 80. A top edge at 960 fits an
    // area of 1440 by 1920, the window's 3:4 shape, with the origin in its middle.
    EXPECT_NEAR(bar.Size().x, 1360, 0.01);
    EXPECT_NEAR(bar.WorldBounds().max.y, 960, 0.01);

    Node& child = bar.SetScale(2).SetRotation(90).AddChild("child");
    child.SetWorldPosition({100, -50});
    EXPECT_NEAR(glm::distance(child.WorldPosition(), Vec2{100, -50}), 0, 0.01);
    // With a scale of 0 no local position can reach the wanted point, and dividing by the scale
    // would give infinity or NaN.
    bar.SetScale(0);
    child.SetWorldPosition({1, 1});
    EXPECT_TRUE(std::isfinite(child.Position().x)) << "a flattened parent must not poison its children";
}

}  // namespace
}  // namespace vidovaro
