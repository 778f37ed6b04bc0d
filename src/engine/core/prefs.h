#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

/// The key-value preferences store. Reads come from memory and need no cache. All writes of one frame are
/// committed together when it ends. A value of the wrong type, out of range or not finite reads as absent.
namespace vidovaro::Prefs {

bool Has(std::string_view key);
void Erase(std::string_view key);
void EraseAll();
/// Every stored key that begins with `prefix`, sorted.
std::vector<std::string> KeysStartingWith(std::string_view prefix);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// Stored as the integer 1 or 0.
bool GetBool(std::string_view key, bool fallback = false);
/// Stored as date text, to the second.
std::optional<DateTime> GetDate(std::string_view key);
/// The stored date; when it is missing or unreadable, `now` is stored and returned.
DateTime GetOrStartDate(std::string_view key, DateTime now);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void SetDate(std::string_view key, DateTime value);

}  // namespace vidovaro::Prefs
