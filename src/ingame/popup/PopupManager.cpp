/*
 * Opens a scene's popups from the templates in PopupList and treats its own child objects as the
 * stack, the last child being on top. Most openers go through Open and then pass their arguments
 * to an interface found on the new popup, so the hub needs to know few concrete popup classes. The
 * back key and the pause handler act on that same stack, after removing children that are neither
 * a PopupSetting nor a coin popup. The hub also keeps the list of coin counters that coin popups
 * use to choose a target and refresh balances. Popups opened beside the hub are outside the stack.
 */
#include "ingame/popup/PopupManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "board/StageManager.h"
#include "engine/BlockManager.h"
#include "ingame/LoadingImageManager.h"
#include "ingame/popup/GetCoinPopup.h"
#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/SaveAndLoadLog.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/animation/Animator.h"
#include "platform/device/Application.h"
#include "platform/device/Calendar.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/Url.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

using platform::GameObject;
using platform::Ref;

namespace {

// The stages that introduce a new element, and the mini-tutorial card of those that have one.
constexpr std::array kElementStages = {1,   2,   3,   4,   5,   6,   7,   11,  16,  21,  26,  31,  36,
                                       41,  46,  51,  61,  81,  111, 121, 151, 181, 201, 241, 271, 301,
                                       321, 341, 361, 401, 441, 501, 561, 641, 701, 801, 901};
struct StageCard {
    int stage;
    int card;
};
// Stages 701, 801 and 901 are element stages without a card, and the card numbers 15 and 19 are
// not used here. The numbers index PopupList::TutorialsPopupList, so that list's order has to
// match.
constexpr std::array<StageCard, 34> kMiniTutorialCards = {{
    {1, 0},    {2, 1},    {3, 2},    {4, 3},    {5, 4},    {6, 5},    {7, 6},    {11, 7},   {16, 8},
    {21, 9},   {26, 10},  {31, 11},  {36, 12},  {41, 13},  {46, 14},  {51, 16},  {61, 17},  {81, 18},
    {111, 20}, {121, 21}, {151, 22}, {181, 23}, {201, 24}, {241, 25}, {271, 26}, {301, 27}, {321, 28},
    {341, 29}, {361, 30}, {401, 31}, {441, 32}, {501, 33}, {561, 34}, {641, 35},
}};

// The boosters the player owns, by booster index; none for an index outside 0..3.
std::optional<int> OwnedBoosters(const PlayerData& player, int index) {
    // An empty result means there is no such booster, while 0 means it exists and none is owned.
    // OnClickUseItem treats the two differently.
    switch (index) {
        case 0:
            return player.ItemHammer();
        case 1:
            return player.ItemCross();
        case 2:
            return player.ItemBomb();
        case 3:
            return player.ItemColor();
        default:
            return std::nullopt;
    }
}

// How high an object sits on the screen, in screen pixels (its world height outside a UI).
float ScreenHeight(const GameObject& object) {
    const platform::Canvas* canvas = platform::Canvas::Of(object);
    if (!canvas) return object.transform().position().y;
    const platform::Vector2 canvasSize = platform::CanvasSizeOf(object);
    const platform::Rect rect = platform::PlaceInCanvas(object, canvasSize).rect;
    const platform::RectTransform* rt = object.GetComponent<platform::RectTransform>();
    // The pivot's height is scaled to pixels so that counters on canvases of different scale can
    // be compared: y 100, height 50 and pivot 0.5 give 125, which a scale factor of 2 turns into
    // 250.
    const float pivotY = rect.y + rect.height * (rt ? rt->pivot.y : 0.5f);
    return pivotY * canvas->rootCanvas()->ScaleFactor(platform::Screen::Size());
}

// Takes a pointer to the clip member instead of the clip, so callers can name a sound without
// checking first that the manager exists.
void PlaySound(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Notch strips and the booster-animation relay

void NotchHighlight::Update() {
    platform::Image* strip = image.Get();
    GameObject* layer = tutoObj.Get();
    // All three references have to be alive, although the background's is only tested here.
    // Otherwise the strip keeps its last alpha.
    if (!strip || !tutoBackground.Get() || !layer) return;
    strip->color.a = (isPopupActive || layer->activeInHierarchy()) ? DimAlpha : 0.f;
}

// The two clip events bracket a booster's animation. In between, IsItemAnimation makes OnGamePause
// and the back key do nothing, so a clip that sends the start event must also send the end event.
CashItemUseing::CashItemUseing() {
    RegisterAnimationEvent("StartItemAnimation", [this] { StartItemAnimation(); });
    RegisterAnimationEvent("EndItemAnimation", [this] { EndItemAnimation(); });
}

void CashItemUseing::StartItemAnimation() {
    if (PopupManager* manager = Manager.Get()) manager->IsItemAnimation = true;
}

void CashItemUseing::EndItemAnimation() {
    if (PopupManager* manager = Manager.Get()) manager->IsItemAnimation = false;
}

// ---------------------------------------------------------------------------------------------
// Engine hooks

PopupManager* PopupManager::Find() {
    // The hub is found by its object's name, so renaming that object in a scene makes this return
    // null.
    GameObject* object = GameObject::Find(kObjectName);
    return object ? object->GetComponent<PopupManager>() : nullptr;
}

void PopupManager::Start() {
    // The flag was set by the overlay of the scene just left. Without it the scene starts
    // uncovered.
    if (LoadingImageManager::CallLoadingPopup) CallLoadingTutorialPop();
    for (UserGold* gold : platform::FindObjectsOfType<UserGold>()) GoldAdd(gold);
    PlayerData* player = PlayerData::GetInstance();
    // True when the stage being played is the one right after the stored level: level 11 and stage
    // 12 make a first clear. It is worked out once at the start, so a level stored later in the
    // scene does not change what OnMissionClear passes on.
    if (BlockManager::GetInstance() && player) _isFirst = player->PresentLevel() + 1 == StageManager::StageNumber;
}

void PopupManager::Update() {
    // Runs down even while the key is up, so a fresh press after a pause longer than the interval
    // is answered at once.
    BackKeyDelay -= platform::Time::deltaTime();
    // Read as held, not as pressed: holding the key repeats the rule every half second.
    if (!_isStageClear && platform::Application::platform() == platform::RuntimePlatform::Android &&
        BackKeyDelay <= 0.f && platform::Input::GetBackKey()) {
        OnBackKey();
        BackKeyDelay = BackKeyInterval;
    }
}

void PopupManager::OnApplicationPause(bool /*paused*/) {
    // The same steps on pause and on resume.
    if (BackKeyPop.empty()) return;
    // With a popup open, or outside a stage, only strays are removed. This also keeps the resume
    // call from opening a second pause popup over the one opened on pause.
    if (gameObject().childCount() > 0 || !StageManager::GetInstance()) {
        DeleteExceptionPopup();
        return;
    }
    if (TutorialRunning()) return;
    const PopupList* list = List();
    // Only a scene whose back-key popup is the pause popup opens it here. Any other back-key popup
    // waits for the key.
    if (list && BackKeyPop == list->Popup_GamePause) Open(BackKeyPop);
}

// ---------------------------------------------------------------------------------------------
// The stack

GameObject* PopupManager::Top() const {
    const std::size_t count = gameObject().childCount();
    return count ? gameObject().GetChild(count - 1) : nullptr;
}

GameObject* PopupManager::Open(const std::string& templateName, bool beside) {
    if (templateName.empty()) {
        platform::Log::Warning("PopupManager: the scene provides no template for this popup");
        return nullptr;
    }
    // A popup placed beside the hub becomes its sibling, so Top, Stack and the back key do not see
    // it.
    GameObject* parent = beside ? gameObject().parent() : &gameObject();
    GameObject* popup = platform::Instantiate(templateName, parent);
    // Top takes the last child as the uppermost popup, so a new one has to be last.
    if (popup && !beside) popup->SetAsLastSibling();
    return popup;
}

// A snapshot of references, because closing popups can change the child list during a loop.
// Callers still test each entry, since closing one popup may remove another.
std::vector<Ref<GameObject>> PopupManager::Stack() const {
    std::vector<Ref<GameObject>> out;
    for (const auto& child : gameObject().children()) out.emplace_back(child.get());
    return out;
}

const PopupList* PopupManager::List() const { return PopupList::GetInstance(); }

bool PopupManager::TutorialRunning() const {
    // The hook is optional and is asked only in a stage scene; without either, no tutorial counts
    // as running.
    return StageManager::GetInstance() && stageHooks.isTutorialActive && stageHooks.isTutorialActive();
}

void PopupManager::SetBackgroundCharacter(bool value) {
    if (StageManager::GetInstance() && stageHooks.setBackgroundCharacter) stageHooks.setBackgroundCharacter(value);
}

// ---------------------------------------------------------------------------------------------
// Openers

#define FB_SIMPLE_OPENER(Operation, field)                     \
    void PopupManager::Operation() {                           \
        if (const PopupList* list = List()) Open(list->field); \
    }

// Each of these opens one template on the stack and passes it nothing. A scene without the list
// does nothing, and an empty template name only logs a warning in Open.
FB_SIMPLE_OPENER(OnShufflePop, Popup_Shuffle)
FB_SIMPLE_OPENER(OnImpossibleMission, Popup_ImpossibleMission)
FB_SIMPLE_OPENER(OnClickSetup, Popup_Setup_AOS)
FB_SIMPLE_OPENER(OnPackagePopup, Popup_Packages)
FB_SIMPLE_OPENER(OnClickShopCoinButton, Popup_Shop_Coin)
FB_SIMPLE_OPENER(OnClickShopMainButton, Popup_Shop_Main)
FB_SIMPLE_OPENER(OnClickShopPlayButton, Popup_Shop_Play)
FB_SIMPLE_OPENER(OnClickLanguage, Popup_Language)
FB_SIMPLE_OPENER(OnClickTutorial, Popup_Tutorial)
FB_SIMPLE_OPENER(OnClickPrivacyPolicy, Popup_PrivacyPolicy)
FB_SIMPLE_OPENER(OnClickTermsOfService, Popup_TermsOfService)
FB_SIMPLE_OPENER(OnClickDailyBonus, Popup_DailyBonus)
FB_SIMPLE_OPENER(OnClickRateUs, Popup_Rate_Us)
FB_SIMPLE_OPENER(OnClickStarChest, Popup_StarChestOpen)
FB_SIMPLE_OPENER(OnClickLoadQuestion, Popup_LoadQuestion)
FB_SIMPLE_OPENER(CallLoadingPop, Popup_Loading)

#undef FB_SIMPLE_OPENER

void PopupManager::OnClickShopBannerButton(const std::string& ID) {
    const PopupList* list = List();
    // An empty ID is refused before opening, so no banner popup appears without a product to
    // offer.
    if (ID.empty() || !list) return;
    GameObject* popup = Open(list->Popup_Shop_Banner);
    if (IBannerOffer* offer = popup ? popup->GetComponent<IBannerOffer>() : nullptr) offer->SetPurchaserID(ID);
}

void PopupManager::OnMoveWarring() {
    if (const PopupList* list = List()) Open(list->Popup_MoveWarring, true);
}

void PopupManager::OnComboPop(int ComboCount) {
    const PopupList* list = List();
    // Combos below 6 show nothing, 6 and 7 have their own popups, and 8 or more share the last
    // one. They open beside the hub, so they neither block the back key nor count as an open
    // popup.
    if (ComboCount < 6 || !list) return;
    if (ComboCount == 6) {
        Open(list->Popup_Combo_Nice, true);
        PlaySound(&SoundManager::Combo_Nice);
    } else if (ComboCount == 7) {
        Open(list->Popup_Combo_Perfect, true);
        PlaySound(&SoundManager::Combo_Perfect);
    } else {
        Open(list->Popup_Combo_Fantastic, true);
        PlaySound(&SoundManager::Combo_Fantastic);
    }
}

void PopupManager::OnBuyToRemainMove(int Count) {
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_BuyToRemainMove) : nullptr;
    if (IContinueOffer* offer = popup ? popup->GetComponent<IContinueOffer>() : nullptr)
        offer->WhatCountToContinue(Count);
}

void PopupManager::OnCongratulationClear() {
    const PopupList* list = List();
    if (!list) return;
    const auto stack = Stack();
    // Closed from the top down. The loading overlay is left alone, because closing it destroys it
    // at once, before its uncovering clip has finished.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        GameObject* child = it->Get();
        if (!child || child->GetComponent<ILoadingOverlay>()) continue;
        if (PopupSetting* popup = child->GetComponent<PopupSetting>()) popup->OffPopupSetting();
    }
    Open(list->Popup_CongratulationClear);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseBGM();
}

