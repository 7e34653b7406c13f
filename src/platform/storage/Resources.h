#pragma once
// Text resources by path (without extension) under the data folder, and JSON records whose public
// fields are the keys:
//
//   struct MissionKind { int id = 0; int color = 0; int count = 0; };
//   FB_JSON_RECORD(MissionKind, id, color, count)
//
// Reading keeps defaults for missing keys and ignores unknown keys; a key of the wrong type, an
// integer out of its field's range or with a fraction, and a boolean for a number are a JsonError
// that names the file and the key. Writing is compact and keeps the field order.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Resources {
// The folder resources are read from. Default: $FIZZLE_DATA, else the build's data folder.
void SetDataRoot(const std::string& path);
const std::string& DataRoot();
// Reads "<root>/<path>.json" or "<root>/<path>.txt" or "<root>/<path>"; empty when missing.
std::optional<std::string> LoadText(const std::string& path);
}  // namespace Resources

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

std::string KindOf(const Json& value);

// Reads one value into a field of type T. Numbers are read strictly, as the level reader does: an
// integer must be whole and fit its field, and a boolean is no number (nor a number a boolean).
template <class T>
void ReadValue(const Json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw JsonError("expected a boolean, got " + KindOf(v));
        out = v.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!v.is_number_integer()) throw JsonError("expected an integer, got " + KindOf(v));
        bool fits = v.is_number_unsigned()
                        ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                        : std::in_range<T>(v.get<std::int64_t>());
        if (!fits) throw JsonError("the value " + v.dump() + " does not fit the field");
        out = v.is_number_unsigned() ? static_cast<T>(v.get<std::uint64_t>()) : static_cast<T>(v.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) throw JsonError("expected a number, got " + KindOf(v));
        const double d = v.get<double>();
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
            throw JsonError("the value " + v.dump() + " does not fit the field");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) throw JsonError("expected a string, got " + KindOf(v));
        out = v.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) throw JsonError("expected an array, got " + KindOf(v));
        T entries;
        entries.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            typename T::value_type entry{};
            try {
                ReadValue(v[i], entry);
            } catch (const JsonError& ex) {
                throw JsonError("entry " + std::to_string(i) + ": " + ex.what());
            }
            entries.push_back(std::move(entry));
        }
        out = std::move(entries);
    } else {
        from_json(v, out);  // a nested record (FB_JSON_RECORD)
    }
}

// Reads one field; a present key of the wrong type throws with the key's name.
template <class T>
void ReadField(const Json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        ReadValue(*it, field);
    } catch (const JsonError& ex) {  // from a nested record: the path names both keys
        throw JsonError(std::string("key '") + key + "': " + ex.what());
    }
}
}  // namespace json_detail

// Parses text into a record; errors name the source (a file name) and the key.
template <class T>
T ParseJsonRecord(const std::string& text, const std::string& source) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const nlohmann::json::exception& ex) {
        throw JsonError(source + ": not valid JSON: " + ex.what());
    }
    if (!j.is_object()) throw JsonError(source + ": expected a JSON object");
    T record{};
    try {
        from_json(j, record);
    } catch (const JsonError& ex) {
        throw JsonError(source + ": " + ex.what());
    }
    return record;
}

template <class T>
std::string WriteJsonRecord(const T& record) {
    Json j;
    to_json(j, record);
    return j.dump();
}

}  // namespace platform

#define FB_JSON_READ_ONE(field) ::platform::json_detail::ReadField(j, #field, r.field);
#define FB_JSON_WRITE_ONE(field) j[#field] = r.field;

// Declares from_json/to_json for a record from its field list, in field order.
#define FB_JSON_RECORD(Type, ...)                                                                        \
    inline void from_json(const ::platform::Json& j, Type& r) {                                          \
        if (!j.is_object()) throw ::platform::JsonError(std::string("expected an object for ") + #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FB_JSON_READ_ONE, __VA_ARGS__))                         \
    }                                                                                                    \
    inline void to_json(::platform::Json& j, const Type& r) {                                            \
        j = ::platform::Json::object();                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FB_JSON_WRITE_ONE, __VA_ARGS__))                        \
    }
