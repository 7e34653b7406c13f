/*
 * Builds the popups of a running or lost stage, together with the animator controllers that drive
 * several of them. A builder adds the popup component to the root, creates the child objects and
 * stores them in the component's fields, often as lists whose index stands for a mission or a
 * booster. In the animated popups the clips scale the child named "Panel" and raise events by
 * name; the closing event DestroyPopup comes last. Buttons call the popup or an advertisement
 * component directly. Registration and the popup table use the same template names.
 */
#include "app/templates/StagePopupTemplates.h"

#include <array>
#include <string>

#include "app/templates/PopupParts.h"
#include "ingame/popup/PopupClipRelay.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StageEndPopups.h"
#include "ingame/popup/StagePopups.h"
#include "platform/ui/RectTransform.h"

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;
using platform::KeyScale;
using platform::Vector2;

namespace templates {

namespace {

// MissionRow spaces its slots for this number; another count needs a new start and step there to
// stay centred.
constexpr int kMissionSlots = 4;
// The position is the booster index: icon i becomes entry i of _itemList in both booster popups.
constexpr const char* kBoosterIcons[] = {"Item_Hammer_Button", "Item_Cross_Button", "Item_Bomb_Button",
                                         "Item_Color_Button"};
constexpr platform::Color kPriceColour{1.f, 0.85f, 0.35f, 1.f};

// Shows the text as given, for numbers and for texts that a popup fills in later; wording for the
// player goes through TermLabel.
platform::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                      const std::string& text, int fontSize) {
    return ui::AddText(*ui::Rect(name, parent, anchor, offset, size), text, fontSize);
}

// Takes a localisation term such as "OutOfMoves", not the wording itself.
platform::Text* TermLabel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                          const std::string& term, int fontSize) {
    return ui::AddTermText(*ui::Rect(name, parent, anchor, offset, size), term, fontSize);
}

// A button of a popup bound to one of its operations, with the button sound.
template <class T>
platform::Button* Action(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                         const std::string& term, T* popup, void (T::*operation)(), int fontSize = 44) {
    // The button is made without a target, and the operation is bound in the next step.
    platform::Button* button = parts::LabelButton(parent, name, anchor, offset, size, term, nullptr, nullptr, fontSize);
    // The popup is passed twice: first as the object the operation is called on, and last for the
    // button sound.
    parts::OnClick<T>(button, popup, operation, popup);
    return button;
}

// The coin counter at the top of a panel.
UserGold* CoinCounter(GameObject* panel, Vector2 offset) {
    // The offset is from the top centre of the panel. The returned component has to be stored in
    // the popup's Gold field by the caller.
    GameObject* counter = ui::Rect("Gold", panel, {0.5f, 1.f}, offset, {340.f, 84.f});
    ui::AddImage(*counter, "Gold_Frame");
    ui::AddImage(*ui::Rect("Coin", counter, {0.f, 0.5f}, {42.f, 0.f}, {64.f, 64.f}), "Coin");
    auto* gold = counter->AddComponent<UserGold>();
    gold->UserGoldText = Label(counter, "Text", {0.5f, 0.5f}, {28.f, 0.f}, {250.f, 76.f}, "0", 46);
    return gold;
}

// A row of mission slots: picture, count, check mark.
struct MissionSlots {
    // Three parallel lists: entry i of each belongs to slot i. They are separate so that a popup
    // can move them straight into its own fields.
    std::vector<platform::Ref<platform::Image>> images;
    std::vector<platform::Ref<platform::Text>> texts;
    std::vector<platform::Ref<GameObject>> checks;
};
MissionSlots MissionRow(GameObject* panel, float y) {
    MissionSlots slots;
    for (int i = 0; i < kMissionSlots; ++i) {
        // Gives -285, -95, 95 and 285, which is centred on the panel.
        const float x = -285.f + 190.f * static_cast<float>(i);
        GameObject* picture = ui::Rect("Mission" + std::to_string(i), panel, {0.5f, 1.f}, {x, y}, {130.f, 130.f});
        slots.images.emplace_back(ui::AddImage(*picture, "Hud_Mission_Slot"));
        slots.texts.emplace_back(Label(picture, "Count", {0.5f, 0.f}, {0.f, -40.f}, {170.f, 60.f}, "", 40));
        // The check mark has the same place as the count and starts hidden, so at first the count
        // alone can be seen there.
        GameObject* check = ui::Rect("Check", picture, {0.5f, 0.f}, {0.f, -40.f}, {56.f, 56.f});
        ui::AddImage(*check, "Hud_Mission_Check");
        check->SetActive(false);
        slots.checks.emplace_back(check);
    }
    return slots;
}

