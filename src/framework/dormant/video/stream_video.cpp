/*
 * Reads a whole video into memory, decodes it and shows its frames in an image as their times
 * come. Play starts the Playback routine, which gets the bytes from ReadSource, opens a decoder
 * and runs ShowFrames once for each pass. m_playback tells the other methods whether that routine
 * is under way, and m_isPaused stops the position without ending it.
 */
#include "framework/dormant/video/stream_video.h"

#include "engine/core/http.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "framework/dormant/media/downloaders.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/video/video_decoder.h"

namespace vidovaro {
namespace {

/// Leaves `bytes` empty when there is nothing to be had.
Routine ReadSource(const std::string& source, std::string& bytes) {
    if (!source.starts_with("http://") && !source.starts_with("https://")) {
        bytes = platform::ReadFile(source).value_or("");
        co_return;
    }
    const platform::HttpRequest request = MediaRequest(source);
    // The request and the response are locals of the coroutine, so they stay alive while the fetch
    // is awaited.
    platform::HttpResponse response;
    co_await Fetch(request, response);
    if (response.Ok()) bytes = std::move(response.body);
}

}  // namespace

void ZupStreamVideo::SetVideoSource(const VideoClip& clip) {
    SetVideoSource(platform::AssetPath(clip.assetPath));
}

void ZupStreamVideo::PlayVideo(const VideoClip& clip, bool loop) {
    PlayVideo(platform::AssetPath(clip.assetPath), loop);
}

void ZupStreamVideo::PlayVideo(std::string pathOrAddress, bool loop) {
    SetVideoSource(std::move(pathOrAddress));
    m_loop = loop;
    Play();
}

Routine ZupStreamVideo::PlayVideo(const VideoClip* clip) {
    if (clip) SetVideoSource(*clip);
    Play();
    while (IsRoutineRunning(m_playback)) co_await NextFrame();
}

void ZupStreamVideo::Play() {
    // The old routine must end before its id is overwritten; otherwise two playbacks would write
    // to the same image and the first could no longer be stopped.
    StopRoutine(m_playback);
    m_isPaused = false;
    m_playback = StartRoutine(Playback());
}

void ZupStreamVideo::PlayPause() {
    // This is also true while the source is still loading. A pause set then holds the position at
    // 0, but a frame due at 0 is still shown.
    if (IsRoutineRunning(m_playback)) {
        m_isPaused = !m_isPaused;
    } else {
        Play();
    }
}

Routine ZupStreamVideo::Playback() {
    // The copy keeps this run's source fixed: ReadSource holds a reference to it across its wait,
    // and SetVideoSource may change the member meanwhile.
    const std::string source = m_videoToPlayPath;
    if (source.empty()) {
        platform::Log("No video to play");
        co_return;
    }
    platform::Log("Video path " + source);
    std::string bytes;
    co_await ReadSource(source, bytes);
    const auto decoder = platform::VideoDecoder::Open(std::move(bytes));
    if (!decoder) {
        platform::ReportError("The video " + source + " cannot be played");
        co_return;
    }
    platform::Log("Done Preparing Video");
    platform::Log("Playing Video");
    // The video plays once before m_loop is looked at, and a failed rewind ends the loop.
    do {
        co_await ShowFrames(*decoder);
    } while (m_loop && decoder->Rewind());
    platform::Log("Done Playing Video");
}

Routine ZupStreamVideo::ShowFrames(platform::VideoDecoder& decoder) {
    // The position restarts at 0 with each pass, which is why Playback rewinds the decoder in
    // between.
    double position = 0;
    std::optional<platform::VideoFrame> next = decoder.NextFrame();
    // The pass goes on after the last frame has been taken until the position reaches the
    // duration, so that frame keeps its time on screen.
    do {
        // `due` ends as the latest frame whose time has come, and older ones are skipped. With
        // frames at 0.04, 0.08 and 0.12 waiting and the position at 0.1, the one at 0.08 is shown
        // and 0.12 stays in `next`.
        std::optional<platform::VideoFrame> due;
        while (next && next->seconds <= position) due = std::exchange(next, decoder.NextFrame());
        if (due && m_frameImage)
            m_frameImage->sprite = Sprite::FromTexture(std::make_shared<Texture>(due->picture));
        co_await NextFrame();
        // While paused the loop keeps waiting frame by frame, so playback resumes from the same
        // position.
        if (!m_isPaused) position += Time::Delta();
    } while (next || position < decoder.Duration());
}

}  // namespace vidovaro