bool PopupManager::OnClickMovePlus(int type) {
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_RemainMovePlus) : nullptr;
    platform::Animator* animator = popup ? popup->GetComponent<platform::Animator>() : nullptr;
    // False tells the caller that no clip was started, so nothing should wait for that clip's
    // events.
    if (!animator) return false;
    if (type == 1)
        animator->SetTrigger("Reward");
    else if (type == 0)
        animator->SetTrigger("Continue");
    else
        return false;
    return true;
}

void PopupManager::OnMissionClear(int star, float /*fillAmount*/) {
    if (GameObject* hidden = panel.Get()) hidden->SetActive(false);
    // Closes the ceremony before the clear popup opens and clears _isStageClear, which would
    // otherwise keep the back key from working on that popup.
    UnLockTouch();
    SetBackgroundCharacter(false);
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_MissionClear) : nullptr;
    if (IMissionClearPopup* clear = popup ? popup->GetComponent<IMissionClearPopup>() : nullptr)
        clear->GetStars(star, _isFirst);
}

GameObject* PopupManager::OnMissionFail() {
    SetBackgroundCharacter(false);
    const PopupList* list = List();
    return list ? Open(list->Popup_MissionFail) : nullptr;
}

void PopupManager::OnGamePause() {
    if (IsItemAnimation) return;
    const PopupList* list = List();
    if (!list) return;
    // Open popups are closed first, so the pause popup does not open on top of them.
    const auto stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (GameObject* child = it->Get())
            if (PopupSetting* popup = child->GetComponent<PopupSetting>()) popup->OffPopupSetting();
    Open(list->Popup_GamePause);
}

