/*
 * Gives the ad formats printable names and holds the one installed ad network, which Network reads
 * and SetNetwork swaps.
 */
#include "platform/sdk/ads/AdNetwork.h"

namespace platform::sdk {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "Unknown";
}

namespace Ads {
namespace {
// The function-local static is built on first use, so even code running during static
// initialization can install a network.
std::shared_ptr<IAdNetwork>& Installed() {
    static std::shared_ptr<IAdNetwork> network;
    return network;
}
}  // namespace

std::shared_ptr<IAdNetwork> Network() { return Installed(); }

std::shared_ptr<IAdNetwork> SetNetwork(std::shared_ptr<IAdNetwork> network) {
    return std::exchange(Installed(), std::move(network));
}
}  // namespace Ads

}  // namespace platform::sdk
