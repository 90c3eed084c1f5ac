#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Records keep their members in declaration order, as the stored formats require.
using Json = nlohmann::ordered_json;

// Compact JSON text of a record that has to_json for Json.
template <class T>
std::string ToJson(const T& record) {
    Json j = record;
    return j.dump();
}

// The record of a JSON text, or no record when the text does not parse or does not fit.
// Members missing from the text keep the record's defaults.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        Json j = Json::parse(text);
        return j.get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace platform

// Declares to_json / from_json for a record, members in the order given; missing members keep
// their defaults on reading. Use at namespace scope of the record.
#define SOLITAIRE_JSON_RECORD(Type, ...)                                                              \
    inline void to_json(::platform::Json& nlohmann_json_j, const Type& nlohmann_json_t) {             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                      \
    }                                                                                                 \
    inline void from_json(const ::platform::Json& nlohmann_json_j, Type& nlohmann_json_t) {           \
        Type nlohmann_json_default_obj;                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))       \
    }