void PopupManager::OnClickBuyItem(int WhatItem) {
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_ItemBuy) : nullptr;
    if (IItemPopup* item = popup ? popup->GetComponent<IItemPopup>() : nullptr) item->ItemSetting(WhatItem);
}

void PopupManager::OnClickUseItem(int WhatItem) {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    const std::optional<int> owned = OwnedBoosters(*player, WhatItem);
    // There are four boosters: any other index (negative ones too) opens nothing.
    if (!owned) return;
    // With at least one owned the use popup opens; with none the same tap leads to the buy popup
    // for that booster.
    if (*owned >= 1) {
        const PopupList* list = List();
        GameObject* popup = list ? Open(list->Popup_ItemUse) : nullptr;
        if (IItemPopup* item = popup ? popup->GetComponent<IItemPopup>() : nullptr) item->ItemSetting(WhatItem);
    } else {
        OnClickBuyItem(WhatItem);
    }
}

GameObject* PopupManager::OnClickMissionGuid() {
    const PopupList* list = List();
    return list ? Open(list->Popup_MissionGuid) : nullptr;
}

void PopupManager::CallSaveAndLoadLog(int code) {
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_SaveAndLoadLog) : nullptr;
    if (SaveAndLoadLog* log = popup ? popup->GetComponent<SaveAndLoadLog>() : nullptr) log->OnPopup(code);
}

