/*
 * Builds the coin popup, the loading overlay and a few plain popups, and gathers the other popup
 * groups behind one registration and one list filling. Registration ties names to builders, the
 * filling puts names into PopupList, and BuildPopupHub creates the canvas that carries both that
 * list and the PopupManager. The coin popup and the overlay are driven by their controllers: clip
 * events call operations by name, so the times written here decide when coins are added, a counter
 * refreshes or a scene changes. Clip keys find their children by name as well, so object names in
 * the builders must match them.
 */
#include "app/templates/PopupTemplates.h"

#include <memory>

#include "app/templates/ClearTemplates.h"
#include "app/templates/MetaPopupTemplates.h"
#include "app/templates/ShopTemplates.h"
#include "app/templates/TutorialTemplates.h"
#include "app/templates/StagePopupTemplates.h"
#include "app/templates/PopupParts.h"
#include "app/templates/UiBuilders.h"
#include "ingame/popup/BackToMapPopup.h"
#include "ingame/popup/GameServicesScreen.h"
#include "ingame/popup/GetCoinPopup.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupLoadingTutorial.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/SaveAndLoadLog.h"
#include "ingame/popup/ServicePopups.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;
using platform::KeyScale;

namespace templates {

namespace {

// Triggers the callers send right after opening (they choose the variant), and the two the popup
// sends itself (fly to another counter, or stay with its own).
constexpr const char* kCallerTriggers[] = {"Normal", "Twice", "PlayBuy", "PlayShop", "GameClear"};

// The usual path is Appear, then Normal or Twice, then Fly or Me, and both of these finish with
// EndAnimation. The doubled path with a flight takes 0.3 + 0.5 + 1.3 = 2.1 seconds.
std::shared_ptr<const AnimatorController> GetCoinController() {
    static const auto controller = [] {
        AnimatorController c;
        // Every trigger used in a transition below is declared first. A new caller trigger needs
        // just an entry in the array, as both loops read it.
        for (const char* trigger : kCallerTriggers) c.Trigger(trigger);
        c.Trigger("Next").Trigger("Next_Me");
        c.State("Appear",
                Clip("GetCoin_Appear", 0.3f).Key("Panel", 0.f, KeyScale(0.6f)).Key("Panel", 0.3f, KeyScale(1.f)));
        // The event at time 0 adds the coins as soon as the state is entered.
        c.State("Normal", Clip("GetCoin_Normal", 0.2f).Event(0.f, "CallCoinPlusNormal"));
        // The coins are doubled at 0.25, when the panel's pulse is at its largest.
        c.State("Twice", Clip("GetCoin_Twice", 0.5f)
                             .Key("Panel", 0.f, KeyScale(1.f))
                             .Key("Panel", 0.25f, KeyScale(1.15f))
                             .Key("Panel", 0.5f, KeyScale(1.f))
                             .Event(0.25f, "CallCoinPlusTwice"));
        // The coin flies to the counter, which counts up as it lands.
        c.State("Fly", Clip("GetCoin_Fly", 1.3f)
                           .Key("Coin", 0.f, platform::KeyActive(true))
                           .Event(0.f, "ElseGoldMove")
                           .Event(0.95f, "GoldRefrash")
                           .Event(1.3f, "EndAnimation"));
        // No other counter on screen: the popup's own counter is the target.
        c.State("Me", Clip("GetCoin_Me", 0.9f).Event(0.1f, "GoldRefrash").Event(0.9f, "EndAnimation"));

        // The exit time of 1 makes a trigger sent right after opening wait for the end of the 0.3
        // second Appear clip. Only "Twice" has a state of its own; "PlayBuy", for example, plays
        // Normal.
        for (const char* trigger : kCallerTriggers)
            c.Transition("Appear", std::string(trigger) == "Twice" ? "Twice" : "Normal").If(trigger).ExitTime(1.f);
        // Without a target (no counter of its own) the popup still ends, through "Me".
        for (const char* from : {"Appear", "Normal", "Twice"}) {
            // The two triggered ways out are added before the one without a trigger, so a target
            // chosen by the popup gets the first say when a clip ends.
            c.Transition(from, "Fly").If("Next").ExitTime(1.f);
            c.Transition(from, "Me").If("Next_Me").ExitTime(1.f);
            // A popup that receives no trigger at all goes from Appear straight to Me and ends
            // after 0.3 + 0.9 = 1.2 seconds.
            c.Transition(from, "Me").ExitTime(1.f);
        }
        return std::move(c).Build();
    }();
    return controller;
}

void BuildGetCoin(GameObject& root) {
    // Only stretched, without the Backdrop used by other popups, so what lies behind is not
    // dimmed.
    ui::StretchOver(root);
    auto* popup = root.AddComponent<GetCoinPopup>();

    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {700.f, 420.f});
    ui::AddImage(*panel, "Popup_GetCoin");
    GameObject* amount = ui::Rect("Amount", panel, {0.5f, 0.5f}, {0.f, -40.f}, {600.f, 120.f});
    popup->goldText = ui::AddText(*amount, "0", 84);

