/*
 * Collects a clip's tracks through chained calls. Every numeric motion ends as a track of Vec2
 * keys for one property of one node, while sprite swaps have a list of their own. Nothing is
 * looked up or played here: an Animator's Rig later ties the node names to nodes and samples the
 * keys.
 */
#include "engine/animation/animation_clip.h"

namespace vidovaro {
namespace {

/// Keeps a lap from being so short that a frame holds endless laps.
constexpr float kShortestClip = 0.001f;

// Lets all numeric tracks share one key type. Scale needs the value on both axes; rotation and
// alpha later read x alone.
Keyframes<Vec2> OnBothAxes(const Keyframes<float>& keys) {
    Keyframes<Vec2> widened;
    for (const auto& key : keys) widened.push_back({key.time, Vec2{key.value}, key.ease});
    return widened;
}

}  // namespace

// The length is fixed here, before any track is added, because the helpers that space their own
// keys divide it up.
AnimationClip::AnimationClip(std::string name, float seconds, bool loop)
    : m_name(std::move(name)), m_seconds(std::max(seconds, kShortestClip)), m_loop(loop) {}

AnimationClip AnimationClip::Once(std::string name, float seconds) {
    return {std::move(name), seconds, false};
}

AnimationClip AnimationClip::Loop(std::string name, float seconds) {
    return {std::move(name), seconds, true};
}

AnimationClip& AnimationClip::Move(std::string node, Keyframes<Vec2> offsets) {
    return AddTrack(std::move(node), Property::Position, std::move(offsets));
}

AnimationClip& AnimationClip::Rotate(std::string node, const Keyframes<float>& degrees) {
    return AddTrack(std::move(node), Property::Rotation, OnBothAxes(degrees));
}

AnimationClip& AnimationClip::Scale(std::string node, const Keyframes<float>& factors) {
    return Squash(std::move(node), OnBothAxes(factors));
}

AnimationClip& AnimationClip::Squash(std::string node, Keyframes<Vec2> factors) {
    return AddTrack(std::move(node), Property::Scale, std::move(factors));
}

AnimationClip& AnimationClip::Fade(std::string node, const Keyframes<float>& alphas) {
    return AddTrack(std::move(node), Property::Alpha, OnBothAxes(alphas));
}

AnimationClip& AnimationClip::Sprites(std::string node, Keyframes<std::string> sprites) {
    m_spriteTracks.push_back({std::move(node), std::move(sprites)});
    return *this;
}

// Starts at the full swing, not at the built pose: 32 degrees over 0.5 s gives 32, -32 and 32 at
// 0, 0.25 and 0.5 s.
AnimationClip& AnimationClip::Swing(std::string node, float degrees, int times) {
    return AddTrack(std::move(node), Property::Rotation, ThereAndBack(Vec2{degrees}, Vec2{-degrees}, times));
}

AnimationClip& AnimationClip::Bob(std::string node, Vec2 offset, int times) {
    return Move(std::move(node), ThereAndBack(Vec2{0}, offset, times));
}

AnimationClip& AnimationClip::Pulse(std::string node, float factor, int times) {
    return Squash(std::move(node), ThereAndBack(Vec2{1}, Vec2{factor}, times));
}

// Tracks are not merged. When a clip has two for the same node and property, such as a Move and a
// Bob, the Rig keeps the later one.
AnimationClip& AnimationClip::AddTrack(std::string node, Property property, Keyframes<Vec2> keys) {
    m_tracks.push_back({std::move(node), property, std::move(keys)});
    return *this;
}

// The number of legs is even, so the last key equals the first and a loop closes smoothly. Two
// times over 0.5 s give four legs, with keys at 0, 0.125, 0.25, 0.375 and 0.5 s. A count below 1
// is taken as 1.
Keyframes<Vec2> AnimationClip::ThereAndBack(Vec2 from, Vec2 to, int times) const {
    const int legs = 2 * std::max(times, 1);
    Keyframes<Vec2> keys;
    for (int leg = 0; leg <= legs; ++leg) {
        keys.push_back(
            {m_seconds * static_cast<float>(leg) / static_cast<float>(legs), leg % 2 == 0 ? from : to});
    }
    return keys;
}

}  // namespace vidovaro
