#include "app/settings_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "sdk/core/sdk_config.h"

namespace vidovaro::app {
namespace {

using Json = nlohmann::ordered_json;

/// What a member must hold: empty when `value` is usable, else what is wanted instead.
using Rule = std::string (*)(const Json& value);

struct Member {
    std::string_view name;
    Rule rule;
    /// A secret is described by its type and length, never shown.
    bool secret = false;
};

std::string Password(const Json& value) {
    return value.is_string() && !value.get<std::string>().empty() ? "" : "a text that is not empty";
}

std::string RulesKey(const Json& value) {
    // The key of AES-128, byte for byte.
    constexpr std::size_t kKeyBytes = 16;
    return value.is_string() && value.get<std::string>().size() == kKeyBytes
               ? ""
               : "a text of exactly 16 characters";
}

std::string Host(const Json& value) {
    if (!value.is_string()) return "a text";
    const auto host = value.get<std::string>();
    // An empty host is the local stand-in. Any other that the HTTP client refuses would make every request to
    // it fail without a word.
    const std::string url = HostUrl(host);
    if (host.empty() || platform::IsAllowedUrl(url)) return "";
    std::string scheme = url.substr(0, url.find(':'));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "https") return "an address that can be read, such as https://example.com:8443";
    return "an HTTPS address, since plain HTTP goes only to this machine: use HTTPS";
}

std::string StartupConfig(const Json& value) {
    // Without its seven fields the providers have no keys, and there are no videos.
    const bool usable = value.is_string() && TavrosiSDKConfig::build(value.get<std::string>(), false,
                                                                     BannerPosition::BottomCenter);
    return usable ? "" : "an encoded start-up configuration of seven fields (see docs/services.md)";
}

std::string TextsByName(const Json& value) {
    const bool usable = value.is_object() && std::ranges::all_of(value, &Json::is_string);
    return usable ? "" : "an object whose members are texts";
}

std::string VideoFault(const Json& value) {
    static constexpr std::array kFaults{"", "load", "show"};
    const bool usable =
        value.is_string() && std::ranges::find(kFaults, value.get<std::string>()) != kFaults.end();
    return usable ? "" : R"("" (videos work), "load" or "show")";
}

constexpr std::array kMembers{
    Member{"savePassword", Password, true},
    Member{"rewardRulesKey", RulesKey, true},
    Member{"timeHost", Host},
    Member{"rewardRulesHost", Host},
    Member{"logHost", Host},
    Member{"geoIpHost", Host},
    Member{"startupConfig", StartupConfig, true},
    Member{"testPanelConfig", StartupConfig, true},
    Member{"remoteConfig", TextsByName},
    Member{"mediationFault", VideoFault},
};

/// Members without which the game cannot read its own save or speak to the reward rules.
constexpr std::array kRequired{"savePassword", "rewardRulesKey"};

std::string Describe(const Json& value, bool secret) {
    constexpr std::size_t kShownCharacters = 60;
    if (value.is_string() && secret)
        return fmt::format("a text of {} characters", value.get<std::string>().size());
    if (secret) return fmt::format("a value of type {}", value.type_name());
    std::string shown = value.dump();
    if (shown.size() > kShownCharacters) shown = shown.substr(0, kShownCharacters) + "...";
    return shown;
}

std::string KnownNames() {
    std::string names;
    for (const Member& member : kMembers) names += (names.empty() ? "" : ", ") + std::string(member.name);
    return names;
}

void Check(const Json& members, const std::string& file) {
    for (const auto& [name, value] : members.items()) {
        const auto known = std::ranges::find(kMembers, name, &Member::name);
        if (known == kMembers.end()) {
            throw std::runtime_error(
                fmt::format("the settings file {} has a member {}, which the game does not know; "
                            "the members are {}",
                            file, Json(name).dump(), KnownNames()));
        }
        if (const std::string wanted = known->rule(value); !wanted.empty()) {
            throw std::runtime_error(fmt::format("the settings file {} sets {} to {}, but it must be {}",
                                                 file, name, Describe(value, known->secret), wanted));
        }
    }
}

void CheckRequired(const Settings& settings, const std::string& file) {
    for (const char* name : kRequired) {
        if (settings.Member(name).is_null())
            throw std::runtime_error(fmt::format("the settings file {} does not set {}", file, name));
    }
}

}  // namespace

std::string HostUrl(std::string host) {
    if (host.find("://") == std::string::npos) host = "https://" + host;
    if (host.ends_with('/')) host.pop_back();
    return host;
}

Settings LoadSettings(const std::optional<std::string>& file) {
    Settings settings = Settings::Bundled();
    const std::string bundled = platform::AssetPath(Settings::kBundledAsset);
    Check(settings.Members(), bundled);
    CheckRequired(settings, bundled);
    if (!file) return settings;
    const auto text = platform::ReadFile(*file);
    if (!text) throw std::runtime_error("cannot read the settings file " + *file);
    Settings replacements;
    replacements.Merge(*text, *file);
    Check(replacements.Members(), *file);
    settings.Merge(*text, *file);
    return settings;
}

}  // namespace vidovaro::app
