#pragma once

#include <memory>
#include <string>

#include "platform/http.h"

namespace vidovaro::platform {

/// Whether the address names this machine: "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackUrl(const std::string& url);
/// Whether a request may go to the address: by HTTPS anywhere, and by plain HTTP only to this machine. The
/// client refuses every other, and so does the game's start for a host in its settings.
bool IsAllowedUrl(const std::string& url);
/// The one scheme that a request to the address may use: its own where the rule allows it, else HTTPS, which
/// such an address does not use, so that the client refuses it. No redirect is followed: a reply that points
/// elsewhere fails, so no request is taken to another host or down from HTTPS to plain HTTP.
const char* AllowedScheme(const std::string& url);
/// The address as an error or a log line may show it: without the user name and password that may stand
/// before its host ("https://user:secret@host/" is "https://host/"). Any text is taken, an address that
/// cannot be parsed too.
std::string WithoutUserInfo(std::string url);

/// HTTP through libcurl. Name look-ups, handshakes and transfers run on a thread that the first request
/// starts, so they cost the frame nothing.
std::unique_ptr<HttpClient> MakeCurlHttpClient();

}  // namespace vidovaro::platform