GameObject* PopupManager::GetCoin(int value) {
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->GetCoin) : nullptr;
    // The popup has to be a child of the hub before this call, since its position is used to work
    // out where the coin flies.
    if (GetCoinPopup* coin = popup ? popup->GetComponent<GetCoinPopup>() : nullptr) coin->AnimationStart(value);
    return popup;
}

// Due when no day is stored or the stored day lies before today. Days are counted as dates, so a
// daylight-saving night neither loses nor adds one; a clock set back before the stored day opens
// nothing until that day has passed, so going back and forth never pays a day twice.
GameObject* PopupManager::CallWeeklyBonus() {
    PlayerData* player = PlayerData::GetInstance();
    const PopupList* list = List();
    // The template is checked before any date is written, so a scene without this popup does not
    // use up the day.
    if (!player || !list || list->Popup_WeeklyBonus.empty()) return nullptr;
    const platform::CivilDate today = platform::Calendar::Today();
    bool missedADay = false;
    // If the stored numbers make no date, the block is skipped: the bonus opens and the week is
    // not restarted.
    if (const auto stored = platform::Calendar::StoredDate(player->DailyYear(), player->DailyMonth(), player->DailyDay())) {
        const long days = platform::Calendar::DaysBetween(today, *stored);
        // The difference is negative for a past day. Stored on the 9th and opened on the 10th it
        // is -1, so the bonus opens and the week goes on. Stored on the 8th it is -2, a day was
        // missed and WeeklyXDay goes back to 0. The same day gives 0 and opens nothing.
        if (days >= 0) return nullptr;
        platform::Log::Info("weekly bonus: last shown " + std::to_string(days) + " days ago");
        missedADay = days < -1;
    }
    {
        // The day and the week's restart are written together or not at all.
        platform::PreferenceBatch batch(platform::Prefs());
        if (missedADay) player->WeeklyXDay(0);
        player->DailyYear(today.year);
        player->DailyMonth(today.month);
        player->DailyDay(today.day);
    }
    return Open(list->Popup_WeeklyBonus);
}