// The offer's closing clip settles the continue at its end, before the popup goes.
std::shared_ptr<const AnimatorController> ContinueOfferController() {
    // Built on the first call and shared by later popups. That works because the controller is
    // const and takes no parameters.
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Off");
        c.State("On", Clip("Continue_On", 0.2f).Key("Panel", 0.f, KeyScale(0.85f)).Key("Panel", 0.2f, KeyScale(1.f)));
        // ContinueCheck has to come before DestroyPopup, as it needs the popup still there; the
        // times 0.14 and 0.15 keep them apart. Moving the first to the end of the clip would lose
        // that order in time.
        c.State("Off", Clip("Continue_Off", 0.15f)
                           .Key("Panel", 0.f, KeyScale(1.f))
                           .Key("Panel", 0.15f, KeyScale(0.85f))
                           .Event(0.14f, "ContinueCheck")
                           .Event(0.15f, "DestroyPopup"));
        c.Transition("On", "Off").If("Off");
        return std::move(c).Build();
    }();
    return controller;
}

// The added moves: one "StageMovePlus" per move, the turn held from first to last.
std::shared_ptr<const AnimatorController> MovePlusController() {
    // Two states are made from one recipe, which differs in the number of moves and in whether
    // OnPopupSetting is raised. Like the offer's controller, it is built once and shared.
    static const auto controller = [] {
        auto moves = [](const char* name, int count, bool sound) {
            constexpr float kStep = 0.2f;
            // The clip grows with the count. For 5 moves it lasts 0.4 + 0.2 * 5 = 1.4 seconds:
            // StageMovePlus comes at 0.2, 0.4, 0.6, 0.8 and 1.0, and the last 0.4 seconds leave
            // the banner standing.
            const float length = 0.4f + kStep * static_cast<float>(count);
            auto clip = Clip(name, length)
                            .Key("Panel", 0.f, KeyScale(0.6f))
                            .Key("Panel", 0.2f, KeyScale(1.f))
                            .Event(0.f, "StartAnimation");
            // Event changes the clip in place, so its result can be dropped here and in the loop.
            if (sound) clip.Event(0.f, "OnPopupSetting");
            // The number of these events is the number of moves announced, so the count passed in
            // has to be the amount the stage really gives.
            for (int i = 0; i < count; ++i) clip.Event(0.2f + kStep * static_cast<float>(i), "StageMovePlus");
            // EndAnimation is added before DestroyPopup at the same time, because the hold that
            // StartAnimation began must be released while the popup still exists.
            clip.Event(length, "EndAnimation").Event(length, "DestroyPopup");
            return clip;
        };
        AnimatorController c;
        c.Trigger("Reward").Trigger("Continue");
        // Idle has no clip and raises no events, so the popup stays as it is until the Reward or
        // Continue trigger chooses a clip.
        c.State("Idle");
        c.State("Reward", moves("MovePlus_Reward", kRewardMoves, true));
        c.State("Continue", moves("MovePlus_Continue", kContinueMoves, false));
        c.Transition("Idle", "Reward").If("Reward");
        c.Transition("Idle", "Continue").If("Continue");
        return std::move(c).Build();
    }();
    return controller;
}

