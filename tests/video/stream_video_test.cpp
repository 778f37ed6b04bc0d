/*
 * Plays a tiny film through ZupStreamVideo and looks at the picture on its Image. The fixture
 * first encodes the film with FFmpeg into the device's data folder: ten black frames, then ten
 * white ones at ten frames a second. The colour of a single pixel therefore tells which second is
 * showing, and the tests move time on with RunSeconds to see playing, pausing, looping and failing
 * sources.
 */
#include "framework/dormant/video/stream_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace vidovaro {
namespace {

constexpr int kFramesPerSecond = 10;

// Writes out the packets that the encoder has ready. It stops at the first result other than 0,
// which means that the encoder wants another frame or, after the flush, has no more to give.
void Drain(AVCodecContext* codec, AVFormatContext* file) {
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(codec, packet) == 0) {
        packet->duration = 1;
        // Writing the header may change the stream's time base, so the times are converted from
        // the codec's tenths of a second to whatever the stream now uses.
        av_packet_rescale_ts(packet, codec->time_base, file->streams[0]->time_base);
        av_interleaved_write_frame(file, packet);
    }
    av_packet_free(&packet);
}

/// One second of black, then one of white.
void WriteVideo(const std::string& path) {
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* frame = av_frame_alloc();
    frame->width = codec->width = 50;
    frame->height = codec->height = 30;
    frame->format = codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, kFramesPerSecond};
    // MP4 keeps the codec's setup in the file header rather than in the packets, and the flag has
    // to be set before the codec is opened.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_EQ(avcodec_open2(codec, nullptr, nullptr), 0);
    av_frame_get_buffer(frame, 0);

    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr);
    avcodec_parameters_from_context(avformat_new_stream(file, nullptr)->codecpar, codec);
    avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
    ASSERT_GE(avformat_write_header(file, nullptr), 0);
    for (frame->pts = 0; frame->pts < 2 * std::int64_t{kFramesPerSecond}; ++frame->pts) {
        // The encoder may still hold a reference to the last frame's buffer, which must not be
        // painted over.
        av_frame_make_writable(frame);
        // 16 and 235 are black and white in limited-range luma. The 128 in the chroma planes,
        // which have half the height, means no colour.
        std::fill_n(frame->data[0], frame->linesize[0] * frame->height,
                    frame->pts < kFramesPerSecond ? 16 : 235);
        for (const int plane : {1, 2})
            std::fill_n(frame->data[plane], frame->linesize[plane] * frame->height / 2, 128);
        avcodec_send_frame(codec, frame);
        Drain(codec, file);
    }
    // A null frame flushes the encoder, so that delayed packets reach the file before its trailer.
    avcodec_send_frame(codec, nullptr);
    Drain(codec, file);
    av_write_trailer(file);
    avio_closep(&file->pb);
    avformat_free_context(file);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
}

class StreamVideoTest : public test::EngineTest {
protected:
    StreamVideoTest() {
        WriteVideo(m_path);
        m_video.m_frameImage = m_video.Owner().Add<Image>();
    }

    bool ShowsWhite() const {
        // The film is lossy, so white is tested with a margin and not as exactly 255.
        return Texture::FromSprite(m_video.m_frameImage->sprite)->GetPixel(49, 0).g > 240;
    }

    test::LogCapture m_log;
    std::string m_path = m_device.DataFolder() + "/film.mp4";
    ZupStreamVideo& m_video = NewNode().Add<ZupStreamVideo>();
};

TEST_F(StreamVideoTest, PlaysAFileInTimeAndHoldsWhilePaused) {
    m_video.PlayVideo(m_path, false);
    RunSeconds(0.8);
    EXPECT_EQ(m_video.m_frameImage->sprite.Size(), Vec2(50, 30));
    // Paused at 0.8 s, still in black. Had the film run on for these 5 s it would be past its end;
    // resumed, 0.4 s more reaches 1.2 s, which is white, and another second passes the end at 2 s.
    m_video.PlayPause();
    RunSeconds(5);
    EXPECT_FALSE(ShowsWhite());

    m_video.Toggle();
    RunSeconds(0.4);
    EXPECT_TRUE(ShowsWhite() && m_video.IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(m_video.IsPlaying());
}

TEST_F(StreamVideoTest, LoopsAVideoFromAnAddress) {
    m_http.Serve("/film", test::FakeHttp::Success(*platform::ReadFile(m_path)));
    m_video.PlayVideo("https://localhost/film", true);
    // Half a second in, each look falls in the middle of a colour: 0.5, 1.5, 2.5 and 3.5 s, the
    // last two in the second round.
    RunSeconds(0.5);
    for (const bool white : {false, true, false, true}) {
        EXPECT_EQ(ShowsWhite(), white);
        RunSeconds(1);
    }
}

TEST_F(StreamVideoTest, ReportsASourceThatIsNoVideo) {
    m_http.Serve("/garbage", test::FakeHttp::Success(platform::ReadFile(m_path)->substr(0, 100)));
    // A file that does not exist, an address with no reply set up, and the first 100 bytes of the
    // real film. Each has to log one error, not one per frame.
    for (const char* source : {"missing.mp4", "https://localhost/dead", "https://localhost/garbage"}) {
        m_video.PlayVideo(source, true);
        RunFrames(3);
        EXPECT_FALSE(m_video.IsPlaying()) << source;
    }
    EXPECT_EQ(m_log.errors.size(), 3);
}

}  // namespace
}  // namespace vidovaro