    GameObject* counter = ui::Rect("Gold", &root, {0.5f, 0.5f}, {0.f, -300.f}, {320.f, 90.f});
    ui::AddImage(*counter, "Gold_Frame");
    auto* counterText = ui::AddText(*GameObject::Create("Text", counter), "0", 52);
    // The text object comes from a plain Create, not from ui::Rect, so it needs its own
    // RectTransform. At 300 by 80 it stays inside the frame of 320 by 90.
    counterText->gameObject().AddComponent<platform::RectTransform>()->sizeDelta = {300.f, 80.f};
    auto* gold = counter->AddComponent<UserGold>();
    gold->UserGoldText = counterText;
    // This is the popup's own counter, the target of the Me path when no other counter is on
    // screen.
    popup->gold = gold;

    GameObject* coin = ui::Rect("Coin", &root, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    ui::AddImage(*coin, "Coin");
    // Replaces the centred position given by ui::Rect with the start of the flight.
    coin->transform().localPosition = platform::Vector3(GetCoinPopup::FlightStart);
    // Hidden until the Fly clip switches it on at time 0, which it does through the object name
    // "Coin".
    coin->SetActive(false);
    popup->moveObject = coin;

    root.AddComponent<platform::Animator>()->SetController(GetCoinController());
}

// The four fades of the loading overlay; each ends with the SceneChange event (covered, or clear).
std::shared_ptr<const AnimatorController> LoadingOverlayController() {
    static const auto controller = [] {
        constexpr float kFade = 0.5f;
        const platform::KeyColor clear(0.f, 0.f, 0.f, 0.f), black(0.f, 0.f, 0.f, 1.f);
        const platform::KeyColor tipClear(1.f, 1.f, 1.f, 0.f), tipShown(1.f, 1.f, 1.f, 1.f);
        AnimatorController c;
        c.Trigger("ImageIn").Trigger("BlackIn").Trigger("ImageOut").Trigger("BlackOut");
        c.State("Idle");
        // Shade and tip fade in together over half a second, and SceneChange fires on the last
        // key, when the screen is fully covered.
        c.State("ImageIn", Clip("Loading_ImageIn", kFade)
                               .Key("Black", 0.f, clear)
                               .Key("Black", kFade, black)
                               .Key("Tip", 0.f, tipClear)
                               .Key("Tip", kFade, tipShown)
                               .Event(kFade, "SceneChange"));
        // The plain variant switches the tip off at time 0, so only the black is seen.
        c.State("BlackIn", Clip("Loading_BlackIn", kFade)
                               .Key("Tip", 0.f, platform::KeyActive(false))
                               .Key("Black", 0.f, clear)
                               .Key("Black", kFade, black)
                               .Event(kFade, "SceneChange"));
        // Twice as long as the other fades: the first half second repeats the covered look and
        // keeps the tip up, the second clears both. SceneChange therefore comes at 1.0 and not at
        // 0.5.
        c.State("ImageOut", Clip("Loading_ImageOut", kFade * 2.f)
                                .Key("Black", 0.f, black)
                                .Key("Black", kFade, black)
                                .Key("Black", kFade * 2.f, clear)
                                .Key("Tip", 0.f, tipShown)
                                .Key("Tip", kFade, tipShown)
                                .Key("Tip", kFade * 2.f, tipClear)
                                .Event(kFade * 2.f, "SceneChange"));
        c.State("BlackOut", Clip("Loading_BlackOut", kFade)
                                .Key("Tip", 0.f, platform::KeyActive(false))
                                .Key("Black", 0.f, black)
                                .Key("Black", kFade, clear)
                                .Event(kFade, "SceneChange"));
        // Trigger and state share a name, so one string serves for both. Idle is the only state
        // with a way out, so an animator plays one fade and does not return for another.
        for (const char* trigger : {"ImageIn", "BlackIn", "ImageOut", "BlackOut"})
            c.Transition("Idle", trigger).If(trigger);
        return std::move(c).Build();
    }();
    return controller;
}

void BuildLoadingOverlay(GameObject& root) {
    ui::StretchOver(root);
    auto* overlay = root.AddComponent<PopupLoadingTutorial>();
    // The cover catches every press, so nothing under it is touched while the scene changes.
    platform::Image* black = ui::AddImage(*ui::Stretch("Black", &root), "Loading_Black", true);
    // Shade and tip start fully clear, matching the first keys of ImageIn, while the animator
    // waits in Idle.
    black->color = {0.f, 0.f, 0.f, 0.f};
    GameObject* tip = ui::Rect("Tip", &root, {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 1920.f});
    overlay->TutorialImage = ui::AddImage(*tip, "Loading_Tip_0");
    overlay->TutorialImage->color = {1.f, 1.f, 1.f, 0.f};
    // Collects "Loading_Tip_0" up to kTipImageCount - 1, so a picture must exist for each number
    // in that range. Number 0 is also the one set at the start.
    for (int i = 0; i < kTipImageCount; ++i) overlay->LoadingImageList.emplace_back("Loading_Tip_" + std::to_string(i));
    root.AddComponent<platform::Animator>()->SetController(LoadingOverlayController());
}

// Nothing to draw: the object consists of its component alone.
void BuildBackToMap(GameObject& root) { root.AddComponent<BackToMapPopup>(); }

// One panel; each result is a line of text in the panel, and a close button under it.
void BuildSaveAndLoadLog(GameObject& root) {
    parts::Backdrop(root);
    auto* log = root.AddComponent<SaveAndLoadLog>();

    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 560.f});
    ui::AddImage(*panel, "Popup_SaveAndLoadLog");
    // Term by result, in the order of the result objects.
    constexpr const char* kTerms[] = {"SuccessSave", "SuccessLoad", "Failed Save", "Failed Load", "NotConnectNetwork"};
    // The loop runs over ResultNames, so kTerms needs a term at the same index for each of them. A
    // new result name without a term would read past the end of the array.
    for (std::size_t i = 0; i < SaveAndLoadLog::ResultNames.size(); ++i) {
        GameObject* result = ui::Rect(SaveAndLoadLog::ResultNames[i], panel, {0.5f, 0.5f}, {0.f, 80.f}, {840.f, 200.f});
        ui::AddTermText(*result, kTerms[i], 56);
        // All results occupy the same place and start hidden; the log receives each object under
        // its index, so it can show the one that applies.
        result->SetActive(false);
        log->results[i] = result;
    }
    GameObject* close = ui::Rect("XButton", panel, {0.5f, 0.5f}, {0.f, -150.f}, {400.f, 120.f});
    platform::Button* button = ui::AddButton(*close, "Popup_Button");
    ui::AddTermText(*ui::Stretch("Text", close), "Close", 50);
    platform::Ref<SaveAndLoadLog> owner(log);
    // Bound directly and not through LabelButton, so this listener plays no button sound of its
    // own. The handle makes a click after the log is gone do nothing.
    button->onClick.AddListener(log, [owner] {
        if (SaveAndLoadLog* live = owner.Get()) live->OnClickXButton();
    });
}

