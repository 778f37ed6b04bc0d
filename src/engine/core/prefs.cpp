/*
 * Reads and writes typed preferences in the store that belongs to the current engine's platform,
 * keeping no state here. Ints are held as 64-bit integers and floats as doubles, while bools pass
 * through the int functions and dates through the string ones. A getter turns a value of a type it
 * does not accept into its fallback, or into nothing for a date.
 */
#include "engine/core/prefs.h"

#include <utility>

#include "engine/core/engine.h"
#include "platform/store.h"

namespace vidovaro::Prefs {
namespace {

platform::Store& TheStore() {
    return Engine::Current().GetPlatform().store;
}

template <class T>
std::optional<T> Read(std::string_view key) {
    auto value = TheStore().Get(key);
    // get_if yields null when the variant holds another type, so a mismatch ends like a missing
    // key.
    if (T* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
    return std::nullopt;
}

}  // namespace

bool Has(std::string_view key) {
    return TheStore().Get(key).has_value();
}

void Erase(std::string_view key) {
    TheStore().Erase(key);
}

void EraseAll() {
    for (const std::string& key : TheStore().Keys()) Erase(key);
}

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys = TheStore().Keys();
    std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

int GetInt(std::string_view key, int fallback) {
    const auto whole = Read<std::int64_t>(key);
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback, not a wrapped number.
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    if (const auto real = Read<double>(key)) {
        // The comparison is also false for NaN, so NaN, infinity and a double such as 1e39 all
        // give the fallback.
        return std::abs(*real) <= std::numeric_limits<float>::max() ? static_cast<float>(*real) : fallback;
    }
    // A key written by SetInt can be read as a float: 5 gives 5.0.
    const auto whole = Read<std::int64_t>(key);
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    auto text = Read<std::string>(key);
    return text ? std::move(*text) : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    // Any stored integer but 1 is false, even when the fallback is true.
    return GetInt(key, fallback ? 1 : 0) == 1;
}

std::optional<DateTime> GetDate(std::string_view key) {
    return ParseDateTime(GetString(key));
}

// Once a date is stored, later calls return it whatever `now` they pass.
DateTime GetOrStartDate(std::string_view key, DateTime now) {
    if (const auto stored = GetDate(key)) return *stored;
    SetDate(key, now);
    return now;
}

void SetInt(std::string_view key, int value) {
    TheStore().Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    TheStore().Set(key, double{value});
}

void SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, std::string(value));
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SetDate(std::string_view key, DateTime value) {
    SetString(key, ToText(value));
}

}  // namespace vidovaro::Prefs
