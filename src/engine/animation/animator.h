#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace vidovaro {

class Rig;

/// Plays named clips on the nodes beneath it, which must all exist by the first play. It waits where it is
/// while its node is inactive. Asking for a name it has no clip for changes nothing and answers false.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Played when the animator is enabled and nothing has been played yet.
    std::string m_defaultClip;
    float m_speed = 1;

    Animator& AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const { return Find(name).has_value(); }

    /// Jumps to the clip's start and drops what was queued.
    bool Play(std::string_view name);
    /// As Play, but blends over from the present pose. A looping clip that is playing already just goes on.
    bool CrossFade(std::string_view name, float seconds);
    /// Plays the clip when those before it have ended; a looping one ends with its present lap.
    bool Queue(std::string_view name);
    /// Leaves the nodes as they stand.
    void Stop();

    bool IsPlaying() const { return m_playing; }
    /// The clip that plays or was played last; empty before the first.
    std::string_view CurrentClip() const;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::optional<std::size_t> Find(std::string_view name) const;
    void Start(std::size_t clip, float fadeSeconds);
    void BindNewClips();
    void PassClipEnds();
    void Pose();

    std::vector<AnimationClip> m_clips;
    std::unique_ptr<Rig> m_rig;
    std::optional<std::size_t> m_current;
    std::deque<std::size_t> m_queue;
    bool m_playing = false;
    float m_time = 0;
    float m_fadeSeconds = 0;
    float m_fadeTime = 0;
};

}  // namespace vidovaro