// A notice that grows in, stays and goes by itself.
std::shared_ptr<const AnimatorController> NoticeController(const std::string& name, float length, bool callsSetting) {
    // Built anew for each popup, since name, length and the extra event vary; a shared static
    // would keep the values of the first caller.
    AnimatorController c;
    c.Trigger("Off");
    // The panel grows to 1.1, settles at 1 after 0.3 seconds and then holds. The length should
    // therefore be above 0.3, or DestroyPopup would come before the movement is over; the callers
    // pass 1 to 1.4.
    auto clip = Clip(name, length)
                    .Key("Panel", 0.f, KeyScale(0.5f))
                    .Key("Panel", 0.2f, KeyScale(1.1f))
                    .Key("Panel", 0.3f, KeyScale(1.f))
                    .Event(length, "DestroyPopup");
    if (callsSetting) clip.Event(0.f, "OnPopupSetting");
    c.State("Show", std::move(clip));
    // The short way out: the Off trigger leaves Show early and removes the popup after 0.15
    // seconds. Both clips end in DestroyPopup, so the notice goes either way.
    c.State("Off", Clip(name + "_Off", 0.15f).Key("Panel", 0.15f, KeyScale(0.5f)).Event(0.15f, "DestroyPopup"));
    c.Transition("Show", "Off").If("Off");
    return std::move(c).Build();
}

// ---------------------------------------------------------------------------------------------
// Lost stage

void BuildContinueOffer(GameObject& root) {
    // The offer shown when the moves run out. It offers a paid continue, a continue for an
    // advertisement, coins for an advertisement and the way to the shop.
    parts::Backdrop(root);
    root.AddComponent<PopupClipRelay>();
    root.AddComponent<platform::Animator>()->SetController(ContinueOfferController());
    // The clips address this child by its name, so "Panel" here and in the controller must stay
    // the same.
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 1180.f});
    ui::AddImage(*panel, "Popup_Panel");
    TermLabel(panel, "Title", {0.5f, 1.f}, {0.f, -75.f}, {680.f, 100.f}, "OutOfMoves", 56);
    auto* offer = root.AddComponent<BuyToRemainMovePopup>();
    parts::CloseButton(panel, offer);
    offer->Gold = CoinCounter(panel, {0.f, -185.f});
    TermLabel(panel, "Question", {0.5f, 1.f}, {0.f, -290.f}, {820.f, 80.f}, "ContinueQuestion", 42);

    // What a line of the offer shows: a picture or a short text on the left, then the translated
    // name.
    struct Row {
        const char* icon;
        const char* text;
        const char* term;
    };
    const std::array<Row, 3> rows = {{{"Hud_Moves", "+5", "MovesRow"},
                                      {"Item_Bomb_Button", "+1", "RhombusBomb"},
                                      {"Item_Color_Button", "+1", "ColourBomb"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows lie at -410, -540 and -670; at a height of 115 that leaves 15 between them.
        const float y = -410.f - 130.f * static_cast<float>(i);
        GameObject* row = ui::Rect("Row" + std::to_string(i), panel, {0.5f, 1.f}, {0.f, y}, {760.f, 115.f});
        ui::AddImage(*row, "Popup_Row");
        GameObject* icon = ui::Rect("Icon", row, {0.f, 0.5f}, {75.f, 0.f}, {95.f, 95.f});
        // The moves have the text "+5" in place of a picture; the two bombs show their sprite.
        if (i == 0)
            Label(icon, "Moves", {0.5f, 0.5f}, {0.f, 0.f}, {95.f, 95.f}, rows[i].text, 54);
        else
            ui::AddImage(*icon, rows[i].icon);
        TermLabel(row, "Name", {0.5f, 0.5f}, {60.f, 0.f}, {560.f, 90.f}, rows[i].term, 42);
        // Written by index, not appended, so _itemList must already have room for the three rows.
        offer->_itemList[i] = row;
    }

    // The button's own label is empty because its face has three parts: the word, a coin and the
    // price, placed at -90, 110 and 210 from the centre.
    platform::Button* buy =
        parts::LabelButton(panel, "ContinueButton", {0.5f, 0.f}, {0.f, 300.f}, {620.f, 130.f}, "", nullptr, nullptr);
    TermLabel(&buy->gameObject(), "Text", {0.5f, 0.5f}, {-90.f, 0.f}, {330.f, 100.f}, "Continue", 46);
    ui::AddImage(*ui::Rect("Coin", &buy->gameObject(), {0.5f, 0.5f}, {110.f, 0.f}, {64.f, 64.f}), "Coin");
    platform::Text* price = Label(&buy->gameObject(), "Price", {0.5f, 0.5f}, {210.f, 0.f}, {150.f, 90.f}, "700", 48);
    price->color = kPriceColour;
    // The price text is handed over as an entry of a list, so the popup can rewrite the "700" it
    // starts with.
    offer->_payGold.emplace_back(price);
    parts::OnClick(buy, offer, &BuyToRemainMovePopup::OnClickContinueStage, offer);
    offer->continueButton = &buy->gameObject();

    // The first continue of a stage: an advertisement watched to its end.
    GameObject* adGroup = ui::Rect("AdContinueGroup", panel, {0.5f, 0.f}, {0.f, 300.f}, {620.f, 130.f});
    platform::Button* ad = parts::LabelButton(adGroup, "AdContinue", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 130.f},
                                              "WatchAdContinue", nullptr, nullptr, 42);
    // The click goes to this component, and the reward type tells it that a watched advertisement
    // earns a continue. The offer is passed as the last argument for the sound alone. The group
    // has the same place and size as the paid button, so one of the two should show at a time.
    auto* adButton = ad->gameObject().AddComponent<RewardAdsButton>();
    adButton->RewardType = ERewardType::CONTINUE;
    parts::OnClick(ad, adButton, &RewardAdsButton::ShowAds, offer);
    offer->rewardContinueButtons.emplace_back(adGroup);

    // Coins for an advertisement, to pay the next continue.
    platform::Button* coins = parts::LabelButton(panel, "AdCoins", {0.5f, 0.f}, {-170.f, 130.f}, {380.f, 100.f},
                                                 "WatchAdCoins", nullptr, nullptr, 32);
    auto* coinAds = coins->gameObject().AddComponent<RewardAdsButton>();
    coinAds->RewardType = ERewardType::RESULT;
    coinAds->RewardAnimType = 3;
    parts::OnClick(coins, coinAds, &RewardAdsButton::ShowAds, offer);
    // The offer keeps the component, not the button object, unlike the continue group above, which
    // it holds as an object.
    offer->rewardAdsButton = coinAds;
    Action(panel, "Shop", {0.5f, 0.f}, {230.f, 130.f}, {300.f, 100.f}, "Shop", offer,
           &BuyToRemainMovePopup::OnClickShopButton, 40);
}