void PopupManager::OnClickRoulette(bool isDailySpin) {
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_Roulette) : nullptr;
    if (IRoulettePopup* roulette = popup ? popup->GetComponent<IRoulettePopup>() : nullptr)
        roulette->CheckProgress(isDailySpin);
}

void PopupManager::ExceptionPopup() {
    const PopupList* list = List();
    // Opens only over an empty stack, so it never covers another popup and repeated calls do not
    // pile up.
    if (list && gameObject().childCount() == 0) Open(list->Pop_RewardExcption);
}

void PopupManager::OnClickMiniTutorial(int num) {
    const PopupList* list = List();
    // The sign is tested before the cast to an unsigned index. A number past the end of the list
    // is ignored, so a scene may provide fewer cards than the stage table names.
    if (!list || num < 0 || static_cast<std::size_t>(num) >= list->TutorialsPopupList.size()) return;
    GameObject* popup = Open(list->TutorialsPopupList[static_cast<std::size_t>(num)]);
    if (IMiniTutorialCard* card = popup ? popup->GetComponent<IMiniTutorialCard>() : nullptr) card->OnTutorial(num);
}

void PopupManager::CallLoadingTutorialPop(const std::string& SceneName, int SceneImage) {
    platform::Log::Info(SceneName + std::to_string(SceneImage));
    const int drawn = platform::Random::Presentation().Range(0, 10);
    // 0 asks for a drawn image; any other number is used as given. The result is kept in a static
    // so that the next scene's overlay uncovers with the same image that covered this one.
    LoadingImageManager::LoadingImageNumber = SceneImage != 0 ? SceneImage : drawn;
    const PopupList* list = List();
    GameObject* popup = list ? Open(list->Popup_LoadingTutorial) : nullptr;
    if (ILoadingOverlay* overlay = popup ? popup->GetComponent<ILoadingOverlay>() : nullptr) {
        overlay->FadeIn(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber, SceneName);
    } else {
        // Without its overlay the change still happens, only without the cover.
        if (popup) platform::Destroy(popup);
        platform::Log::Error("PopupManager: no loading overlay in this scene; changing to '" + SceneName +
                             "' without it");
        platform::SceneManager::LoadScene(SceneName);
    }
    platform::Log::Info("광고 노출 후 씬 로딩 완료");
}

