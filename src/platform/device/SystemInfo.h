#pragma once
// What the device says about itself. Headless runs report the build's desktop; the window or a
// test may set other values (the support mail quotes them).
#include <string>

namespace platform::SystemInfo {
const std::string& deviceModel();
const std::string& operatingSystem();
void SetDeviceModel(std::string model);
void SetOperatingSystem(std::string os);
}  // namespace platform::SystemInfo
