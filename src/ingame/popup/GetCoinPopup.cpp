/*
 * Runs one coin gain from the popup's creation to its removal. The hub calls AnimationStart, which
 * shows the amount, picks the counter to fly to and fires one of two animator triggers. From there
 * the clip's events drive the rest: the flight, the count-up of the hub's counters and the end.
 * The popup's own counter is on the hub's list from AnimationStart until End, so the hub's refresh
 * reaches it too.
 */
#include "ingame/popup/GetCoinPopup.h"

#include "ingame/popup/PopupManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Where the coin ends beside its counter: to the right of and below a counter in the top bar,
// to the left of any other.
constexpr Vector3 kTopBarShift{15.f, -30.f, 0.f};
constexpr Vector3 kOtherShift{-95.f, 0.f, 0.f};
constexpr const char* kTopBarName = "UI Top";

PopupManager* Hub() { return PopupManager::Find(); }

// The local position of a UI object in its parent: from the parent's pivot to its own, in the
// parent's units. A plain object keeps its transform's local position.
Vector3 LocalPositionIn(const GameObject& object, const GameObject& parent) {
    const platform::RectTransform* rt = object.GetComponent<platform::RectTransform>();
    if (!rt) return object.transform().localPosition;
    // Both placements are taken against the same canvas size, so their difference is a plain
    // offset in canvas units. Dividing by the parent's scale turns it into the parent's units: 60
    // apart under a scale of 2 gives 30.
    const Vector2 canvasSize = platform::CanvasSizeOf(parent);
    const platform::UIPlacement outer = platform::PlaceInCanvas(parent, canvasSize);
    const platform::UIPlacement inner = platform::PlaceInCanvas(object, canvasSize);
    const platform::RectTransform* parentRt = parent.GetComponent<platform::RectTransform>();
    const Vector2 parentPivot = parentRt ? parentRt->pivot : Vector2{0.5f, 0.5f};
    const Vector2 from{outer.rect.x + outer.rect.width * parentPivot.x,
                       outer.rect.y + outer.rect.height * parentPivot.y};
    const Vector2 to{inner.rect.x + inner.rect.width * rt->pivot.x, inner.rect.y + inner.rect.height * rt->pivot.y};
    // A scale of 0 is replaced by 1 to avoid dividing by zero.
    const Vector2 scale{outer.scale.x != 0.f ? outer.scale.x : 1.f, outer.scale.y != 0.f ? outer.scale.y : 1.f};
    return {(to.x - from.x) / scale.x, (to.y - from.y) / scale.y, object.transform().localPosition.z};
}

}  // namespace

GetCoinPopup::GetCoinPopup() {
    RegisterAnimationEvent("ElseGoldMove", [this] { ElseGoldMove(); });
    RegisterAnimationEvent("GoldRefrash", [this] { GoldRefrash(); });
    RegisterAnimationEvent("ClearRewardSetting",
                           [this](const platform::AnimationEvent& e) { ClearRewardSetting(e.intParameter); });
    RegisterAnimationEvent("EndAnimation", [this] { EndAnimation(); });
    RegisterAnimationEvent("CallCoinPlusNormal", [this] { CallCoinPlusNormal(); });
    RegisterAnimationEvent("CallCoinPlusTwice", [this] { CallCoinPlusTwice(); });
}

void GetCoinPopup::AnimationStart(int value) {
    if (platform::Text* text = goldText.Get()) text->text = std::to_string(value);
    UserGold* own = gold.Get();
    if (!own) return;
    PopupManager* hub = Hub();
    UserGold* target = own;
    if (hub) {
        // GetGold skips the counter it is given and returns it only when no other active one
        // exists, so getting the own counter back means there is nowhere to fly. EndPosition is
        // then left unset.
        hub->GoldAdd(own);
        target = hub->GetGold(own);
    }
    platform::Animator* animator = GetComponent<platform::Animator>();
    if (target == own) {
        if (animator) animator->SetTrigger("Next_Me");
        return;
    }
    if (animator) animator->SetTrigger("Next");

    // The target's position as it would lie under this popup, keeping its own layout values; it
    // is moved here for the reading and put back where it was.
    GameObject& targetObject = target->gameObject();
    GameObject* oldParent = targetObject.parent();
    // The sibling index is read before the move, because changing the parent loses the place among
    // the siblings.
    const int oldIndex = targetObject.GetSiblingIndex();
    targetObject.SetParent(&gameObject(), false);
    const Vector3 local = LocalPositionIn(targetObject, gameObject());
    targetObject.SetParent(oldParent, false);
    targetObject.SetSiblingIndex(oldIndex);

    const bool inTopBar = oldParent && oldParent->name == kTopBarName;
    // The shift depends on the counter's real parent: a local position of (200, 500) becomes (215,
    // 470) in the top bar and (105, 500) elsewhere.
    EndPosition = local + (inTopBar ? kTopBarShift : kOtherShift);
}

void GetCoinPopup::ElseGoldMove() { StartRoutine(Flight()); }

void GetCoinPopup::GoldRefrash() {
    GameObject* parent = gameObject().parent();
    // The hub is looked up on the parent, so this works only while the popup is a direct child of
    // the hub.
    if (PopupManager* hub = parent ? parent->GetComponent<PopupManager>() : nullptr) hub->GoldRefresh();
}

void GetCoinPopup::ClearRewardSetting(int n) {
    if (UserGold* own = gold.Get()) own->GetRewardGold(n);
}

void GetCoinPopup::EndAnimation() {
    // The counter leaves the hub's list before its object is destroyed.
    End();
    platform::Destroy(&gameObject());
}

void GetCoinPopup::End() {
    UserGold* own = gold.Get();
    if (!own) return;
    if (PopupManager* hub = Hub()) hub->GoldRemove(own);
    // GoldRemove stops the count only for a listed counter, so it is stopped here as well for a
    // scene without a hub.
    own->StopAllRoutines();
}

std::vector<Vector2> GetCoinPopup::FlightPath(Vector2 from, Vector2 to) {
    std::vector<Vector2> points;
    float step = 0.005f;
    for (float t = 0.f; t <= 1.f; t += step) {
        points.push_back(Lerp(from, to, t));
        // The step grows before it is added, so t runs 0, 0.0055, 0.0115, 0.018 and so on. That
        // makes 54 points, the last near t = 0.98, so the path stops just short of its target.
        step += 0.0005f;
    }
    return points;
}

platform::Routine GetCoinPopup::Flight() {
    co_await platform::WaitForEndOfFrame{};
    const Vector2 end = EndPosition.XY();
    for (const Vector2& point : FlightPath(FlightStart, end)) {
        if (GameObject* coin = moveObject.Get()) coin->transform().localPosition = Vector3(point.x, point.y, 0.f);
        co_await platform::WaitForSeconds(FlightStepTime);
    }
    // Closes the gap the path leaves and restores the target's z, which was held at 0 on the way.
    if (GameObject* coin = moveObject.Get()) coin->transform().localPosition = EndPosition;
    co_await platform::NextFrame{};
}
