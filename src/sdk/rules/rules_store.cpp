/*
 * Keeps a prefixed set of typed values in the preferences, together with an index of what was
 * written. Each write goes through RecordKey, which lists the full key and its type code before
 * the value is stored. GetAll walks that index and lets ValueText pick the getter that fits the
 * code. The single-value getters go straight to the key and never look at the index.
 */
#include "sdk/rules/rules_store.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "sdk/core/text_fields.h"
#include "sdk/rules/rules_base.h"

namespace vidovaro::TavrosiSDKMoreStore {
namespace {

// The numbers are saved in the index, so changing one would make entries already stored read back
// with the wrong getter.
enum class TypeCode { Int = 1, Text = 2, Float = 3, Double = 4 };

std::string FullKey(std::string_view name) {
    return std::string(keyPrefix).append(name);
}

/// Lists the name's full key in the index, and returns it.
std::string RecordKey(std::string_view name, TypeCode code) {
    std::string key = FullKey(name);
    // Setting an int named "coins" gives the entry "DATAUPLOADMore_coins#1,". A name written under
    // two types gets two entries.
    const std::string entry = Format("{0}#{1},", key, static_cast<int>(code));
    const std::string index = Prefs::GetString(ALL_KEYS);
    if (index.find(entry) == std::string::npos) Prefs::SetString(ALL_KEYS, index + entry);
    return key;
}

std::optional<std::string> ValueText(std::string_view key, std::string_view code) {
    // A code that does not parse becomes 0, which matches no case, so GetAll leaves the entry out.
    switch (static_cast<TypeCode>(ParseWholeNumber(code).value_or(0))) {
        case TypeCode::Int: return std::to_string(Prefs::GetInt(key));
        case TypeCode::Text: return Prefs::GetString(key);
        case TypeCode::Float: return TavrosiSDKMoreBase::FloatToStirng(Prefs::GetFloat(key));
        case TypeCode::Double: return Prefs::GetString(key, "0");
    }
    return std::nullopt;
}

}  // namespace

std::string GetString(std::string_view name, std::string_view fallback) {
    return Prefs::GetString(FullKey(name), fallback);
}

void SetString(std::string_view name, std::string_view text) {
    Prefs::SetString(RecordKey(name, TypeCode::Text), text);
}

int GetInt(std::string_view name, int fallback) {
    return Prefs::GetInt(FullKey(name), fallback);
}

void SetInt(std::string_view name, int value) {
    Prefs::SetInt(RecordKey(name, TypeCode::Int), value);
}

void AddInt(std::string_view name, int amount) {
    SetInt(name, SaturatingAdd(GetInt(name), amount));
}

double GetDouble(std::string_view name, double fallback) {
    return TavrosiSDKMoreBase::ParseDouble(GetString(name)).value_or(fallback);
}

void SetDouble(std::string_view name, double value) {
    // Returning before RecordKey leaves both the index and the earlier value as they were.
    if (!std::isfinite(value)) return;
    Prefs::SetString(RecordKey(name, TypeCode::Double), TavrosiSDKMoreBase::DoubleToStirng(value));
}

void AddDouble(std::string_view name, double amount) {
    // A sum that overflows to infinity is dropped by SetDouble, so the earlier value stays.
    SetDouble(name, GetDouble(name) + amount);
}

TextMap GetAll() {
    // The fields split below are views into this string, so it must live until the loop ends.
    const std::string index = Prefs::GetString(ALL_KEYS);
    TextMap values;
    for (const std::string_view entry : SplitFields(index, ',')) {
        const std::vector<std::string_view> parts = SplitFields(entry, '#');
        // These values leave the device, so a damaged index must not name another part of the store.
        if (parts.size() != 2 || !parts[0].starts_with(keyPrefix)) continue;
        if (auto text = ValueText(parts[0], parts[1])) values.emplace_back(parts[0], *std::move(text));
    }
    return values;
}

}  // namespace vidovaro::TavrosiSDKMoreStore
