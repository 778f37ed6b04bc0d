#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace vidovaro {

class CanvasGroup;
class Image;

/// An Animator's clips, tied to the nodes they name. Clips are known by the order in which they were bound.
class Rig {
public:
    /// A node that is not there is reported, and its keys are left out.
    void Bind(const AnimationClip& clip, Node& root);
    std::size_t ClipCount() const { return m_clipCount; }

    /// Remembers the present pose as the one to blend from.
    void HoldPose();
    /// `weight` runs from 0, the held pose, to 1, the clip's.
    void Pose(std::size_t clip, float time, float weight);

private:
    /// One animated property of one node.
    struct Channel {
        Handle<Node> node;
        AnimationClip::Property property;
        Handle<CanvasGroup> group;
        Vec2 rest{0};
        Vec2 held{0};
        std::vector<Keyframes<Vec2>> keysByClip;

        Vec2 Read() const;
        void Write(Vec2 value) const;
        Vec2 FromKey(Vec2 value) const;
    };

    struct SpriteChannel {
        Handle<Image> image;
        Sprite rest;
        std::vector<Keyframes<Sprite>> keysByClip;
    };

    void BindTrack(const AnimationClip::Track& track, Node& node);
    void BindSprites(const AnimationClip::SpriteTrack& track, Image& image);

    std::vector<Channel> m_channels;
    std::vector<SpriteChannel> m_spriteChannels;
    std::size_t m_clipCount = 0;
};

}  // namespace vidovaro
