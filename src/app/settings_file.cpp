/*
 * Checks settings files against a table that gives each known member a rule and a way to be shown
 * in errors, then merges them. LoadSettings checks the bundled settings first, then reads a named
 * file into a Settings of its own, checks that, and only then merges it over the bundled ones. A
 * rule answers with an empty text when the value is usable, and otherwise with the words that
 * complete "but it must be"; Check throws at the first answer that is not empty.
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "sdk/core/sdk_config.h"

namespace vidovaro::app {
namespace {

using Json = nlohmann::ordered_json;

/// What a member must hold: empty when `value` is usable, else what is wanted instead.
using Rule = std::string (*)(const Json& value);

/// How an error shows what a member holds.
enum class Shown {
    Whole,
    /// By its type and length, never itself.
    Secret,
    /// Without the user part, which may hold a password.
    Address,
};

struct Member {
    std::string_view name;
    Rule rule;
    Shown shown = Shown::Whole;
};

std::string Password(const Json& value) {
    // The type is tested first, here and in the other rules, because get<std::string> throws on a
    // value that is not a text.
    return value.is_string() && !value.get<std::string>().empty() ? "" : "a text that is not empty";
}

std::string RulesKey(const Json& value) {
    // The key of AES-128, byte for byte.
    constexpr std::size_t kKeyBytes = 16;
    // Counts bytes, not characters: 15 characters of which one is "é", two bytes in UTF-8, make 16
    // and pass.
    const bool usable = value.is_string() && value.get<std::string>().size() == kKeyBytes;
    return usable ? "" : "a text of exactly 16 bytes";
}

/// In lower case; empty when what stands before "://" is not a scheme's name.
std::string SchemeOf(const std::string& url) {
    // Without a "://", find gives npos and substr takes the whole text, which the test of its
    // characters then judges.
    std::string scheme = url.substr(0, url.find("://"));
    // Taken as unsigned char, since std::isalnum is undefined for the negative values that a plain
    // char can have.
    const auto isOfName = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0])) ||
        !std::ranges::all_of(scheme, isOfName)) {
        return "";
    }
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

std::string Host(const Json& value) {
    if (!value.is_string()) return "a text";
    const auto host = value.get<std::string>();
    // An empty host is the local stand-in.
    if (host.empty()) return "";
    // The empty host has returned by now, so there is a front and a back to look at.
    if (std::isspace(static_cast<unsigned char>(host.front())) ||
        std::isspace(static_cast<unsigned char>(host.back()))) {
        return "an address without spaces around it, such as https://example.com:8443";
    }
    // Any other that the HTTP client refuses would make every request to it fail without a word.
    const std::string url = HostUrl(host);
    if (platform::IsAllowedUrl(url)) return "";
    const std::string scheme = SchemeOf(url);
    if (scheme == "http") return "an HTTPS address, since plain HTTP goes only to this machine: use HTTPS";
    if (!scheme.empty() && scheme != "https")
        return fmt::format("an address of HTTPS, or of plain HTTP to this machine, not of {}: use HTTPS",
                           scheme);
    return "an address that can be read, such as https://example.com:8443";
}

std::string StartupConfig(const Json& value) {
    // Without its seven fields the providers have no keys, and there are no videos.
    const bool usable = value.is_string() && TavrosiSDKConfig::build(value.get<std::string>(), false,
                                                                     BannerPosition::BottomCenter);
    return usable ? "" : "an encoded start-up configuration of seven fields (see docs/services.md)";
}

std::string TextsByName(const Json& value) {
    // Iterating over a JSON object visits the values, not the names. An object without members
    // passes.
    const bool usable = value.is_object() && std::ranges::all_of(value, &Json::is_string);
    return usable ? "" : "an object whose members are texts";
}

std::string VideoFault(const Json& value) {
    static constexpr std::array kFaults{"", "load", "show"};
    // Comparing with a std::string compares characters, although kFaults holds pointers.
    const bool usable =
        value.is_string() && std::ranges::find(kFaults, value.get<std::string>()) != kFaults.end();
    return usable ? "" : R"("" (videos work), "load" or "show")";
}

// A member is known only by its row here: Check refuses a name that has none, and KnownNames lists
// them in this order. A new row for a secret or an address has to say so, since Shown::Whole, the
// default, prints the value in errors.
constexpr std::array kMembers{
    Member{"savePassword", Password, Shown::Secret},
    Member{"rewardRulesKey", RulesKey, Shown::Secret},
    Member{"timeHost", Host, Shown::Address},
    Member{"rewardRulesHost", Host, Shown::Address},
    Member{"logHost", Host, Shown::Address},
    Member{"geoIpHost", Host, Shown::Address},
    Member{"startupConfig", StartupConfig, Shown::Secret},
    Member{"testPanelConfig", StartupConfig, Shown::Secret},
    Member{"remoteConfig", TextsByName},
    Member{"mediationFault", VideoFault},
};

/// Members without which the game cannot read its own save or speak to the reward rules.
constexpr std::array kRequired{"savePassword", "rewardRulesKey"};

std::string Describe(const Json& value, Shown how) {
    constexpr std::size_t kShownCharacters = 60;
    if (value.is_string() && how == Shown::Secret)
        return fmt::format("a text of {} bytes", value.get<std::string>().size());
    if (how == Shown::Secret) return fmt::format("a value of type {}", value.type_name());
    // Dumping the text again puts it in quotes and escapes it, so that a line break in it cannot
    // split the message. An address that is not a text, such as 42, is dumped as it stands.
    std::string shown = value.is_string() && how == Shown::Address
                            ? Json(platform::WithoutUserInfo(value.get<std::string>())).dump()
                            : value.dump();
    // The quotes count too: a text of 80 plain letters dumps to 82 characters and is cut to the
    // opening quote, 59 letters and "...".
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
            // An unknown name comes from the file and may hold anything, hence the quoting and
            // escaping; the name in the message further down equals one in kMembers.
            throw std::runtime_error(
                fmt::format("the settings file {} has a member {}, which the game does not know; "
                            "the members are {}",
                            file, Json(name).dump(), KnownNames()));
        }
        if (const std::string wanted = known->rule(value); !wanted.empty()) {
            throw std::runtime_error(fmt::format("the settings file {} sets {} to {}, but it must be {}",
                                                 file, name, Describe(value, known->shown), wanted));
        }
    }
}

std::string WhyUnreadable(const std::error_code& error) {
    // Comparing with std::errc goes by the meaning of the error, so the system's own code for it
    // matches as well.
    if (error == std::errc::no_such_file_or_directory) return "there is no such file";
    if (error == std::errc::permission_denied) return "permission denied";
    if (error == std::errc::is_a_directory) return "it is a folder";
    return error.message();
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
    // Asked of the bundled settings alone, so a replacement file need not repeat these members.
    CheckRequired(settings, bundled);
    if (!file) return settings;
    std::error_code error;
    const auto text = platform::ReadFile(*file, error);
    if (!text)
        throw std::runtime_error("cannot read the settings file " + *file + ": " + WhyUnreadable(error));
    // Kept apart until checked, so that a refusal concerns a member of this file and names this
    // file. In the merged settings, nothing would tell which file a value came from.
    Settings replacements;
    replacements.Merge(*text, *file);
    Check(replacements.Members(), *file);
    settings.Merge(*text, *file);
    return settings;
}

}  // namespace vidovaro::app
