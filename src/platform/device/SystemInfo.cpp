/*
 * Holds the device model and system name as two process-wide texts that the setters replace. The
 * system name starts as the platform the program was built for, not one asked of the running
 * device.
 */
#include "platform/device/SystemInfo.h"

#include <utility>

namespace platform::SystemInfo {
namespace {
#if defined(__linux__)
constexpr const char* kBuildOs = "Linux";
#elif defined(_WIN32)
constexpr const char* kBuildOs = "Windows";
#elif defined(__APPLE__)
constexpr const char* kBuildOs = "macOS";
#else
constexpr const char* kBuildOs = "Unknown";
#endif

std::string& model() {
    static std::string value = "Desktop";
    return value;
}
std::string& os() {
    static std::string value = kBuildOs;
    return value;
}
}  // namespace

// Refers to the stored text itself, so a later setter call changes it for whoever kept the
// reference.
const std::string& deviceModel() { return model(); }
const std::string& operatingSystem() { return os(); }
void SetDeviceModel(std::string value) { model() = std::move(value); }
void SetOperatingSystem(std::string value) { os() = std::move(value); }
}  // namespace platform::SystemInfo
