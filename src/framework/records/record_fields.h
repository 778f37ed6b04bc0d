#pragma once

// For source files only: the JSON library is slow to compile.
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace vidovaro::RecordFields {

/// A number beyond the range of an int or an enumeration stops at its end.
template <class T>
void Read(const nlohmann::ordered_json& json, T& field) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        field = static_cast<T>(Saturate(json.get<double>()));
    } else {
        json.get_to(field);
    }
}

template <class T>
void Read(const nlohmann::ordered_json& json, std::vector<T>& list) {
    list.clear();
    for (const auto& element : json.get_ref<const nlohmann::ordered_json::array_t&>()) {
        Read(element, list.emplace_back());
    }
}

template <class T>
void ReadMember(const nlohmann::ordered_json& record, const char* name, T& field) {
    const auto& members = record.get_ref<const nlohmann::ordered_json::object_t&>();
    if (const auto member = members.find(name); member != members.end()) Read(member->second, field);
}

}  // namespace vidovaro::RecordFields

#define VIDOVARO_READ_FIELD(name) ::vidovaro::RecordFields::ReadMember(json, #name, record.name);

/// Defines the JSON form of a plain record as its fields under their own names. A field that is missing
/// keeps its default; one of the wrong type makes the record unreadable. Use it in the record's namespace.
#define VIDOVARO_RECORD_FIELDS(Type, ...)                                                       \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    inline void from_json(const nlohmann::ordered_json& json, Type& record) {                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VIDOVARO_READ_FIELD, __VA_ARGS__))             \
    }
