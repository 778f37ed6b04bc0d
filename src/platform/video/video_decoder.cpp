/*
 * Turns the bytes of an MP4 into RGBA pictures with their times, through FFmpeg. `Open` hands out
 * a decoder only once `Prepare` has opened the container and then the codec, since the other
 * methods use the stream and codec found there. `NextFrame` asks the codec for a frame, feeds it
 * packets for as long as it wants more, and converts the result. One packet, one frame and one
 * scaler are reused throughout, so calls on the same decoder must not overlap.
 */
#include "platform/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

constexpr int kReadBufferBytes = 1 << 16;

/// Adapts the functions that free through a pointer to the pointer.
template <class T, void (*Free)(T**)>
void FreeIndirectly(T* object) {
    // This clears only the local copy of the pointer; the owner's own is not touched.
    Free(&object);
}

template <class T, void (*Free)(T**)>
using AvOwned = Owned<T, FreeIndirectly<T, Free>>;

// Freeing the context leaves its buffer behind, and FFmpeg may have replaced the buffer it was
// given, so the one to free is read from the context.
void FreeReader(AVIOContext** reader) {
    av_freep(&(*reader)->buffer);
    avio_context_free(reader);
}

struct MemoryFile {
    std::string bytes;
    std::int64_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        // With 100 bytes, position 90 and a size of 32, this gives 10. A position at or past the
        // end gives zero or less, which is reported as the end of the file.
        const auto count =
            static_cast<int>(std::min<std::int64_t>(size, std::ssize(file.bytes) - file.position));
        if (count <= 0) return AVERROR_EOF;
        std::copy_n(file.bytes.begin() + file.position, count, buffer);
        file.position += count;
        return count;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        // A question about the size, which must not move the position.
        if (whence == AVSEEK_SIZE) return std::ssize(file.bytes);
        // FFmpeg may add the force flag to the mode, so it is masked out before the comparison. An
        // offset past the end is accepted, and the next `Read` reports the end.
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        return file.position = offset;
    }
};

class Mp4Decoder final : public VideoDecoder {
public:
    explicit Mp4Decoder(std::string bytes) : m_file{std::move(bytes)} {}

    bool Prepare() { return OpenContainer() && OpenCodec(); }

    double Duration() const override { return ToSeconds(m_stream->duration); }

    std::optional<VideoFrame> NextFrame() override {
        int status = 0;
        // EAGAIN means that the codec needs more input before it can give a frame. One packet may
        // not be enough, hence the loop; the end and real errors leave it with another status.
        while ((status = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) {
            if (!FeedPacket()) return std::nullopt;
        }
        return status == 0 ? ConvertFrame() : std::nullopt;
    }

    // The flush drops frames of the old position and also ends the draining begun at the end of
    // the file; without it the codec would take no more packets.
    bool Rewind() override {
        avcodec_flush_buffers(m_codec.get());
        return av_seek_frame(m_container.get(), m_stream->index, 0, AVSEEK_FLAG_BACKWARD) >= 0;
    }

private:
    bool OpenContainer() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferBytes));
        // The reader keeps the address of `m_file`, so a decoder must stay where it was built.
        m_reader.reset(avio_alloc_context(buffer, kReadBufferBytes, 0, &m_file, MemoryFile::Read, nullptr,
                                          MemoryFile::Seek));
        AVFormatContext* container = avformat_alloc_context();
        container->pb = m_reader.get();
        // On failure this frees the container.
        if (avformat_open_input(&container, nullptr, av_find_input_format("mp4"), nullptr) < 0) return false;
        m_container.reset(container);
        return avformat_find_stream_info(container, nullptr) >= 0;
    }

    bool OpenCodec() {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(m_container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (index < 0) return false;
        m_stream = m_container->streams[index];
        m_codec.reset(avcodec_alloc_context3(codec));
        // Must be set before the codec is opened; larger pictures are then refused instead of
        // allocated.
        m_codec->max_pixels = kMostDecodedPixels;
        return avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) >= 0 &&
               avcodec_open2(m_codec.get(), codec, nullptr) >= 0;
    }

    /// At the end of the file it tells the codec to give up the frames it holds back.
    bool FeedPacket() {
        // Packets of other tracks, such as sound, are skipped. Each turn first releases the packet
        // before it, as the same one is filled again.
        do {
            av_packet_unref(m_packet.get());
            if (av_read_frame(m_container.get(), m_packet.get()) < 0)
                return avcodec_send_packet(m_codec.get(), nullptr) >= 0;
        } while (m_packet->stream_index != m_stream->index);
        return avcodec_send_packet(m_codec.get(), m_packet.get()) >= 0;
    }

    std::optional<VideoFrame> ConvertFrame() {
        const int width = m_frame->width;
        const int height = m_frame->height;
        // The call takes over the old scaler: it returns the same one if size and format still
        // match, or else frees it and makes another. Ownership is released first so that it is not
        // freed twice.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), width, height,
                                            static_cast<AVPixelFormat>(m_frame->format), width, height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes past the end of a row, so it gets a padded frame of its own.
        const AvOwned<AVFrame, av_frame_free> rgba(av_frame_alloc());
        if (!m_scaler || sws_scale_frame(m_scaler.get(), rgba.get(), m_frame.get()) < 0) return std::nullopt;

        VideoFrame frame{Bitmap(width, height), ToSeconds(m_frame->best_effort_timestamp)};
        const int rowBytes = width * static_cast<int>(sizeof(Rgba));
        // Copies row by row to drop the padding: a picture 100 wide takes 400 bytes of each row,
        // however long the padded row is.
        av_image_copy_plane(reinterpret_cast<std::uint8_t*>(frame.picture.pixels.data()), rowBytes,
                            rgba->data[0], rgba->linesize[0], rowBytes, height);
        return frame;
    }

    double ToSeconds(std::int64_t ticks) const {
        // With a time base of 1/90000, 45000 ticks are 0.5 seconds. An unknown time becomes 0.
        return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(m_stream->time_base);
    }

    // Members go in reverse order, so the container is closed before the reader it reads through,
    // and the reader before the bytes. Closing the container does not free a reader supplied from
    // outside. The stream belongs to the container.
    MemoryFile m_file;
    AvOwned<AVIOContext, FreeReader> m_reader;
    AvOwned<AVFormatContext, avformat_close_input> m_container;
    AVStream* m_stream = nullptr;
    AvOwned<AVCodecContext, avcodec_free_context> m_codec;
    AvOwned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    AvOwned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    Owned<SwsContext, sws_freeContext> m_scaler;
};

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
    // This holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<Mp4Decoder>(std::move(bytes));
    if (!decoder->Prepare()) return nullptr;
    return decoder;
}

}  // namespace vidovaro::platform
