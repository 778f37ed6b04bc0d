/*
 * Sends one request, reads the country code from the JSON answer and hands it to the localizer.
 */
#include "game/dormant/country_lookup.h"

#include <nlohmann/json.hpp>

#include "engine/core/http.h"
#include "engine/core/settings.h"
#include "framework/localisation/localizer.h"

namespace vidovaro {

Routine LookUpCountry() {
    const std::string host = Setting("geoIpHost");
    if (host.empty()) co_return;
    platform::HttpRequest request;
    request.url = host + "/json/?fields=8194";
    platform::HttpResponse response;
    co_await Fetch(request, response);

    // With exceptions off, a broken body becomes a discarded value, on which find answers end(),
    // so nothing is stored.
    const auto answer = nlohmann::json::parse(response.body, nullptr, false);
    const auto code = answer.find("countryCode");
    if (code != answer.end() && code->is_string())
        theTavrosiLocalizer::SetCountryCode(code->get<std::string>());
}

}  // namespace vidovaro
