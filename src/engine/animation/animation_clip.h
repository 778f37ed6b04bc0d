#pragma once

#include <string>
#include <vector>

#include "engine/animation/keyframes.h"

namespace vidovaro {

/// A named motion of the nodes beneath an Animator:
///
///     AnimationClip::Loop("Walk", 0.6f)
///         .Swing("LegLeft", 25)
///         .Swing("LegRight", -25)
///         .Move("Body", {{0, {0, 0}}, {0.3f, {0, 8}}, {0.6f, {0, 0}}})
///         .Sprites("Face", {{0, "workers/smile"}, {0.5f, "workers/blink"}});
///
/// Key times are seconds. A node is named at any depth; "" is the animator's own. Position, rotation and
/// scale are relative to the pose the node was built in, and whatever the playing clip has no keys for
/// returns to that pose. Code must therefore leave alone what any clip animates.
class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale, Alpha };

    struct Track {
        std::string node;
        Property property;
        /// Rotation and alpha use x only.
        Keyframes<Vec2> keys;
    };

    struct SpriteTrack {
        std::string node;
        Keyframes<std::string> keys;
    };

    /// Holds its last pose when it ends.
    static AnimationClip Once(std::string name, float seconds);
    static AnimationClip Loop(std::string name, float seconds);

    AnimationClip& Move(std::string node, Keyframes<Vec2> offsets);
    AnimationClip& Rotate(std::string node, const Keyframes<float>& degrees);
    AnimationClip& Scale(std::string node, const Keyframes<float>& factors);
    /// Scales each axis by itself; a negative factor mirrors.
    AnimationClip& Squash(std::string node, Keyframes<Vec2> factors);
    /// The alpha of the node and all beneath it.
    AnimationClip& Fade(std::string node, const Keyframes<float>& alphas);
    /// Swaps the sprite of the node's Image, by the names that Sprite::Load takes.
    AnimationClip& Sprites(std::string node, Keyframes<std::string> sprites);

    /// Turns from `degrees` to its opposite and back, `times` over the clip.
    AnimationClip& Swing(std::string node, float degrees, int times = 1);
    /// Moves out to `offset` and back, `times` over the clip.
    AnimationClip& Bob(std::string node, Vec2 offset, int times = 1);
    /// Grows to `factor` and back, `times` over the clip.
    AnimationClip& Pulse(std::string node, float factor, int times = 1);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_seconds; }
    bool IsLooping() const { return m_loop; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<SpriteTrack>& SpriteTracks() const { return m_spriteTracks; }

private:
    AnimationClip(std::string name, float seconds, bool loop);
    AnimationClip& AddTrack(std::string node, Property property, Keyframes<Vec2> keys);
    Keyframes<Vec2> ThereAndBack(Vec2 from, Vec2 to, int times) const;

    std::string m_name;
    float m_seconds;
    bool m_loop;
    std::vector<Track> m_tracks;
    std::vector<SpriteTrack> m_spriteTracks;
};

}  // namespace vidovaro