// A tall panel with a title, the list and a close button.
void BuildGameServicesScreen(GameObject& root) {
    parts::Backdrop(root);
    auto* screen = root.AddComponent<GameServicesScreen>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 1400.f});
    ui::AddImage(*panel, "Popup_GameServices");
    // Title and list are plain texts that start empty, not terms; the screen receives both so that
    // their content can be set later.
    screen->title = ui::AddText(*ui::Rect("Title", panel, {0.5f, 1.f}, {0.f, -80.f}, {820.f, 100.f}), "", 64);
    screen->list = ui::AddText(*ui::Rect("List", panel, {0.5f, 0.5f}, {0.f, 20.f}, {820.f, 1000.f}), "", 44);
    GameObject* close = ui::Rect("Close", panel, {0.5f, 0.f}, {0.f, 100.f}, {400.f, 120.f});
    platform::Button* button = ui::AddButton(*close, "Popup_Button");
    ui::AddTermText(*ui::Stretch("Text", close), "Close", 50);
    platform::Ref<GameServicesScreen> owner(screen);
    button->onClick.AddListener(screen, [owner] {
        if (GameServicesScreen* live = owner.Get()) live->OnClickClose();
    });
}

}  // namespace

// The clear, tutorial and stage groups are registered along with the popups above. The meta popups
// have their own registration function, which is not called from here and must also run before
// their names are used.
void RegisterPopupTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kGameServicesScreenTemplate, BuildGameServicesScreen);
    engine.RegisterTemplate(kGetCoinTemplate, BuildGetCoin);
    engine.RegisterTemplate(kLoadingOverlayTemplate, BuildLoadingOverlay);
    engine.RegisterTemplate(kBackToMapTemplate, BuildBackToMap);
    engine.RegisterTemplate(kSaveAndLoadLogTemplate, BuildSaveAndLoadLog);
    RegisterClearTemplates(engine);
    RegisterTutorialTemplates(engine);
    RegisterStagePopupTemplates(engine);
}