// The end of a lost stage: what was left of the missions, and the ways on by replay, map or shop.
void BuildMissionFail(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {900.f, 1040.f}, "StageFailed");
    auto* popup = root.AddComponent<MissionFailPopup>();
    popup->Gold = CoinCounter(panel, {0.f, -185.f});
    TermLabel(panel, "Left", {0.5f, 1.f}, {0.f, -300.f}, {820.f, 70.f}, "MissionsLeft", 40);
    // The lists are moved out of slots in the next three lines, after which slots is empty and
    // must not be read again.
    MissionSlots slots = MissionRow(panel, -430.f);
    popup->_failMissionImages = std::move(slots.images);
    popup->_failMissionTexts = std::move(slots.texts);
    popup->_failMissionCheckMark = std::move(slots.checks);
    // Broken pieces fall beside the panel while it shows.
    for (int i = 0; i < 2; ++i) {
        // One piece on each side, 70 in from the panel's left and right edge, 200 below its top.
        GameObject* sparkle = ui::Rect("Particle" + std::to_string(i), panel, {i == 0 ? 0.f : 1.f, 1.f},
                                       {i == 0 ? 70.f : -70.f, -200.f}, {60.f, 60.f});
        ui::AddImage(*sparkle, "Hud_Star_Off");
        popup->ParticleObj.emplace_back(sparkle);
    }
    Action(panel, "Replay", {0.5f, 0.f}, {0.f, 290.f}, {620.f, 130.f}, "Replay", popup,
           &MissionFailPopup::OnClickRePlay, 48);
    Action(panel, "Map", {0.5f, 0.f}, {-165.f, 130.f}, {300.f, 110.f}, "Map", popup, &MissionFailPopup::OnClickGoMain);
    Action(panel, "Shop", {0.5f, 0.f}, {165.f, 130.f}, {300.f, 110.f}, "Shop", popup,
           &MissionFailPopup::OnClickShopButton);
}

