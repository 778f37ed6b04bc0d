/*
 * Builds the village's worker figures: each prefab makes a node with a shadow and a jointed figure
 * of pictures, gives it an Animator holding the walking, happy and sad clips, and adds a Worker
 * that is handed that Animator. Clips find the parts by node name, so the names given while
 * building and those used in the clips must stay the same.
 */
#include "content/village/workers.h"

#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/village/worker.h"

namespace vidovaro::content {

namespace {

// One lap of the walk: both legs swing out and back once, which makes two steps.
constexpr float kStrideSeconds = 0.5f;

/// A picture that turns about `joint`, given as a fraction of its size.
void AddPart(Node& parent, std::string name, const std::string& sprite, Vec2 position, Vec2 joint) {
    Picture(parent, std::move(name), "workers/" + sprite, At(0, 0))
        .Owner()
        .SetPivot(joint)
        .SetPosition(position);
}

// Head is a group so that a swing of it turns hat and face together. Everything here hangs under
// the figure and therefore bobs, leans and mirrors with it.
void AddBody(Node& figure, const std::string& kind) {
    constexpr Vec2 kShoulder{0.5f, 0.82f};
    constexpr Vec2 kHip{0.4f, 0.88f};
    AddPart(figure, "ArmFront", kind + "_arm", {14, 47}, kShoulder);
    AddPart(figure, "LegBack", "leg", {-8, 22}, kHip);
    AddPart(figure, "LegFront", "leg", {7, 22}, kHip);
    Picture(figure, "Body", "workers/" + kind + "_body", At(0, 35));
    AddPart(figure, "ArmBack", kind + "_arm", {-15, 47}, kShoulder);

    Node& head = Group(figure, "Head", At(0, 50));
    Picture(head, "Hat", "workers/" + kind + "_head", At(0, 35));
    Picture(head, "Face", "workers/face_calm", At(3, 16));
    // The scale must not be zero: clip factors multiply it, and no factor could then make the
    // bubble visible.
    Picture(figure, "Emote", "workers/emote_heart", At(34, 150)).Owner().SetScale(0.01f);
}

// The single Squash key holds for the whole lap, so a `facing` of -1 mirrors the figure
// throughout. Two bobs per lap match the two steps: the offset is 0 at 0 and 0.25 s, when the legs
// are widest apart, and 5 at 0.125 s, when they pass each other.
AnimationClip Walking(std::string_view name, float facing) {
    AnimationClip clip = AnimationClip::Loop(std::string(name), kStrideSeconds);
    clip.Squash("Figure", {{0, {facing, 1}}}).Bob("Figure", {0, 5}, 2).Swing("Head", 3);
    clip.Swing("LegBack", 32).Swing("LegFront", -32).Swing("ArmBack", -38).Swing("ArmFront", 38);
    return clip;
}

/// The built bubble is a hundredth of its size, so that it is unseen in the clips that do not name it.
AnimationClip Emoting(std::string_view name, float seconds, const std::string& face,
                      const std::string& emote) {
    AnimationClip clip = AnimationClip::Loop(std::string(name), seconds);
    clip.Sprites("Face", {{0, "workers/face_" + face}}).Sprites("Emote", {{0, "workers/emote_" + emote}});
    // On the built scale of 0.01 these factors give 0.85, 1 and 0.85. Equal first and last keys
    // let the laps join without a jump.
    clip.Scale("Emote", {{0, 85}, {seconds / 2, 100}, {seconds, 85}});
    return clip;
}

// The hand-written key times must follow the length passed to Emoting: a last key that no longer
// falls on the clip's end makes the arm jump or pause between laps.
void AddClips(Animator& animator) {
    animator.AddClip(Walking(Worker::kWalkClip, 1)).AddClip(Walking(Worker::kWalkBackClip, -1));
    animator.AddClip(Emoting(Worker::kHappyClips[0], 0.5f, "happy", "star")
                         .Bob("Figure", {0, 28})
                         .Rotate("ArmBack", {{0, -110}, {0.25f, -140}, {0.5f, -110}})
                         .Rotate("ArmFront", {{0, 110}, {0.25f, 140}, {0.5f, 110}}));
    animator.AddClip(Emoting(Worker::kHappyClips[1], 0.4f, "happy", "heart")
                         .Swing("Head", 7)
                         .Rotate("ArmFront", {{0, 80}, {0.2f, 130}, {0.4f, 80}}));
    animator.AddClip(Emoting(Worker::kHappyClips[2], 0.7f, "happy", "note")
                         .Swing("Figure", 12)
                         .Bob("Figure", {0, 8}, 2)
                         .Swing("ArmBack", 80)
                         .Swing("ArmFront", 80));
    animator.AddClip(Emoting(Worker::kSadClip, 0.6f, "sad", "tear")
                         .Bob("Head", {0, -4}, 2)
                         .Swing("Head", 6)
                         .Rotate("ArmBack", {{0, -135}})
                         .Rotate("ArmFront", {{0, 135}}));
}

// The clips move and mirror Figure, not the outer node, so the worker's own position stays free
// and the shadow keeps still.
Node& BuildWorker(Node& parent, const std::string& kind, float lane) {
    Node& node = Group(parent, "Worker", At(0, lane));
    Picture(node, "Shadow", "workers/shadow", At(0, 0));
    AddBody(Group(node, "Figure", At(0, 0)), kind);

    auto& animator = node.Add<Animator>();
    AddClips(animator);
    node.Add<Worker>().m_animation = animator;
    return node;
}

}  // namespace

std::vector<Prefab> WorkerTemplates() {
    std::vector<Prefab> templates;
    // Gives twelve prefabs, four kinds in three lanes. The lambda copies `kind` and `lane` because
    // it runs after this function has returned; the copied pointer stays good, as it points to a
    // string literal.
    for (const char* kind : {"builder", "gardener", "baker", "porter"}) {
        for (const float lane : {12.0f, 0.0f, -12.0f})
            templates.emplace_back([=](Node& parent) -> Node& { return BuildWorker(parent, kind, lane); });
    }
    return templates;
}

}  // namespace vidovaro::content
