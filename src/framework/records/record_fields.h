#pragma once

// For source files only: the JSON library is slow to compile.
#include <nlohmann/json.hpp>

/// Defines the JSON form of a plain record as its fields under their own names. A field that is missing
/// keeps its default; one of the wrong type makes the record unreadable. Use it in the record's namespace.
#define VIDOVARO_RECORD_FIELDS(Type, ...)                                                         \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                  \
    }                                                                                             \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        const Type nlohmann_json_default_obj{};                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))   \
    }