void BuildMovePlus(GameObject& root) {
    // A backdrop of a quarter opacity leaves the board visible while the moves are added.
    parts::Backdrop(root)->color = {0.f, 0.f, 0.f, 0.25f};
    root.AddComponent<PopupClipRelay>();
    root.AddComponent<MovePlusPopup>();
    // There is no button on this popup. It goes when a MovePlus clip reaches DestroyPopup, so it
    // depends on one of the two triggers being set.
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 120.f}, {560.f, 240.f});
    ui::AddImage(*panel, "Popup_Panel");
    TermLabel(panel, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 120.f}, "MovesAdded", 64);
    root.AddComponent<platform::Animator>()->SetController(MovePlusController());
}

// ---------------------------------------------------------------------------------------------
// Running stage

std::shared_ptr<const AnimatorController> MissionGuideController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Off").Bool("IsRewarded");
        c.State("On", Clip("Guide_On", 0.3f).Key("Panel", 0.f, KeyScale(0.7f)).Key("Panel", 0.3f, KeyScale(1.f)));
        // StartAnimation and EndAnimation enclose the closing movement. Three events fall at 0.3,
        // and DestroyPopup is listed last because the other two still need the popup.
        c.State("Off", Clip("Guide_Off", 0.3f)
                           .Event(0.f, "StartAnimation")
                           .Key("Panel", 0.f, KeyScale(1.f))
                           .Key("Panel", 0.3f, KeyScale(0.6f))
                           .Event(0.3f, "SerchTutorial")
                           .Event(0.3f, "EndAnimation")
                           .Event(0.3f, "DestroyPopup"));
        c.Transition("On", "Off").If("Off");
        return std::move(c).Build();
    }();
    return controller;
}

// The list of goals before a stage starts. The root carries the button, so a touch beside the
// panel counts as well.
void BuildMissionGuide(GameObject& root) {
    parts::Backdrop(root);
    root.AddComponent<PopupClipRelay>();
    // The animator has to be on the root before the reward button is made, because that button
    // looks it up further down.
    root.AddComponent<platform::Animator>()->SetController(MissionGuideController());
    auto* guide = root.AddComponent<PopupMissionGuid>();
    // A touch anywhere closes the guide once it may.
    auto* screen = root.AddComponent<platform::Button>();
    parts::OnClick(screen, guide, &PopupMissionGuid::OnClickScreen);
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 720.f});
    ui::AddImage(*panel, "Popup_Panel");
    TermLabel(panel, "Title", {0.5f, 1.f}, {0.f, -75.f}, {680.f, 100.f}, "Missions", 56);
    MissionSlots slots = MissionRow(panel, -260.f);
    guide->_mImages = std::move(slots.images);
    guide->_mTexts = std::move(slots.texts);
    // MissionRow makes check marks for the fail popup too. The guide has no field for them, so the
    // hidden objects are removed again instead of staying in the tree.
    for (const auto& check : slots.checks) platform::Destroy(check.Get());
    TermLabel(panel, "Hint", {0.5f, 0.f}, {0.f, 80.f}, {800.f, 70.f}, "TapToStart", 38);
    // The rewarded start bonus: extra moves for an advertisement watched before the stage.
    platform::Button* reward = parts::LabelButton(&root, "RewardMoves", {0.5f, 0.5f}, {0.f, -470.f}, {600.f, 120.f},
                                                  "WatchAdMoves", nullptr, nullptr, 40);
    auto* ads = reward->gameObject().AddComponent<RewardAdsButton>();
    ads->RewardType = ERewardType::PLAY_MOVE;
    // Lets the advertisement button act on the guide's animator. The button is a child of the
    // root, not of the panel, so the scaling of "Panel" leaves it alone.
    ads->animator = root.GetComponent<platform::Animator>();
    parts::OnClick(reward, ads, &RewardAdsButton::ShowAds);
    guide->rewardButton = &reward->gameObject();
}

