/*
 * Downloads text, pictures and videos, and keeps the last two in the data folder. A caching
 * download checks the file name, tries the cached file and only then enters the shared request
 * loop. There each subclass judges the reply in Accept and, if it wrote a file, the outcome of the
 * write in Kept. Finish settles the result that callers poll.
 */
#include "framework/dormant/media/downloaders.h"

#include "engine/core/engine.h"
#include "engine/core/http.h"
#include "engine/graphics/texture.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace vidovaro {
namespace {

using namespace std::string_view_literals;

constexpr int kAttempts = 5;
constexpr double kTimeoutSeconds = 120;
// 256 * 1,048,576 = 268,435,456 bytes.
constexpr std::size_t kLargestFile = std::size_t{256} << 20;

bool IsPlainFileName(std::string_view name) {
    // The sv suffix keeps the NUL in the set of refused characters; a plain literal would end
    // before it.
    return !name.empty() && name.find_first_of("/\\\0"sv) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

}  // namespace

platform::HttpRequest MediaRequest(std::string url) {
    return {.url = std::move(url), .timeoutSeconds = kTimeoutSeconds, .maxReplyBytes = kLargestFile};
}

Routine Downloader::DownloadFromUrl(std::string url) {
    m_result = RESULT::WAITTING;
    const platform::HttpRequest request = MediaRequest(std::move(url));
    bool accepted = false;
    for (int attempt = 0; attempt < kAttempts && !accepted; ++attempt) {
        platform::HttpResponse response;
        co_await Fetch(request, response);
        accepted = response.Ok() && Accept(response.body);
        if (accepted && m_keeping.valid()) {
            const auto isKept = [this] {
                // A wait of zero seconds only asks whether the write is done, so the frame is not
                // held up.
                return m_keeping.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            };
            co_await Until(isKept);
            // Emptying m_keeping stops the next attempt from consulting an old write. If Kept
            // refuses, the whole download is tried again while attempts remain.
            accepted = Kept(std::exchange(m_keeping, {}).get());
        }
    }
    Finish(accepted);
}

void Downloader::Keep(const std::string& path, const std::string& bytes) {
    m_keeping = platform::WriteFileLater(path, bytes);
}

Routine ZupDownloadText::DownLoad(std::string url) {
    m_text.clear();
    co_await DownloadFromUrl(url);
}

bool ZupDownloadText::Accept(const std::string& bytes) {
    // Any body will do, even an empty one.
    m_text = bytes;
    return true;
}

Routine CachingDownloader::DownLoad(std::string url, std::string fileName) {
    platform::Log(platform::WithoutUserInfo(url));
    if (!IsPlainFileName(fileName)) {
        Finish(false);
        co_return;
    }
    // Must be set before LoadCached and Accept, which both read it through CachePath.
    m_cachePath = Engine::Current().GetPlatform().device.DataFolder() + '/' + fileName + m_extension;
    if (LoadCached()) {
        platform::Log("TRYING FROM CACHE " + platform::WithoutUserInfo(url) + "  file " + m_cachePath);
        Finish(true);
        co_return;
    }
    co_await DownloadFromUrl(url);
}

bool ZupDownloadImage::LoadCached() {
    const auto bytes = platform::ReadFile(CachePath());
    // A cached file that does not decode counts as missing, so it is downloaded again and
    // replaced.
    m_texture = bytes ? Texture::Decode(*bytes) : nullptr;
    return m_texture != nullptr;
}

bool ZupDownloadImage::Accept(const std::string& bytes) {
    m_texture = Texture::Decode(bytes);
    if (!m_texture) return false;
    platform::Log("SAVING DOWNLOAD  " + CachePath());
    Keep(CachePath(), bytes);
    return true;
}

bool ZupDownloadImage::Kept(bool written) {
    // The picture serves even if it cannot be cached.
    if (written) platform::Log("SAVING DONE  " + CachePath());
    return true;
}

bool ZupDownloadVideo::LoadCached() {
    return platform::FileExists(CachePath());
}

bool ZupDownloadVideo::Accept(const std::string& bytes) {
    if (bytes.empty()) return false;
    Keep(CachePath(), bytes);
    return true;
}

bool ZupDownloadVideo::Kept(bool written) {
    // The file itself is what callers get, so a failed write fails the attempt, unlike for a
    // picture.
    return written;
}

}  // namespace vidovaro
