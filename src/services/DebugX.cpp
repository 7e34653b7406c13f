/*
 * Passes each message unchanged to the platform log, as info or error.
 */
#include "services/DebugX.h"

#include "platform/log/Log.h"

void DebugX::Log(const std::string& message) { platform::Log::Info(message); }
void DebugX::LogError(const std::string& message) { platform::Log::Error(message); }
