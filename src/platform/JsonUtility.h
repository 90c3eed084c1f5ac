#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Records keep their members in declaration order, as the stored formats require.
using Json = nlohmann::ordered_json;

// Compact JSON text of a record that has to_json for Json. Strings that are not valid UTF-8 are
// written with U+FFFD in place of the bad bytes rather than failing.
template <class T>
std::string ToJson(const T& record) {
    Json j = record;
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

[[noreturn]] inline void Mismatch(const Json& j, const char* expected) {
    throw nlohmann::json::type_error::create(
        302, std::string("type must be ") + expected + ", but is " + j.type_name(), nullptr);
}

template <class Integer>
Integer ReadInteger(const Json& j) {
    if (!j.is_number_integer()) {
        Mismatch(j, "an integer");
    }
    if (j.is_number_unsigned()) {
        std::uint64_t value = j.get<std::uint64_t>();
        if (!std::in_range<Integer>(value)) {
            Mismatch(j, "an integer in range");
        }
        return static_cast<Integer>(value);
    }
    std::int64_t value = j.get<std::int64_t>();
    if (!std::in_range<Integer>(value)) {
        Mismatch(j, "an integer in range");
    }
    return static_cast<Integer>(value);
}

// Reads a member strictly: a stored int never comes from a fraction, a bool or a string, and
// one out of its type's range is refused instead of wrapping.
template <class T>
void ReadValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            Mismatch(j, "boolean");
        }
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            Mismatch(j, "number");
        }
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            Mismatch(j, "string");
        }
        out = j.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            Mismatch(j, "array");
        }
        T items;
        items.reserve(j.size());
        for (const Json& element : j) {
            typename T::value_type item{};
            ReadValue(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array() || j.size() != std::tuple_size_v<T>) {
            Mismatch(j, "array of fixed length");
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            ReadValue(j[i], out[i]);
        }
    } else {
        j.get_to(out);
    }
}

template <class T>
void ReadMember(const Json& j, const char* name, T& out, const T& fallback) {
    auto it = j.find(name);
    if (it == j.end()) {
        out = fallback;
    } else {
        ReadValue(*it, out);
    }
}

inline void RequireObject(const Json& j) {
    if (!j.is_object()) {
        Mismatch(j, "object");
    }
}

}  // namespace json_detail

// The record of a JSON text, or no record when the text does not parse or does not fit.
// Members missing from the text keep the record's defaults.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        Json j = Json::parse(text);
        T record{};
        json_detail::ReadValue(j, record);
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace platform

#define SOLITAIRE_JSON_FROM_MEMBER(member)                                                \
    ::platform::json_detail::ReadMember(nlohmann_json_j, #member, nlohmann_json_t.member, \
                                        nlohmann_json_default_obj.member);

// Declares to_json / from_json for a record, members in the order given; missing members keep
// their defaults on reading, and a member of the wrong type or range makes the record unreadable.
// Use at namespace scope of the record.
#define SOLITAIRE_JSON_RECORD(Type, ...)                                                    \
    inline void to_json(::platform::Json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))            \
    }                                                                                       \
    inline void from_json(const ::platform::Json& nlohmann_json_j, Type& nlohmann_json_t) { \
        ::platform::json_detail::RequireObject(nlohmann_json_j);                            \
        const Type nlohmann_json_default_obj{};                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SOLITAIRE_JSON_FROM_MEMBER, __VA_ARGS__))  \
    }
