#include "platform/curl_transfer.h"

#include <algorithm>

#include "platform/curl_http_client.h"

namespace vidovaro::platform {

CurlTransfer::CurlTransfer(HttpRequest request) : m_request(std::move(request)), m_handle(curl_easy_init()) {
    SetDestination();
    SetHeaders();
    if (m_request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, m_request.body.data());
    }
    curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(m_request.timeoutSeconds * 1000)));
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up that hangs.
    curl_easy_setopt(Handle(), CURLOPT_ERRORBUFFER, m_error.data());
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &CurlTransfer::OnData);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
}

void CurlTransfer::SetDestination() {
    const bool loopback = IsLoopbackUrl(m_request.url);
    curl_easy_setopt(Handle(), CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, AllowedScheme(m_request.url));
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 0L);  // A redirect fails, as any reply but a 2xx does.
    curl_easy_setopt(Handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Handle(), CURLOPT_SSL_VERIFYHOST, 2L);
    if (loopback) curl_easy_setopt(Handle(), CURLOPT_NOPROXY, "*");
}

void CurlTransfer::SetHeaders() {
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");  // A large body goes out without asking first.
    for (const auto& [name, value] : m_request.headers) {
        lines = curl_slist_append(lines, (name + ": " + value).c_str());
    }
    m_headers.reset(lines);
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, lines);
}

std::size_t CurlTransfer::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer.m_body.size() + bytes > transfer.m_request.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    transfer.m_body.append(data, bytes);
    return bytes;
}

std::string CurlTransfer::Describe(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return "the reply is too large";
    if (result == CURLE_UNSUPPORTED_PROTOCOL) return "not HTTPS, nor HTTP to a loopback host";
    return m_error.front() ? m_error.data() : curl_easy_strerror(result);
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) return {.status = static_cast<int>(status), .error = Describe(result)};

    HttpResponse response{.status = static_cast<int>(status), .body = std::move(m_body)};
    if (!response.Ok()) response.error = "HTTP " + std::to_string(status);
    return response;
}

}  // namespace vidovaro::platform
