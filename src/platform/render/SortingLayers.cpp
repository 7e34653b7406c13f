/*
 * Keeps one process-wide list of layer names, where a name's index is its draw position.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace platform::SortingLayers {

namespace {
std::vector<std::string>& table() {
    // Built on the first call, so it exists whatever the order of static initialisation.
    static std::vector<std::string> names{kDefault};
    return names;
}
}  // namespace

void Set(std::vector<std::string> names) { table() = std::move(names); }
const std::vector<std::string>& Names() { return table(); }

int IndexOf(const std::string& name) {
    const auto& names = table();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace platform::SortingLayers
