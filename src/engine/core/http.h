#pragma once

#include "engine/scene/routine.h"
#include "platform/http.h"

namespace vidovaro {

/// Sends the request and waits for its end, without blocking a frame:
///
///     platform::HttpRequest request{.url = url};
///     platform::HttpResponse response;
///     co_await Fetch(request, response);
///
/// When the awaiting routine is stopped, the reply is dropped.
Routine Fetch(const platform::HttpRequest& request, platform::HttpResponse& response);

}  // namespace vidovaro
