/*
 * Runs the clock of the playing clip and has the Rig pose the nodes each frame. Clips are known by
 * their index in m_clips, which is also their number in the Rig, so clips are only appended and
 * are bound in that order. Play, CrossFade and an idle Queue all lead to Start, while queued clips
 * take over in PassClipEnds.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"

namespace vidovaro {

Animator::Animator() : m_rig(std::make_unique<Rig>()) {}

// Defined here because Rig is only declared in the header, and the unique_ptr needs the full type
// to delete it.
Animator::~Animator() = default;

Animator& Animator::AddClip(AnimationClip clip) {
    m_clips.push_back(std::move(clip));
    return *this;
}

bool Animator::Play(std::string_view name) {
    return CrossFade(name, 0);
}

bool Animator::CrossFade(std::string_view name, float seconds) {
    const auto clip = Find(name);
    if (!clip) return false;
    m_queue.clear();
    // A fade of 0, as from Play, never counts as going on, so Play restarts even a running loop.
    // The queue is dropped in either case.
    const bool goesOn = seconds > 0 && m_playing && clip == m_current && m_clips[*clip].IsLooping();
    if (!goesOn) Start(*clip, seconds);
    return true;
}

bool Animator::Queue(std::string_view name) {
    if (!m_playing) return Play(name);
    const auto clip = Find(name);
    if (clip) m_queue.push_back(*clip);
    return clip.has_value();
}

void Animator::Stop() {
    m_playing = false;
    m_queue.clear();
}

// The view points into m_clips, so do not keep it across an AddClip, which may move the clips.
std::string_view Animator::CurrentClip() const {
    return m_current ? std::string_view(m_clips[*m_current].Name()) : std::string_view();
}

void Animator::OnEnable() {
    if (!m_current) Play(m_defaultClip);
}

void Animator::OnFrame() {
    if (!m_playing) return;
    m_time += Time::Delta() * m_speed;
    // The fade runs on unscaled time, so m_speed does not change how long a blend takes.
    m_fadeTime += Time::Delta();
    PassClipEnds();
    Pose();
}

std::optional<std::size_t> Animator::Find(std::string_view name) const {
    for (std::size_t index = 0; index < m_clips.size(); ++index) {
        if (m_clips[index].Name() == name) return index;
    }
    return std::nullopt;
}

void Animator::Start(std::size_t clip, float fadeSeconds) {
    m_current = clip;
    m_playing = true;
    m_time = 0;
    m_fadeSeconds = fadeSeconds;
    m_fadeTime = 0;
    // Binding comes first, as it reads the rest pose and creates the channels whose present values
    // HoldPose then stores.
    BindNewClips();
    m_rig->HoldPose();
    Pose();
}

void Animator::BindNewClips() {
    while (m_rig->ClipCount() < m_clips.size()) m_rig->Bind(m_clips[m_rig->ClipCount()], Owner());
}

void Animator::PassClipEnds() {
    // Time left over carries into the next clip: 0.6 s into a 0.5 s clip starts the next at 0.1 s.
    // One long frame may pass several clips.
    while (!m_queue.empty() && m_time >= m_clips[*m_current].Length()) {
        m_time -= m_clips[*m_current].Length();
        m_current = m_queue.front();
        m_queue.pop_front();
        BindNewClips();
    }
    const AnimationClip& clip = m_clips[*m_current];
    if (clip.IsLooping()) {
        m_time = std::fmod(m_time, clip.Length());
    } else if (m_time >= clip.Length()) {
        m_time = clip.Length();
        // A clip shorter than its fade keeps playing on its last pose until the blend is complete.
        m_playing = m_fadeTime < m_fadeSeconds;
    }
}

void Animator::Pose() {
    m_rig->Pose(*m_current, m_time, m_fadeTime < m_fadeSeconds ? m_fadeTime / m_fadeSeconds : 1);
}

}  // namespace vidovaro
