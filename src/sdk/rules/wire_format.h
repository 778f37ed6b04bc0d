#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/json_text.h"
#include "sdk/rules/init_info.h"
#include "sdk/rules/rules_config.h"

/// The JSON of the reward-rules service's requests and replies, before wrapping; see docs/services.md.
/// These are pure functions, and the readers take any bytes.
namespace vidovaro::RulesWireFormat {

inline constexpr const char* kConfigPath = "/config";
inline constexpr const char* kSubmitPath = "/submitV2_1";
inline constexpr const char* kTimePath = "/timestamp";

/// The message of the failure that stands for a reply that cannot be read.
inline constexpr const char* kUnreadableReply = "the reply cannot be read";

struct ReviewReply {
    bool isSuccess = false;
    std::string reviewId;        ///< Of an accepted request.
    std::int64_t timestamp = 0;  ///< Of an accepted request.
    std::string msg;             ///< Of a refused one.
};

std::string ConfigRequest(const InitInfo& info);
std::optional<TavrosiSDKMoreConfig> ParseConfigReply(std::string_view text);

std::string ReviewRequest(const InitInfo& info, const TavrosiSDKMoreItem& item, double balance,
                          const TextMap& achievement);
std::optional<ReviewReply> ParseReviewReply(std::string_view text);

/// Whole seconds since 1970, up to the year 9999.
std::optional<std::int64_t> ParseTimestampReply(std::string_view text);

}  // namespace vidovaro::RulesWireFormat
