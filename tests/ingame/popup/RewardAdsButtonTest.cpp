// The rewarded-ad button's coin grant and its visibility.
#include <gtest/gtest.h>

#include "app/templates/PopupTemplates.h"
#include "ingame/popup/GetCoinPopup.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/RewardAdsButton.h"
#include "platform/PrefsTestSupport.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "services/PlayerData.h"

namespace {

class RewardAdsButtonTest : public ::testing::Test {
protected:
    RewardAdsButtonTest() {
        platform::Log::SetQuiet(true);
        templates::RegisterPopupTemplates(engine);
        hub = templates::BuildPopupHub();
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
    }
    ~RewardAdsButtonTest() override {
        platform::Application::SetInternetReachability(platform::NetworkReachability::ViaLocalArea);
        platform::Log::SetQuiet(false);
    }
    RewardAdsButton* Button() {
        auto* button = platform::GameObject::Create("Ads", &hub->gameObject())->AddComponent<RewardAdsButton>();
        runner.RunFrame();
        return button;
    }

    platform::testing::ScopedPrefs prefs;
    platform::Engine engine;
    platform::Runner runner{engine};
    PopupManager* hub = nullptr;
    PlayerData* player = nullptr;
};

// A coin button with the defaults grants 100 coins, stored at once, with the "Normal" flight, and
// hides; a flight number past the list still grants, without a flight.
TEST_F(RewardAdsButtonTest, ACoinButtonGrantsItsCoinsAndHides) {
    RewardAdsButton* button = Button();
    button->GetReward();
    EXPECT_EQ(player->Gold(), 100);
    EXPECT_EQ(PlayerData::LoadGameInt("Gold", 0), 100);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_NE(platform::FindObjectOfType<GetCoinPopup>(), nullptr);
    runner.RunFrames(240);
    EXPECT_EQ(platform::FindObjectOfType<GetCoinPopup>(), nullptr) << "the coin flight never ended";

    RewardAdsButton::GrantCoins(50, 7);
    runner.RunFrame();
    EXPECT_EQ(player->Gold(), 150);
    EXPECT_EQ(platform::FindObjectOfType<GetCoinPopup>(), nullptr);
}

// Started offline, a button stays hidden for its whole life, even once the network is back.
TEST_F(RewardAdsButtonTest, AButtonStartedOfflineNeverShows) {
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    RewardAdsButton* button = Button();
    EXPECT_FALSE(button->gameObject().activeSelf());
    platform::Application::SetInternetReachability(platform::NetworkReachability::ViaLocalArea);
    button->SetActiveMode(true);
    runner.RunFrame();
    EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace
