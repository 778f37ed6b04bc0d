#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/bitmap.h"

namespace vidovaro::platform {

struct VideoFrame {
    Bitmap picture;
    /// When it is due, from the start of the video.
    double seconds = 0;
};

/// Decodes the pictures of an MP4 held in memory. It opens no file or address that the video names.
class VideoDecoder {
public:
    /// Null when the bytes are no MP4 with a picture track that can be decoded.
    static std::unique_ptr<VideoDecoder> Open(std::string bytes);

    virtual ~VideoDecoder() = default;

    virtual double Duration() const = 0;
    /// Nothing at the end, or where the video is damaged.
    virtual std::optional<VideoFrame> NextFrame() = 0;
    virtual bool Rewind() = 0;
};

}  // namespace vidovaro::platform