// The pause menu: two sound switches, built by one loop from a small table, and the buttons to
// resume, replay or leave.
void BuildGamePause(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {900.f, 900.f}, "Paused");
    auto* pause = root.AddComponent<GamePausePopup>();
    parts::CloseButton(panel, pause);
    // The listeners below hold this reference instead of the raw pointer, so they can tell whether
    // the popup still exists when a switch changes.
    const platform::Ref<GamePausePopup> owner(pause);
    // Names the popup's fields through pointers to members, so that one loop can fill the music
    // fields and the sound fields. A further switch would need a line in the table and its three
    // fields in GamePausePopup.
    struct Switch {
        const char* term;
        platform::Ref<platform::Toggle> GamePausePopup::*toggle;
        platform::Ref<platform::Image> GamePausePopup::*image;
        std::array<platform::Sprite, 2> GamePausePopup::*pictures;
    };
    const std::array<Switch, 2> switches = {{
        {"Music", &GamePausePopup::_soundBGM, &GamePausePopup::_soundBGMImage, &GamePausePopup::_bgmImage},
        {"Sound", &GamePausePopup::_soundSFX, &GamePausePopup::_soundSFXImage, &GamePausePopup::_sfxImage},
    }};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Switch& s = switches[i];
        // The music switch lies at -220 and the sound switch at -340; label and switch share the
        // height.
        const float y = -220.f - 120.f * static_cast<float>(i);
        TermLabel(panel, std::string(s.term) + "Label", {0.f, 1.f}, {260.f, y}, {420.f, 90.f}, s.term, 50);
        GameObject* object = ui::Rect(s.term, panel, {1.f, 1.f}, {-200.f, y}, {180.f, 90.f});
        // The last argument makes the picture take touches, which the toggle on the same object
        // needs.
        pause->*s.image = ui::AddImage(*object, "Popup_Switch_On", true);
        auto* toggle = object->AddComponent<platform::Toggle>();
        pause->*s.toggle = toggle;
        // The order is on, then off, and it has to match the way the popup picks the picture.
        pause->*s.pictures = {platform::Sprite("Popup_Switch_On"), platform::Sprite("Popup_Switch_Off")};
        const platform::Ref<platform::Toggle> which(toggle);
        // The new value is ignored; the popup is told which toggle changed. If the popup is gone,
        // Get returns null and nothing happens.
        toggle->onValueChanged.AddListener(pause, [owner, which](bool) {
            if (GamePausePopup* live = owner.Get()) {
                live->OnButtonClick();
                live->ChangeToggle(which.Get());
            }
        });
    }
    Action(panel, "Resume", {0.5f, 0.f}, {0.f, 330.f}, {620.f, 120.f}, "Resume", pause,
           &GamePausePopup::OffPopupSetting, 48);
    Action(panel, "Replay", {0.5f, 0.f}, {-165.f, 160.f}, {300.f, 110.f}, "Replay", pause,
           &GamePausePopup::OnClickRePlay);
    Action(panel, "Map", {0.5f, 0.f}, {165.f, 160.f}, {300.f, 110.f}, "Map", pause, &GamePausePopup::OnClickGoMain);
}

// The booster pictures and their blast outlines, by booster index.
void BoosterPictures(GameObject* panel, ItemPopupBase& popup, Vector2 at) {
    // The four boosters share one place and start hidden, so the popup has to switch on the pair
    // for its booster. The outline is 190 wide and the icon 160, which leaves a rim of 15 around
    // the icon. Both lists grow in step, so one index fits both.
    for (int i = 0; i < 4; ++i) {
        GameObject* shadow = ui::Rect("Shadow" + std::to_string(i), panel, {0.5f, 1.f}, at, {190.f, 190.f});
        ui::AddImage(*shadow, "Hud_Item_Outline");
        shadow->SetActive(false);
        popup._itemShadow.emplace_back(shadow);
        GameObject* icon = ui::Rect("ItemIcon" + std::to_string(i), panel, {0.5f, 1.f}, at, {160.f, 160.f});
        ui::AddImage(*icon, kBoosterIcons[i]);
        icon->SetActive(false);
        popup._itemList.emplace_back(icon);
    }
}

