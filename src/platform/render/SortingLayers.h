#pragma once
// The project's sorting layers, bottom first. Renderers name their layer; within a layer the
// sorting order decides. The table is set once at start-up, like a project setting.
#include <string>
#include <vector>

namespace platform::SortingLayers {

inline constexpr const char* kDefault = "Default";

// Replaces the table (bottom first). It starts as just "Default".
void Set(std::vector<std::string> names);
const std::vector<std::string>& Names();
// Position of a layer in the table, or -1 when the table has no such layer.
int IndexOf(const std::string& name);

}  // namespace platform::SortingLayers
