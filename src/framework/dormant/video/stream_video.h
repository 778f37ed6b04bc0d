#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

namespace platform {
class VideoDecoder;
}

class Image;

/// An MP4 among the game's assets.
struct VideoClip {
    std::string assetPath;
};

/// Plays an MP4, without its sound, in an image. It is in the library vidovaro_video, which the game does
/// not link. A video at an address is fetched whole before it starts.
class ZupStreamVideo : public Component {
public:
    Handle<Image> m_frameImage;

    void SetVideoSource(const VideoClip& clip);
    /// A file path, or an http or https address.
    void SetVideoSource(std::string pathOrAddress) { m_videoToPlayPath = std::move(pathOrAddress); }

    void PlayVideo(const VideoClip& clip, bool loop);
    void PlayVideo(std::string pathOrAddress, bool loop);
    /// Plays `clip` to its end; without one, the source set before.
    Routine PlayVideo(const VideoClip* clip);

    /// Starts the source from its beginning.
    void Play();
    /// Starts the source if nothing is under way; otherwise pauses or resumes.
    void PlayPause();
    void Toggle() { PlayPause(); }

    bool IsPlaying() const { return IsRoutineRunning(m_playback) && !m_isPaused; }

private:
    Routine Playback();
    Routine ShowFrames(platform::VideoDecoder& decoder);

    std::string m_videoToPlayPath;
    TaskId m_playback{};
    bool m_loop = false;
    bool m_isPaused = false;
};

}  // namespace vidovaro
