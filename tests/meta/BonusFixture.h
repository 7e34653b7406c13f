#pragma once
// The world map's bonuses on their own: the popup hub with the bonus templates, a player record,
// an ad manager on the local simulated ad network, and a calendar clock the test sets.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/templates/BonusTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "platform/device/Application.h"
#include "platform/device/Calendar.h"
#include "platform/device/Screen.h"
#include "platform/random/Random.h"
#include "platform/ui/Controls.h"
#include "services/AdsFixture.h"
#include "services/ShopManager.h"

namespace bonus_testing {

using platform::CivilDate;
using platform::GameObject;
namespace Calendar = platform::Calendar;

inline constexpr CivilDate kDay{2026, 3, 10};

class BonusTest : public ads_testing::AdsTest {
protected:
    BonusTest() {
        platform::Screen::SetSize(1080, 1920);
        platform::Random::InitState(7);
        platform::Application::SetInternetReachability(platform::NetworkReachability::ViaLocalArea);
        Calendar::SetClock([this] { return clock; });
        SetNow(kDay);
        templates::RegisterPopupTemplates(engine);
        templates::RegisterBonusTemplates(engine);
        hub = templates::BuildPopupHub();
        templates::FillBonusPopupList(*PopupList::GetInstance());
    }
    ~BonusTest() override {
        Calendar::SetClock(nullptr);
        ShopManager::Instance()->Destroy();
    }

    void SetNow(CivilDate day, int hour = 10, int minute = 0, int second = 0) {
        clock = Calendar::InstantOf({day, hour, minute, second});
    }
    void SetDay(long daysFromFirst, int hour = 10) { SetNow(Calendar::AddDays(kDay, daysFromFirst), hour); }
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    // Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        return runner.RunUntil(done, maxFrames);
    }

    // A button of an open popup (or anything) by its object's name, clicked as the pointer would.
    static void Click(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        platform::Button* button = object->GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }
    static bool IsOpen(const std::string& templateName) { return GameObject::Find(templateName) != nullptr; }
    static bool IsShown(const std::string& name) {
        const GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }

    std::time_t clock = 0;
    PopupManager* hub = nullptr;
};

}  // namespace bonus_testing
