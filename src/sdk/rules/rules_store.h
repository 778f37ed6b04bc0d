#pragma once

#include <string>
#include <string_view>

#include "sdk/core/json_text.h"

/// The reward-rules SDK's part of the preferences store. Names get the prefix, and every key written is
/// listed, with its type, in an index. Like all preferences, writes are saved when the frame ends.
namespace vidovaro::TavrosiSDKMoreStore {

inline constexpr std::string_view keyPrefix = "DATAUPLOADMore_";
inline constexpr std::string_view ALL_KEYS = "DATAUPLOADMore_all_keys";

std::string GetString(std::string_view name, std::string_view fallback = {});
void SetString(std::string_view name, std::string_view text);

int GetInt(std::string_view name, int fallback = 0);
void SetInt(std::string_view name, int value);
/// Saturates.
void AddInt(std::string_view name, int amount);

/// Doubles are stored as text. One that is not a finite number reads as absent and is never written.
double GetDouble(std::string_view name, double fallback = 0);
void SetDouble(std::string_view name, double value);
void AddDouble(std::string_view name, double amount);

/// Every indexed value as text, by its full key, in the order the keys were first written.
TextMap GetAll();

}  // namespace vidovaro::TavrosiSDKMoreStore
