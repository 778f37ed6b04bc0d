/*
 * Sends a request and lets the calling routine wait frame by frame until the callback has stored
 * an answer.
 */
#include "engine/core/http.h"

#include <memory>
#include <optional>

#include "engine/core/engine.h"

namespace vidovaro {

// Both references are used across suspensions, so their objects must outlive the routine.
Routine Fetch(const platform::HttpRequest& request, platform::HttpResponse& response) {
    // Shared with the callback, which may run after the routine is gone and then still has
    // somewhere to write.
    const auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
    Engine::Current().GetPlatform().http.Send(
        request, [reply](const platform::HttpResponse& answer) { *reply = answer; });
    while (!*reply) co_await NextFrame();
    response = std::move(**reply);
}

}  // namespace vidovaro