// A strip over the top of the board: the board stays free for the armed booster.
void BuildItemUse(GameObject& root) {
    // Both vertical anchors are at 1 and the size is zero, so the root is a line of no height
    // along the top edge. The panel hangs 420 below it. No backdrop is made, since it would lie
    // over the board.
    auto* rt = root.AddComponent<platform::RectTransform>();
    rt->anchorMin = {0.f, 1.f};
    rt->anchorMax = {1.f, 1.f};
    rt->pivot = {0.5f, 1.f};
    rt->sizeDelta = {0.f, 0.f};
    auto* popup = root.AddComponent<UseItemPopup>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 1.f}, {0.f, -420.f}, {1000.f, 260.f});
    // The panel does take touches, so a touch on the strip does not reach what lies behind it.
    ui::AddImage(*panel, "Popup_Panel", true);
    BoosterPictures(panel, *popup, {-380.f, -130.f});
    GameObject* name = ui::Rect("Name", panel, {0.5f, 1.f}, {70.f, -70.f}, {640.f, 80.f});
    popup->_itemName = ui::AddText(*name, "", 48);
    GameObject* info = ui::Rect("Info", panel, {0.5f, 1.f}, {70.f, -170.f}, {640.f, 110.f});
    popup->_itemInfomation = ui::AddText(*info, "", 34);
    parts::CloseButton(panel, popup);
}

// The frame gets an empty title, because the booster's name stands in that place and is known only
// when the popup is opened.
void BuildItemBuy(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {900.f, 1000.f}, "");
    auto* popup = root.AddComponent<BuyItemPopup>();
    // Copies a price for each entry the popup has room for, so kBoosterPrices needs at least as
    // many entries, in booster index order.
    for (std::size_t i = 0; i < popup->_itemPrice.size(); ++i) popup->_itemPrice[i] = kBoosterPrices[i];
    parts::CloseButton(panel, popup);
    GameObject* name = ui::Rect("Name", panel, {0.5f, 1.f}, {0.f, -75.f}, {680.f, 100.f});
    popup->_itemName = ui::AddText(*name, "", 56);
    popup->Gold = CoinCounter(panel, {0.f, -185.f});
    BoosterPictures(panel, *popup, {0.f, -360.f});
    // This is fixed text: if the number of boosters sold at once changes, it has to be changed
    // too.
    Label(panel, "Four", {0.5f, 1.f}, {130.f, -420.f}, {120.f, 70.f}, "x4", 52);
    GameObject* info = ui::Rect("Info", panel, {0.5f, 1.f}, {0.f, -530.f}, {800.f, 110.f});
    popup->_itemInfomation = ui::AddText(*info, "", 36);
    platform::Button* buy =
        parts::LabelButton(panel, "BuyButton", {0.5f, 0.f}, {0.f, 280.f}, {560.f, 130.f}, "", nullptr, nullptr);
    TermLabel(&buy->gameObject(), "Text", {0.5f, 0.5f}, {-110.f, 0.f}, {260.f, 100.f}, "Buy", 48);
    ui::AddImage(*ui::Rect("Coin", &buy->gameObject(), {0.5f, 0.5f}, {60.f, 0.f}, {64.f, 64.f}), "Coin");
    // Starts empty and lies beside the coin picture; the popup writes the price of its booster
    // here.
    popup->_itemPayGold = Label(&buy->gameObject(), "Price", {0.5f, 0.5f}, {170.f, 0.f}, {150.f, 90.f}, "", 48);
    popup->_itemPayGold->color = kPriceColour;
    parts::OnClick(buy, popup, &BuyItemPopup::BuyItem, popup);
    platform::Button* coins = parts::LabelButton(panel, "AdCoins", {0.5f, 0.f}, {0.f, 120.f}, {560.f, 110.f},
                                                 "WatchAdCoins", nullptr, nullptr, 36);
    // Here the component itself handles the click, and the popup keeps a reference to it. The shop
    // file's advertisement button goes through its popup instead.
    auto* ads = coins->gameObject().AddComponent<RewardAdsButton>();
    ads->RewardType = ERewardType::RESULT;
    ads->RewardAnimType = 2;
    parts::OnClick(coins, ads, &RewardAdsButton::ShowAds, popup);
    popup->rewardAdsButton = ads;
}

