#pragma once
// Forwarders to the engine's debug log.
#include <string>

class DebugX {
public:
    DebugX() = delete;
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
};
