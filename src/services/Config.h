#pragma once
// Identifiers of the second ad network: the application, then one ad unit per placement. The
// values belong to the publisher's account; these are placeholders of the network's form
// (publisher prefix and account, then "~" or "/" and ten digits).
#include <string>

class Config {
public:
    Config() = delete;

    static inline std::string AppId = "pub-test-000000000000000000~0000000000";

    // Rewarded
    static inline std::string RewardShop = "pub-test-000000000000000000/0000000001";
    static inline std::string RewardResult = "pub-test-000000000000000000/0000000002";
    static inline std::string RewardMain = "pub-test-000000000000000000/0000000003";
    static inline std::string RewardRoulette = "pub-test-000000000000000000/0000000004";
    static inline std::string RewardPlayMove = "pub-test-000000000000000000/0000000005";
    static inline std::string RewardPlayItem = "pub-test-000000000000000000/0000000006";
    static inline std::string RewardContinue = "pub-test-000000000000000000/0000000007";

    // Full-screen
    static inline std::string InterstitialStage = "pub-test-000000000000000000/0000000008";
    static inline std::string InterstitialPlayToStage = "pub-test-000000000000000000/0000000009";
    static inline std::string InterstitialContinue = "pub-test-000000000000000000/0000000010";

    // Banners
    static inline std::string BannerPlay = "pub-test-000000000000000000/0000000011";
    static inline std::string BannerEnd = "pub-test-000000000000000000/0000000012";
};