void PopupManager::CallLoadingTutorialPop() {
    const PopupList* list = List();
    // The uncovering half, called from Start. If no overlay can be made, the scene simply stays
    // uncovered.
    GameObject* popup = list ? Open(list->Popup_LoadingTutorial) : nullptr;
    if (ILoadingOverlay* overlay = popup ? popup->GetComponent<ILoadingOverlay>() : nullptr)
        overlay->FadeOut(LoadingImageManager::SceneTransTime, LoadingImageManager::LoadingImageNumber);
}

// ---------------------------------------------------------------------------------------------
// Other operations

void PopupManager::InputStageNumber(int num) { StageManager::StageNumber = num; }

void PopupManager::UnLockTouch() {
    // Only children with the clear-ceremony interface are closed; other popups stay. The flag is
    // cleared even when no ceremony is found, so the back key always works again afterwards.
    const auto stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (GameObject* child = it->Get())
            if (child->GetComponent<IClearCeremony>())
                if (PopupSetting* popup = child->GetComponent<PopupSetting>()) popup->OffPopupSetting();
    _isStageClear = false;
}

void PopupManager::RewardContinueStage() {
    const auto stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        GameObject* child = it->Get();
        IContinueOffer* offer = child ? child->GetComponent<IContinueOffer>() : nullptr;
        if (!offer) continue;
        // The offer is told of the reward before it is closed, so its closing can already take the
        // reward into account.
        offer->SetRewardContinue();
        if (PopupSetting* popup = child->GetComponent<PopupSetting>()) popup->OffPopupSetting();
    }
}

void PopupManager::ChestOpen() {
    // Passes the call to each open clear popup and leaves the other popups alone.
    for (const Ref<GameObject>& ref : Stack())
        if (GameObject* child = ref.Get())
            if (IMissionClearPopup* clear = child->GetComponent<IMissionClearPopup>()) clear->InStars();
}

void PopupManager::SetNotchHighlight(bool value) {
    // A count rather than a flag, because popups can overlap: two opened and one closed leaves 1,
    // and the strips stay dimmed. The floor of 0 keeps a surplus close from cancelling a later
    // open.
    notchCount = value ? notchCount + 1 : std::max(0, notchCount - 1);
    for (const Ref<NotchHighlight>& ref : notchHighlights)
        if (NotchHighlight* strip = ref.Get()) strip->SetPopupActive(notchCount > 0);
}

int PopupManager::MiniTutorialCard(int stage) {
    for (const StageCard& entry : kMiniTutorialCards)
        if (entry.stage == stage) return entry.card;
    // -1 stands for a stage without a card, since 0 is a valid card number.
    return -1;
}

void PopupManager::SerchActiveMiniTutorials() {
    const int card = MiniTutorialCard(StageManager::StageNumber);
    if (card >= 0) OnClickMiniTutorial(card);
}

bool PopupManager::SerchTutorialStage(int num) {
    // The result is true for a stage that is not in the element list: 8 gives true, 7 gives false.
    return std::find(kElementStages.begin(), kElementStages.end(), num) == kElementStages.end();
}

void PopupManager::OnClickMoreGame() { platform::Application::OpenURL(moreGameURL); }
void PopupManager::FaceBookLike() { platform::Application::OpenURL(videoChannelURL); }
void PopupManager::OnClickPrivacyPolicyURL() { platform::Application::OpenURL(privacyPolicyURL); }

void PopupManager::OnClickServiceCenter() {
    const std::string subject = EscapeURL("Brisk Lumen Cs Report");
    // Both texts are escaped before they are joined, so their spaces and line breaks cannot split
    // the link. The question mark and ampersand that separate its parts are added unescaped.
    const std::string body = EscapeURL("_____\n\nDevice Model : " + platform::SystemInfo::deviceModel() +
                                       "\n\nDevice OS : " + platform::SystemInfo::operatingSystem() + "\n\n_____");
    platform::Application::OpenURL("mailto:" + supportMail + "?subject=" + subject + "&body=" + body);
}

