#pragma once
// What a phone gets from outside SDKs comes from local back ends here: the simulated ad network,
// the local purchase store, game services and analytics, each driven by the runner's frames and
// keeping its files beside the player's preferences. Then the keep-alive services are made. A run
// that opens the start-up scenes leaves their start to the start-up loader, in its order; a run
// that opens another scene (a stage) has them started here at once, in the same order:
// analytics, store, player record, game services, language.
#include <string>

namespace platform {
class Runner;
}

namespace app {
// firstScene: the scene the run loads first.
void InstallLocalServices(platform::Runner& runner, const std::string& firstScene);
}  // namespace app
