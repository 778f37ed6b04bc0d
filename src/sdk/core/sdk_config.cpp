/*
 * Turns one encoded setting into the SDK's configuration. FromSetting reads the setting and calls
 * build, which decodes the text, splits it at '#' and fills the fields in order; a failure at any
 * step ends in a configuration with empty texts.
 */
#include "sdk/core/sdk_config.h"

#include "engine/core/settings.h"
#include "engine/text/utf8.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "sdk/core/text_fields.h"

namespace vidovaro {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;

// The order is that of the fields in the encoded text, so moving an entry puts texts into the
// wrong members.
constexpr std::string TavrosiSDKConfig::*kFields[] = {
    &TavrosiSDKConfig::gameName,
    &TavrosiSDKConfig::attributionAppKey,
    &TavrosiSDKConfig::mediationKey,
    &TavrosiSDKConfig::rewardPlacementId,
    &TavrosiSDKConfig::interstitialPlacementId,
    &TavrosiSDKConfig::bannePlacementId,
    &TavrosiSDKConfig::appopenPlacementId,
};

// After Base64, "2ab" gives "cd": the '2' stands for a shift of 2 and is itself dropped. An empty
// text has no first character to read and gives nothing.
std::optional<std::string> Decode(std::string_view encoded) {
    const std::u32string shifted = DecodeUtf8(platform::Base64Decode(encoded).value_or(""));
    if (shifted.empty()) return std::nullopt;

    std::string text;
    for (const char32_t character : shifted.substr(1)) {
        // A shift down wraps round, and so ends above the last character if it goes too far.
        const char32_t plain = character + shifted.front() - U'0';
        if (plain > kLastCharacter) return std::nullopt;
        AppendCharacter(text, plain);
    }
    return text;
}

}  // namespace

std::optional<TavrosiSDKConfig> TavrosiSDKConfig::build(std::string_view encoded, bool debug,
                                                        BannerPosition pos) {
    const std::string text = Decode(encoded).value_or("");
    const std::vector<std::string_view> pieces = SplitFields(text, '#');
    // Text that could not be decoded arrives here empty and fails this test. Fields after the
    // seventh are ignored.
    if (pieces.size() < std::size(kFields)) return std::nullopt;

    TavrosiSDKConfig config{.debug = debug, .pos = pos};
    for (std::size_t i = 0; i < std::size(kFields); ++i) config.*kFields[i] = pieces[i];
    return config;
}

TavrosiSDKConfig TavrosiSDKConfig::FromSetting(const std::string& name, bool debug) {
    if (auto config = build(Setting(name), debug, BannerPosition::BottomCenter)) return *std::move(config);
    platform::ReportError("The setting \"" + name + "\" cannot be decoded, so there will be no videos.");
    return {.debug = debug};
}

}  // namespace vidovaro
