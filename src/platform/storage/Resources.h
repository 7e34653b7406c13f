#pragma once
// Text resources by path (without extension) under the data folder, and JSON records whose public
// fields are the keys:
//
//   struct MissionKind { int id = 0; int color = 0; int count = 0; };
//   FB_JSON_RECORD(MissionKind, id, color, count)
//
// Reading keeps defaults for missing keys and ignores unknown keys; a key of the wrong type is a
// JsonError that names the file and the key. Writing is compact and keeps the field order.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
// The names of the files in "<root>/<folder>", read in one listing; nothing when the folder
// cannot be listed.
std::optional<std::vector<std::string>> ListFiles(const std::string& folder);
}  // namespace Resources

namespace json_detail {
// Reads one field; a present key of the wrong type throws with the key's name.
template <class T>
void ReadField(const Json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        it->get_to(field);
    } catch (const JsonError& ex) {  // from a nested record: the path names both keys
        throw JsonError(std::string("key '") + key + "': " + ex.what());
    } catch (const nlohmann::json::exception& ex) {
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
#define FB_JSON_RECORD(Type, ...)                                                                       \
    inline void from_json(const ::platform::Json& j, Type& r) {                                         \
        if (!j.is_object()) throw ::platform::JsonError(std::string("expected an object for ") + #Type); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FB_JSON_READ_ONE, __VA_ARGS__))                        \
    }                                                                                                   \
    inline void to_json(::platform::Json& j, const Type& r) {                                           \
        j = ::platform::Json::object();                                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FB_JSON_WRITE_ONE, __VA_ARGS__))                       \
    }
