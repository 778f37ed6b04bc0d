#include "services/sdk_routes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "sdk/analytics/analytics.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/wire_format.h"

namespace vidovaro::services {
namespace {

using Json = nlohmann::json;
using Reply = LocalServer::Reply;
using Request = LocalServer::Request;

constexpr const char* kRulesAsset = "tuning/reward_rules.json";

Reply BadRequest() {
    return {.status = 400, .body = "bad request"};
}

/// Not an object when the text is not one, or is missing.
Json ParseOrDiscard(const std::optional<std::string>& text) {
    return Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
}

std::optional<double> CashInfoNumber(const Json& request, const char* name) {
    const auto path = Json::json_pointer("/cashInfo") / name;
    if (!request.contains(path) || !request[path].is_number()) return std::nullopt;
    return request[path].get<double>();
}

bool HasHeader(const Request& request, std::string_view name, std::string_view value) {
    return std::ranges::any_of(request.headers, [&](const auto& header) {
        return EqualsIgnoreCase(header.first, name) && header.second == value;
    });
}

}  // namespace

Reply LocalRewardRules::Config(const Request& request) const {
    if (!ParseOrDiscard(TavrosiSDKMoreBase::AesDecryptorBase64(request.body, m_key)).contains("gameId")) {
        return BadRequest();
    }
    return Wrapped(platform::ReadAsset(kRulesAsset).value());
}

Reply LocalRewardRules::Submit(const Request& request) {
    const Json review = ParseOrDiscard(TavrosiSDKMoreBase::AesDecryptorBase64(request.body, m_key));
    const auto balance = CashInfoNumber(review, "amount");
    const auto price = CashInfoNumber(review, "itemValue");
    if (!balance || !price) return BadRequest();

    const bool accepted = *price > 0 && *price <= *balance;
    const std::int64_t now = m_clock.UtcMillis() / 1000;
    const nlohmann::ordered_json reply = {
        {"isSuccess", accepted},
        {"data", {{"reviewId", accepted ? Format("{0}-{1}", now, ++m_accepted) : ""}, {"timestamp", now}}},
        {"msg", accepted ? "" : "The balance does not cover the item."},
    };
    return Wrapped(reply.dump());
}

Reply LocalRewardRules::Wrapped(const std::string& json) const {
    return {.body = TavrosiSDKMoreBase::AesEncryptorBase64(json, m_key).value()};
}

Reply TrackLogs(const Request& request) {
    const bool wellFormed = HasHeader(request, "x-log-apiversion", "0.6.0") &&
                            HasHeader(request, "x-log-bodyrawsize", std::to_string(request.body.size())) &&
                            ParseOrDiscard(request.body).contains("__logs__");
    return wellFormed ? Reply{} : BadRequest();
}

void AddSdkRoutes(LocalServer& server, const std::string& rewardRulesKey, const platform::Clock& clock) {
    const auto rules = std::make_shared<LocalRewardRules>(rewardRulesKey, clock);
    server.Post(RulesWireFormat::kConfigPath, std::bind_front(&LocalRewardRules::Config, rules));
    server.Post(RulesWireFormat::kSubmitPath, std::bind_front(&LocalRewardRules::Submit, rules));
    server.Post(TavrosiSDKAnalytics::kPath, TrackLogs);
}

}  // namespace vidovaro::services
