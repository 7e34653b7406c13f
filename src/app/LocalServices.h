#pragma once
// What a phone gets from outside SDKs comes from local back ends here: the simulated ad network,
// the local purchase store, game services and analytics, each driven by the runner's frames and
// keeping its files beside the player's preferences. Then the keep-alive services are made and
// started in the start-up loader's order: analytics, store, player record, game services,
// language, ads.
namespace platform {
class Runner;
}

namespace app {
void InstallLocalServices(platform::Runner& runner);
}  // namespace app