std::string PopupManager::EscapeURL(const std::string& text) {
    std::string escaped = platform::Url::Escape(text);
    // A mail link takes a plus sign literally, so "Cs+Report" becomes "Cs%20Report". The
    // replacement contains no plus, so searching on from the same position cannot loop forever.
    for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at))
        escaped.replace(at, 1, "%20");
    return escaped;
}

void PopupManager::OnBackKey() {
    // A running tutorial takes the key for itself: it is ended through the hook and no popup is
    // touched.
    if (TutorialRunning()) {
        if (stageHooks.tutorialEnd) stageHooks.tutorialEnd();
        return;
    }
    // Strays go first, so that an object without back-key handling does not keep swallowing the
    // key.
    DeleteExceptionPopup();
    if (_isStageClear || IsItemAnimation) return;
    GameObject* top = Top();
    if (!top) {
        if (!BackKeyPop.empty()) Open(BackKeyPop);
        return;
    }
    // The popup decides for itself what the key does. A coin popup on top is no PopupSetting, so
    // the press is dropped instead of reaching the popup below.
    if (PopupSetting* popup = top->GetComponent<PopupSetting>()) popup->PressedBackKey();
}

void PopupManager::DeleteExceptionPopup() {
    for (const Ref<GameObject>& ref : Stack()) {
        GameObject* child = ref.Get();
        // Coin popups are spared because they remove themselves when their clip ends, after taking
        // their counter off the list.
        if (child && !child->GetComponent<PopupSetting>() && !child->GetComponent<GetCoinPopup>())
            platform::Destroy(child);
    }
}

// ---------------------------------------------------------------------------------------------
// Coin counters

void PopupManager::GoldAdd(UserGold* gold) {
    if (!gold) return;
    const Ref<UserGold> ref(gold);
    // Each counter is listed once, so it is refreshed once and GoldRemove has a single entry to
    // erase. Start and a coin popup may both try to add the same one.
    if (std::find(golds.begin(), golds.end(), ref) == golds.end()) golds.push_back(ref);
}

void PopupManager::GoldRemove(UserGold* gold) {
    if (!gold) return;
    const auto it = std::find(golds.begin(), golds.end(), Ref<UserGold>(gold));
    if (it == golds.end()) return;
    // Stops a count still running, so that a counter taken off the list does not go on changing
    // its number.
    gold->StopAllRoutines();
    golds.erase(it);
}

void PopupManager::GoldRefresh() {
    // Works on a copy, so a counter that is added or removed during the calls does not upset the
    // loop.
    for (const Ref<UserGold>& ref : std::vector<Ref<UserGold>>(golds))
        if (UserGold* gold = ref.Get()) gold->Goldsynchronization();
}

void PopupManager::GoldFix() {
    for (const Ref<UserGold>& ref : std::vector<Ref<UserGold>>(golds))
        if (UserGold* gold = ref.Get()) gold->GoldFixed();
}

UserGold* PopupManager::GetGold(UserGold* gold) {
    UserGold* best = nullptr;
    float bestHeight = 0.f;
    for (const Ref<UserGold>& ref : golds) {
        UserGold* candidate = ref.Get();
        // Skips destroyed counters, the caller's own and those not visible in the hierarchy, since
        // a coin should not fly to something the player cannot see.
        if (!candidate || candidate == gold || !candidate->gameObject().activeInHierarchy()) continue;
        const float height = ScreenHeight(candidate->gameObject());
        // The highest counter on screen wins: with others at 900 and 1200 pixels the one at 1200
        // is taken. On a tie the earlier entry stays.
        if (!best || height > bestHeight) {
            best = candidate;
            bestHeight = height;
        }
    }
    // Returning the given counter tells AnimationStart that there is no other target, and it then
    // plays the clip without a flight target.
    return best ? best : gold;
}
