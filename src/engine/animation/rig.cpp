/*
 * Turns clips into channels, one for each animated property of a node, and writes their sampled
 * values to the scene. Bind finds the nodes, records their rest values and stores each clip's
 * keys; HoldPose saves the present values, and Pose blends from these to the clip. Every channel
 * has one key list per bound clip, empty where the clip does not animate it, and this is what
 * sends untouched properties back to rest.
 */
#include "engine/animation/rig.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "platform/log.h"

namespace vidovaro {
namespace {

using Property = AnimationClip::Property;

Node* FindTarget(Node& root, const std::string& name, const AnimationClip& clip) {
    Node* node = name.empty() ? &root : root.FindDescendant(name);
    if (!node)
        platform::ReportError("The clip " + clip.Name() + " finds no " + name + " under " + root.Name());
    return node;
}

// Unlike Sample, this gives the rest sprite before the first key, not the first key's.
const Sprite& SpriteAt(const Keyframes<Sprite>& keys, float time, const Sprite& rest) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Sprite>::time);
    return next == keys.begin() ? rest : (next - 1)->value;
}

}  // namespace

void Rig::Bind(const AnimationClip& clip, Node& root) {
    ++m_clipCount;
    // Existing channels get an empty list for the new clip, so that indexing by clip number stays
    // valid even if the clip never names them.
    for (Channel& channel : m_channels) channel.keysByClip.emplace_back();
    for (SpriteChannel& channel : m_spriteChannels) channel.keysByClip.emplace_back();

    for (const auto& track : clip.Tracks()) {
        if (Node* node = FindTarget(root, track.node, clip)) BindTrack(track, *node);
    }
    for (const auto& track : clip.SpriteTracks()) {
        if (Node* node = FindTarget(root, track.node, clip)) BindSprites(track, node->GetOrAdd<Image>());
    }
}

void Rig::BindTrack(const AnimationClip::Track& track, Node& node) {
    auto channel = std::ranges::find_if(m_channels, [&](const Channel& each) {
        return each.node == &node && each.property == track.property;
    });
    if (channel == m_channels.end()) {
        channel = m_channels.insert(channel, {.node = node, .property = track.property});
        // The group must be set before Read, which takes alpha from it.
        if (track.property == Property::Alpha) channel->group = node.GetOrAdd<CanvasGroup>();
        channel->rest = channel->Read();
        // Earlier clips get empty lists: a channel first used by the third clip has three, and the
        // track fills the last.
        channel->keysByClip.resize(m_clipCount);
    }
    channel->keysByClip.back() = track.keys;
    // Keys become absolute values once, here, so that Pose need only sample them.
    for (auto& key : channel->keysByClip.back()) key.value = channel->FromKey(key.value);
}

void Rig::BindSprites(const AnimationClip::SpriteTrack& track, Image& image) {
    auto channel = std::ranges::find_if(m_spriteChannels,
                                        [&](const SpriteChannel& each) { return each.image == &image; });
    if (channel == m_spriteChannels.end()) {
        channel = m_spriteChannels.insert(channel, {.image = image, .rest = image.sprite});
        channel->keysByClip.resize(m_clipCount);
    }
    for (const auto& key : track.keys)
        channel->keysByClip.back().push_back({key.time, Sprite::Load(key.value)});
}

void Rig::HoldPose() {
    for (Channel& channel : m_channels) {
        if (channel.node) channel.held = channel.Read();
    }
}

// Numbers blend in a straight line: held 10 and target 0 at weight 0.25 give 7.5. Angles do the
// same, so halfway from -110 to 110 degrees is 0. Sprites cannot blend and switch at once,
// whatever the weight.
void Rig::Pose(std::size_t clip, float time, float weight) {
    for (const Channel& channel : m_channels) {
        if (!channel.node) continue;
        channel.Write(glm::mix(channel.held, Sample(channel.keysByClip[clip], time, channel.rest), weight));
    }
    for (const SpriteChannel& channel : m_spriteChannels) {
        if (channel.image) channel.image->sprite = SpriteAt(channel.keysByClip[clip], time, channel.rest);
    }
}

Vec2 Rig::Channel::Read() const {
    switch (property) {
        case Property::Position: return node->Position();
        case Property::Rotation: return Vec2{node->Rotation()};
        case Property::Scale: return node->Scale();
        case Property::Alpha: break;
    }
    return Vec2{group->alpha};
}

void Rig::Channel::Write(Vec2 value) const {
    switch (property) {
        case Property::Position: node->SetPosition(value); break;
        case Property::Rotation: node->SetRotation(value.x); break;
        case Property::Scale: node->SetScale(value); break;
        case Property::Alpha: group->alpha = value.x; break;
    }
}

// Scale keys multiply the rest value, position and rotation keys add to it, and alpha keys replace
// it. A rest scale of 0.01 with a key of 85 gives 0.85.
Vec2 Rig::Channel::FromKey(Vec2 value) const {
    if (property == Property::Alpha) return value;
    return property == Property::Scale ? rest * value : rest + value;
}

}  // namespace vidovaro