// A banner over the board that lets touches through.
template <class Popup>
void BuildNotice(GameObject& root, const std::string& clip, const std::string& term, float length, bool callsSetting,
                 float y) {
    // The root is stretched over the screen without a backdrop, and the banner's picture is not
    // asked to take touches, so play can go on underneath.
    ui::StretchOver(root);
    root.AddComponent<PopupClipRelay>();
    // The component type is the template parameter, which lets shuffle, combo and warning share
    // this layout.
    root.AddComponent<Popup>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, y}, {760.f, 200.f});
    ui::AddImage(*panel, "Popup_Banner");
    TermLabel(panel, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 140.f}, term, 64);
    root.AddComponent<platform::Animator>()->SetController(NoticeController(clip, length, callsSetting));
}

}  // namespace

// Builders that need the root alone are registered directly. The notices go through lambdas that
// supply the component type, clip name, term, length and height.
void RegisterStagePopupTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kContinueOfferTemplate, BuildContinueOffer);
    engine.RegisterTemplate(kMissionFailTemplate, BuildMissionFail);
    engine.RegisterTemplate(kMovePlusTemplate, BuildMovePlus);
    engine.RegisterTemplate(kMissionGuideTemplate, BuildMissionGuide);
    engine.RegisterTemplate(kGamePauseTemplate, BuildGamePause);
    engine.RegisterTemplate(kItemUseTemplate, BuildItemUse);
    engine.RegisterTemplate(kItemBuyTemplate, BuildItemBuy);
    engine.RegisterTemplate(kShuffleTemplate, [](GameObject& root) {
        BuildNotice<ShufflePopup>(root, "Shuffle", "Shuffle", 1.2f, false, 0.f);
    });
    engine.RegisterTemplate(kComboNiceTemplate, [](GameObject& root) {
        // The three combo banners share ComboPopup, one second of length and a place 300 above the
        // centre; they differ in clip name and term.
        BuildNotice<ComboPopup>(root, "Combo_Nice", "ComboNice", 1.f, false, 300.f);
    });
    engine.RegisterTemplate(kComboPerfectTemplate, [](GameObject& root) {
        BuildNotice<ComboPopup>(root, "Combo_Perfect", "ComboPerfect", 1.f, false, 300.f);
    });
    engine.RegisterTemplate(kComboFantasticTemplate, [](GameObject& root) {
        BuildNotice<ComboPopup>(root, "Combo_Fantastic", "ComboFantastic", 1.f, false, 300.f);
    });
    engine.RegisterTemplate(kMoveWarningTemplate, [](GameObject& root) {
        // The one notice that raises OnPopupSetting at its start. It lies 300 below the centre,
        // clear of a combo banner 300 above it: at a height of 200 the two cannot overlap.
        BuildNotice<MoveWarringPopup>(root, "MoveWarring", "FewMoves", 1.4f, true, -300.f);
    });
}

// Fills the stage entries of the table with the constants registered above. A popup added to one
// function must be added to the other, or its entry would name nothing that can be built.
void FillStagePopupList(PopupList& list) {
    list.Popup_BuyToRemainMove = kContinueOfferTemplate;
    list.Popup_MissionFail = kMissionFailTemplate;
    list.Popup_RemainMovePlus = kMovePlusTemplate;
    list.Popup_MissionGuid = kMissionGuideTemplate;
    list.Popup_GamePause = kGamePauseTemplate;
    list.Popup_ItemUse = kItemUseTemplate;
    list.Popup_ItemBuy = kItemBuyTemplate;
    list.Popup_Shuffle = kShuffleTemplate;
    list.Popup_Combo_Nice = kComboNiceTemplate;
    list.Popup_Combo_Perfect = kComboPerfectTemplate;
    list.Popup_Combo_Fantastic = kComboFantasticTemplate;
    list.Popup_MoveWarring = kMoveWarningTemplate;
}

}  // namespace templates
