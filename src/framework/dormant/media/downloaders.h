#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/http.h"

namespace vidovaro {

class Texture;

/// A GET with the time and size limits that a picture or video needs.
platform::HttpRequest MediaRequest(std::string url);

/// What the downloaders share: up to five attempts, and the result of the last download.
class Downloader : public Component {
public:
    enum class RESULT { WAITTING, SUCCESS, FAILED };

    bool IsWaiting() const { return m_result == RESULT::WAITTING; }
    bool IsSuccess() const { return m_result == RESULT::SUCCESS; }
    bool IsFailed() const { return m_result == RESULT::FAILED; }

protected:
    /// Requests `url` until Accept takes a whole reply or the attempts are used up.
    Routine DownloadFromUrl(std::string url);
    /// False counts as a failed attempt.
    virtual bool Accept(const std::string& bytes) = 0;
    /// Lets Accept write a file without waiting for the disk: the download waits for it, frame by frame,
    /// and then asks Kept.
    void Keep(const std::string& path, const std::string& bytes);
    /// Whether the attempt succeeds, once its file is written or has failed.
    virtual bool Kept(bool /*written*/) { return true; }
    void Finish(bool success) { m_result = success ? RESULT::SUCCESS : RESULT::FAILED; }

private:
    RESULT m_result = RESULT::WAITTING;
    std::shared_future<bool> m_keeping;
};

class ZupDownloadText : public Downloader {
public:
    Routine DownLoad(std::string url);
    const std::string& GetText() const { return m_text; }

private:
    bool Accept(const std::string& bytes) override;

    std::string m_text;
};

/// A downloader that keeps its file in the data folder and asks the network only when it has none.
class CachingDownloader : public Downloader {
public:
    /// `fileName` has no extension. One that is empty, or holds a separator or "..", fails the download.
    Routine DownLoad(std::string url, std::string fileName);

protected:
    explicit CachingDownloader(std::string extension) : m_extension(std::move(extension)) {}

    const std::string& CachePath() const { return m_cachePath; }
    /// False when the cached file is missing or of no use.
    virtual bool LoadCached() = 0;

private:
    std::string m_extension;
    std::string m_cachePath;
};

class ZupDownloadImage : public CachingDownloader {
public:
    ZupDownloadImage() : CachingDownloader(".png") {}

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

private:
    bool LoadCached() override;
    bool Accept(const std::string& bytes) override;
    bool Kept(bool written) override;

    std::shared_ptr<Texture> m_texture;
};

class ZupDownloadVideo : public CachingDownloader {
public:
    ZupDownloadVideo() : CachingDownloader(".mp4") {}

    /// The cached file; empty unless the last download succeeded.
    std::string GetVideoClipPath() const { return IsSuccess() ? CachePath() : std::string(); }

private:
    bool LoadCached() override;
    bool Accept(const std::string& bytes) override;
    bool Kept(bool written) override;
};

}  // namespace vidovaro
