#pragma once

#include <memory>
#include <string>

#include "platform/http.h"

namespace vidovaro::platform {

/// Whether the address names this machine: "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackUrl(const std::string& url);

/// HTTP through libcurl. Name look-ups, handshakes and transfers run on a thread that the first request
/// starts, so they cost the frame nothing.
std::unique_ptr<HttpClient> MakeCurlHttpClient();

}  // namespace vidovaro::platform