// Each group writes its own entries into the same list. The values are names only, so filling
// creates no popup.
void FillPopupList(PopupList& list) {
    list.GetCoin = kGetCoinTemplate;
    list.Popup_LoadingTutorial = kLoadingOverlayTemplate;
    list.Popup_SaveAndLoadLog = kSaveAndLoadLogTemplate;
    FillShopPopupList(list);
    FillMetaPopupList(list);
    FillClearPopupList(list);
    FillTutorialPopupList(list);
    FillStagePopupList(list);
}

// Builds the hub from the outside in: the canvas, the filled list on the canvas object, then the
// manager on a stretched child. The returned pointer is borrowed; the component belongs to the hub
// object.
PopupManager* BuildPopupHub(const std::string& backKeyPop) {
    GameObject* canvasObject = GameObject::Create(kPopupCanvasName);
    canvasObject->AddComponent<platform::Canvas>()->sortingOrder = kPopupCanvasOrder;
    FillPopupList(*canvasObject->AddComponent<PopupList>());
    // The name comes from the manager's own constant, so a lookup by that constant matches this
    // object.
    GameObject* hubObject = ui::Stretch(PopupManager::kObjectName, canvasObject);
    auto* hub = hubObject->AddComponent<PopupManager>();
    hubObject->AddComponent<ServicePopups>();
    // Stored after the component has been added, so code that runs inside AddComponent does not
    // see this value yet.
    hub->BackKeyPop = backKeyPop;
    return hub;
}

}  // namespace templates
