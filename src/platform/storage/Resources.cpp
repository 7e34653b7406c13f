/*
 * Reads text files below a data root that is settled on first use and can be replaced later, and
 * words the kind of a JSON value for error messages. LoadText joins the current root with the
 * requested name on each call, so a new root affects later loads only.
 */
#include "platform/storage/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

#ifndef FIZZLE_DEFAULT_DATA_DIR
#define FIZZLE_DEFAULT_DATA_DIR "data"
#endif

namespace platform::Resources {
namespace {
std::string& root() {
    // Runs once, on the first call; an unset and an empty FIZZLE_DATA both lead to the built-in
    // folder.
    static std::string r = [] {
        const char* env = std::getenv("FIZZLE_DATA");
        return std::string(env && *env ? env : FIZZLE_DEFAULT_DATA_DIR);
    }();
    return r;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // Inserting an empty file sets failbit on ss, which is not checked, so such a file gives an
    // empty string and not nullopt.
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

void SetDataRoot(const std::string& path) { root() = path; }
const std::string& DataRoot() { return root(); }

std::optional<std::string> LoadText(const std::string& path) {
    // Resource paths are relative names inside the data folder; anything that climbs out is refused.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        Log::Error("LoadText: '" + path + "' is not a path inside the data folder; refused");
        return std::nullopt;
    }
    // The first file that opens wins: with a.json and a.txt both present, "a" gives a.json.
    for (const char* ext : {".json", ".txt", ""})
        if (auto text = readFile(root() + "/" + path + ext)) return text;
    return std::nullopt;
}
}  // namespace platform::Resources

namespace platform::json_detail {
std::string KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        default:
            return "binary data";
    }
}
}  // namespace platform::json_detail
