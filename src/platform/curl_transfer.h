#pragma once

#include <curl/curl.h>

#include <array>

#include "platform/http.h"
#include "platform/owned.h"

namespace vidovaro::platform {

/// One request as a libcurl handle, and the reply that it gathers.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return m_handle.get(); }
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void SetDestination();
    void SetHeaders();
    std::string Describe(CURLcode result) const;

    HttpRequest m_request;
    std::string m_body;
    std::array<char, CURL_ERROR_SIZE> m_error{};
    Owned<curl_slist, curl_slist_free_all> m_headers;
    Owned<CURL, curl_easy_cleanup> m_handle;
};

}  // namespace vidovaro::platform
