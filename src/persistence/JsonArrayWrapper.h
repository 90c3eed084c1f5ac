#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/JsonUtility.h"

// Stores a bare array as {"private_ad":[...]}, the member name being part of the stored format: the
// statistics' six values per mode and the saved game's pile snapshot ("DataInMatch").
template <typename T>
struct JsonArrayWrapper {
    std::vector<T> private_ad;

    // Compact JSON text, no white space.
    static std::string ToJson(const std::vector<T>& array) {
        platform::Json json;
        json["private_ad"] = array;
        return json.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
    }

    // The array of the "private_ad" member; none for malformed text, a missing member or a wrong element.
    static std::optional<std::vector<T>> FromJson(const std::string& text) {
        const platform::Json json = platform::Json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            return std::nullopt;
        }
        const auto member = json.find("private_ad");
        if (member == json.end() || !member->is_array()) {
            return std::nullopt;
        }
        try {
            return member->template get<std::vector<T>>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};
