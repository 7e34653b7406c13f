/*
 * Shows the whole stage map with a few row objects that are moved and renumbered as the player
 * scrolls. Start measures one period, the stages held by one pass through MoveParents;
 * PopulateList places the rows from the next stage upwards; after that each scroll change runs
 * CheckRecycle, which calls RecycleBtn when the row position has changed. A row turns its first
 * stage number into the look of its buttons, using sprites, reward boxes and the one highlight
 * that the list holds. _LowLevel, the order of the content's children and the rows' stage numbers
 * must change together. The scroll thumb and the list pass their position to each other.
 */
#include "meta/WorldMapList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/DataContainer.h"
#include "board/SpriteContainer.h"
#include "board/StageManager.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/ui/Canvas.h"
#include "services/PlayerData.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {
constexpr int kRewardEvery = 15;

RectTransform* RectOf(const GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// A row

int ScrollMoveParent::GetButtonCount() const {
    return static_cast<int>(std::count(myButtons.begin(), myButtons.end(), ButtonKined::Button));
}

void ScrollMoveParent::CreateButtons() {
    // Buttons are built once; when PopulateList runs again, the row is just renumbered.
    if (!buttonList.empty()) return;
    const DynamicScrollList_Nimbolt* list = scrollList.Get();
    const RectTransform* rt = GetComponent<RectTransform>();
    deskSize = rt ? rt->sizeDelta : Vector2{};
    const float slots = static_cast<float>(std::max<std::size_t>(myButtons.size(), 1));
    // A row 700 wide with a side padding of 50 and three slots gives 200 per slot, and with
    // mPadding.x added the buttons stand at x = -200, 0 and 200. The minimum of one slot above
    // keeps an empty row from dividing by zero.
    mSpacingX = (deskSize.x - 2.f * mPadding.x) / slots;
    for (std::size_t i = 0; i < myButtons.size(); ++i) {
        // Slots are centred in their share of the row.
        const float x = mSpacingX * (static_cast<float>(i) + 0.5f) - deskSize.x / 2.f;
        if (myButtons[i] == ButtonKined::Button) {
            GameObject* button = platform::Instantiate(stageButton, &gameObject());
            StageButton* stage = button ? button->GetComponent<StageButton>() : nullptr;
            if (!stage) continue;
            if (RectTransform* b = RectOf(button)) b->anchoredPosition = {mPadding.x + x, mPadding.y};
            buttonList.emplace_back(stage);
        } else {
            const int kind = static_cast<int>(myButtons[i]);
            GameObject* deco = platform::Instantiate(decoObject, &gameObject());
            if (!deco) continue;
            if (platform::Image* image = deco->GetComponentInChildren<platform::Image>(true); image && list)
                image->sprite = list->GetDecoImage(kind - 1);
            if (RectTransform* d = RectOf(deco)) d->anchoredPosition = {DecoPadding.x + x, DecoPadding.y};
            DecoButton.emplace_back(deco);
            // Counts the row's own decorations, which fill the front of DecoButton. Fillers are
            // appended later without being counted, and that is how ChangeButtons tells the two
            // apart.
            ++DecoButtonTotalCount;
        }
    }
}

// Of the given position only x is used; the height is that of the other decorations.
GameObject* ScrollMoveParent::CreateEmptyButton(platform::Vector3 MyPos) {
    GameObject* deco = platform::Instantiate(decoObject, &gameObject());
    if (!deco) return nullptr;
    if (const DynamicScrollList_Nimbolt* list = scrollList.Get())
        if (platform::Image* image = deco->GetComponentInChildren<platform::Image>(true))
            image->sprite = list->GetDecoImage(platform::Random::Range(0, 2));
    if (RectTransform* d = RectOf(deco)) d->anchoredPosition = {MyPos.x, DecoPadding.y};
    DecoButton.emplace_back(deco);
    return deco;
}

void ScrollMoveParent::ShowFiller(const StageButton& button) {
    const RectTransform* b = button.GetComponent<RectTransform>();
    const float x = b ? b->anchoredPosition.x : 0.f;
    for (const platform::Ref<GameObject>& ref : DecoButton) {
        GameObject* deco = ref.Get();
        const RectTransform* d = RectOf(deco);
        // Finds a decoration already standing at this x, within one unit, so that repeated
        // recycling does not pile up new fillers.
        if (deco && d && std::fabs(d->anchoredPosition.x - x) <= 1.f) {
            deco->SetActive(true);
            return;
        }
    }
    CreateEmptyButton({x, 0.f, 0.f});
}

// Numbers the buttons upwards from FirstStage and sets their whole look again, because a recycled
// button may last have shown a stage in another state.
void ScrollMoveParent::ChangeButtons(int FirstStage) {
    firstStage_ = FirstStage;
    DynamicScrollList_Nimbolt* list = scrollList.Get();
    if (!list) return;
    const int total = StageManager::TotalStage;
    const PlayerData* player = PlayerData::GetInstance();
    // Without a player record nothing counts as cleared, and stage 1 is the next stage.
    const int cleared = player ? player->PresentLevel() : 0;

    // A row that starts beyond the last stage hides its own decorations. Fillers, at index
    // DecoButtonTotalCount and above, are hidden here as well, and ShowFiller brings back those
    // still needed.
    const bool decorated = FirstStage >= 0 && FirstStage <= total;
    for (std::size_t i = 0; i < DecoButton.size(); ++i)
        if (GameObject* deco = DecoButton[i].Get())
            deco->SetActive(decorated && static_cast<int>(i) < DecoButtonTotalCount);

    GameObject* tint = list->GetTintObj();
    auto forgetTint = [&](StageButton& button) {
        // The list has a single highlight, so a button may hide it only while it hangs under that
        // button; otherwise this row would switch it off on another one.
        if (tint && tint->parent() == &button.gameObject()) {
            tint->SetActive(false);
            button.obj_Tint.Reset();
        }
    };
    for (std::size_t i = 0; i < buttonList.size(); ++i) {
        StageButton* button = buttonList[i].Get();
        if (!button) continue;
        const int N = FirstStage + static_cast<int>(i);
        button->getStageNum(N);
        button->SetMission(list->GetMissionSprite(N));

        // With 32 stages cleared, 45 and 60 carry a box, while a button that now shows 30 gives
        // its box back. A button that already holds a box keeps it, so recycling does not draw a
        // second one from the list.
        if (N % kRewardEvery == 0 && N > cleared && N <= total) {
            if (!button->SetRewardBox()) button->SetRewardBox(list->GetRewardBox());
        } else if (GameObject* box = button->SetRewardBox()) {
            list->returnRewardBox(box);
            button->SetRewardBox(nullptr);
        }

        GameObject& object = button->gameObject();
        // With 10 stages cleared, 12 and up take this branch, 11 the next one, and 10 and below
        // the last.
        if (N > cleared + 1) {
            object.SetActive(N <= total);
            if (N > total) ShowFiller(*button);
            forgetTint(*button);
            button->SetButtonSprite(list->GetStageSprites(0));
            button->SetStars({});
            button->ApplyTextColors(2);
            // Stages further ahead react to a press only when the list's StageOpen is set.
            button->SetInteractable(list->StageOpen);
        } else if (N == cleared + 1) {
            object.SetActive(N <= total);
            button->SetButtonSprite(list->GetStageSprites(1));
            button->SetInteractable(true);
            if (tint) {
                tint->SetParent(&object);
                tint->SetAsFirstSibling();
                tint->SetActive(true);
                if (RectTransform* t = RectOf(tint)) t->anchoredPosition = {};
                tint->transform().localPosition = {};
                button->obj_Tint = tint;
            }
            button->SetStars({});
            button->ApplyTextColors(1);
        } else {
            object.SetActive(N >= 0);
            forgetTint(*button);
            button->SetButtonSprite(list->GetStageSprites(2));
            button->SetInteractable(true);
            button->ApplyTextColors(0);
            const int stars = player ? player->GetLevelStartCount(N) : 0;
            // A cleared stage shows at least one star: counts 0 and 1 both give picture 0, and
            // count 3 gives picture 2.
            button->SetStars(list->GetStarSprites(std::max(stars, 1) - 1));
        }
    }
}

void ScrollMoveParent::PositionChange(bool Value) {
    const DynamicScrollList_Nimbolt* list = scrollList.Get();
    const int period = list ? list->SaveToTotalButtonCount : 0;
    const StageButton* first = buttonList.empty() ? nullptr : buttonList.front().Get();
    // The number on the first button is the base; firstStage_ stands in when the row has no such
    // button.
    const int from = first ? first->getStageNum() : firstStage_;
    // A recycled row jumps over all the others, so its numbers shift by exactly one period. With
    // rows of 3, 4 and 3 buttons the period is 10, and a row starting at 4 goes on to 14 or from
    // 14 back to 4.
    ChangeButtons(Value ? from + period : from - period);
}

// ---------------------------------------------------------------------------------------------
// The scroll thumb

void StageScrollBar::Awake() { Rect = GetComponent<RectTransform>(); }

void StageScrollBar::Update() {
    ScrollActiveDelay += platform::Time::deltaTime();
    // An inactive object gets no more updates, so the bar cannot show itself again; CheckRecycle
    // does that and resets the delay.
    if (ScrollActiveDelay > HideAfter) gameObject().SetActive(false);
}

void StageScrollBar::OnUIPointerDown(const platform::UIPointerEvent& event) {
    OnClickScrollBar(event.position.y, static_cast<float>(platform::Screen::height()));
}

void StageScrollBar::OnDrag(const platform::UIPointerEvent& event) {
    OnClickScrollBar(event.position.y, static_cast<float>(platform::Screen::height()));
}

void StageScrollBar::OnClickScrollBar(float YPosition, float YPixel) {
    ScrollActiveDelay = 0.f;
    RectTransform* thumb = ScrollButton.Get();
    const RectTransform* bar = Rect.Get();
    if (!thumb || !bar || YPixel <= 0.f) return;
    const Vector2 canvas = platform::CanvasSizeOf(gameObject());
    const platform::Rect barRect = platform::PlaceInCanvas(gameObject(), canvas).rect;
    const float s = thumb->sizeDelta.y;
    const float H = barRect.height;
    // Bar and thumb are measured in canvas units, so the pointer is converted from pixels: 960 of
    // 1920 pixels on a canvas 1280 high is 640.
    const float pointer = YPosition / YPixel * canvas.y;
    const float room = H - s;
    // Centres the thumb under the pointer and keeps it inside the bar. With a bar of 1000 and a
    // thumb of 100, a pointer 550 above the bar's lower edge gives y = 500 and a scroll value of
    // 500 / 900, about 0.56. The max keeps the clamp's bounds in order when the thumb is taller
    // than the bar.
    const float y = std::clamp(pointer - barRect.y - s / 2.f, 0.f, std::max(room, 0.f));
    thumb->anchoredPosition.y = y;
    if (DynamicScrollList_Nimbolt* list = _stageViewPort.Get()) list->ScrollBarValueChange(room > 0.f ? y / room : 0.f);
}

// Moves the thumb without calling the list back, which keeps the two from setting each other off
// in a circle.
void StageScrollBar::ScrollRectValueChange(float ScrollRectValue) {
    RectTransform* thumb = ScrollButton.Get();
    if (!thumb) return;
    // std::clamp would let a NaN through, because comparisons with it are false.
    const float v = std::isnan(ScrollRectValue) ? 0.f : std::clamp(ScrollRectValue, 0.f, 1.f);
    const platform::Rect barRect = platform::PlaceInCanvas(gameObject(), platform::CanvasSizeOf(gameObject())).rect;
    thumb->anchoredPosition.y = v * std::max(barRect.height - thumb->sizeDelta.y, 0.f);
}

// ---------------------------------------------------------------------------------------------
// The list

void DynamicScrollList_Nimbolt::Start() {
    scrollRect = GetComponent<platform::ScrollRect>();
    platform::ScrollRect* scroll = scrollRect.Get();
    if (scroll) {
        scroll->content = _myViewPort;
        scroll->onValueChanged.AddListener(this, [this](Vector2) { CheckRecycle(); });
    }
    if (wallPaper.size() >= 2 && wallPaper[0].Get() && wallPaper[1].Get()) {
        wallPaperSize = std::fabs(wallPaper[0]->sizeDelta.y);
        // The second wallpaper starts right above the first; MoveWallpapers relies on this spacing
        // of one height.
        wallPaper[1]->anchoredPosition = {0.f, wallPaper[0]->anchoredPosition.y + wallPaperSize};
    }
    if (const RectTransform* bg = wallBackground.Get()) wallDefaultPosition = bg->anchoredPosition;
    if (const DataContainer* data = DataContainer::GetInstance()) missionInfo = data->GetMissionID();
    // The first row's size is used for the whole map, so the rows need the same height.
    if (!MoveParents.empty() && MoveParents[0].Get())
        if (const RectTransform* rt = MoveParents[0]->GetComponent<RectTransform>()) MoveParentSize = rt->sizeDelta;
    if (const PlayerData* player = PlayerData::GetInstance()) MyLevel = player->PresentLevel() + 1;
    totalStage = StageManager::TotalStage;

    SaveToTotalButtonCount = 0;
    rowPrefix_.clear();
    for (const platform::Ref<ScrollMoveParent>& row : MoveParents) {
        // Holds the number of stages before each row of a period: rows of 3, 4 and 3 buttons give
        // 0, 3 and 7, and a period of 10.
        rowPrefix_.push_back(SaveToTotalButtonCount);
        SaveToTotalButtonCount += row.Get() ? row->GetButtonCount() : 0;
    }
    // With an empty period the loop below would not end, and RowOfStage would have nothing to
    // divide by.
    if (SaveToTotalButtonCount <= 0 || MoveParentSize.y <= 0.f) {
        platform::Log::Error("DynamicScrollList_Nimbolt: the map has no rows of stage buttons");
        return;
    }
    rowCount_ = 0;
    // Counts rows until the stages are covered: 25 stages in rows of 3, 4 and 3 take 8 rows, which
    // hold 27.
    for (int stages = 0; stages < totalStage; ++rowCount_) {
        const ScrollMoveParent* row = MoveParents[static_cast<std::size_t>(rowCount_) % MoveParents.size()].Get();
        stages += row ? row->GetButtonCount() : 0;
    }
    PopulateList();
}

int DynamicScrollList_Nimbolt::FirstStageOfRow(int row) const {
    const int n = RowObjectCount();
    if (n == 0 || row < 0) return 1;
    // With rows of 3, 4 and 3 buttons, row 4 is the second row of the second period: 1 + 1 * 10 +
    // 3 = 14.
    return 1 + (row / n) * SaveToTotalButtonCount + rowPrefix_[static_cast<std::size_t>(row % n)];
}

// The reverse of FirstStageOfRow, for a stage anywhere in its row. With rows of 3, 4 and 3
// buttons, stage 18 has index 17, so period 1 and 7 within it, which is row 1 * 3 + 2 = 5. A stage
// below 1 is treated as stage 1.
int DynamicScrollList_Nimbolt::RowOfStage(int stage) const {
    const int n = RowObjectCount();
    if (n == 0 || SaveToTotalButtonCount <= 0) return 0;
    const int index = std::max(stage, 1) - 1;
    const int period = index / SaveToTotalButtonCount, within = index % SaveToTotalButtonCount;
    int k = n - 1;
    while (k > 0 && rowPrefix_[static_cast<std::size_t>(k)] > within) --k;
    return period * n + k;
}

float DynamicScrollList_Nimbolt::ViewHeight() const {
    return platform::PlaceInCanvas(gameObject(), platform::CanvasSizeOf(gameObject())).rect.height;
}

float DynamicScrollList_Nimbolt::ContentY() const {
    const RectTransform* content = _myViewPort.Get();
    return content ? content->anchoredPosition.y : 0.f;
}

float DynamicScrollList_Nimbolt::ScrollValue() const {
    const platform::ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->verticalNormalizedPosition() : 0.f;
}

void DynamicScrollList_Nimbolt::PlaceFixed(GameObject* object, int slot) {
    // Positions refer to the middle of a slot: at a row height of 200, slot 3 lies at 700.
    if (RectTransform* rt = RectOf(object))
        rt->anchoredPosition = {0.f, MoveParentSize.y * (static_cast<float>(slot) + 0.5f)};
}

void DynamicScrollList_Nimbolt::PlaceRow(ScrollMoveParent& row, int rowIndex) {
    // Row indices leave out the slot that the banner takes, so the index has to go through SlotOf
    // first.
    if (RectTransform* rt = row.GetComponent<RectTransform>())
        rt->anchoredPosition = {0.f, MoveParentSize.y * (static_cast<float>(SlotOf(rowIndex)) + 0.5f)};
}

// These pieces keep a slot of their own, so recycling has to pass them over when it looks for a
// row.
bool DynamicScrollList_Nimbolt::IsFixed(const GameObject& object) const {
    return &object == bannerParent.Get() || &object == tobeContinueParent.Get() ||
           &object == tobeContinueTopSpriteObj.Get() || &object == ScrollPackageParent.Get();
}

// Lays the map out afresh. Start and ResettingButton both end here, so it must cope with rows that
// earlier scrolling left in other places.
void DynamicScrollList_Nimbolt::PopulateList() {
    RectTransform* content = _myViewPort.Get();
    const int n = RowObjectCount();
    if (!content || n == 0 || SaveToTotalButtonCount <= 0) return;
    // Once the last stage is cleared, no button on the map takes the highlight, so it is switched
    // off here.
    if (MyLevel > totalStage)
        if (GameObject* tint = _stageButton_Tint.Get()) tint->SetActive(false);
    const float h = MoveParentSize.y;

    // The row of the next stage (the last row once every stage is cleared) stands right above
    // the banner slot; the rows below it come in as the player scrolls down.
    const int anchor = RowOfStage(std::min(std::max(MyLevel, 1), totalStage));
    BeforeYPosition = 0.f;
    _LowLevel = anchor;
    _BannerLevel = anchor;
    _HighLevel = rowCount_ + 1;
    MyPos = 0;

    // The three extra slots hold the banner and the two pieces placed at rowCount_ + 1 and
    // rowCount_ + 2: 8 rows of 200 make a content 2200 high.
    content->sizeDelta = {MoveParentSize.x, h * static_cast<float>(rowCount_ + 3)};
    viewPortSizeY = content->sizeDelta.y;
    PlaceFixed(bannerParent.Get(), _BannerLevel);
    PlaceFixed(ScrollPackageParent.Get(), _BannerLevel);
    PlaceFixed(tobeContinueParent.Get(), rowCount_ + 1);
    PlaceFixed(tobeContinueTopSpriteObj.Get(), rowCount_ + 2);

    for (int i = 0; i < n; ++i) {
        const int rowIndex = anchor + i;
        // The remainder picks the row object whose button count fits this index; FirstStageOfRow
        // counts on the same pairing. With three objects and anchor 4 the order is 1, 2, 0.
        ScrollMoveParent* row = MoveParents[static_cast<std::size_t>(rowIndex % n)].Get();
        if (!row) continue;
        PlaceRow(*row, rowIndex);
        row->CreateButtons();
        row->ChangeButtons(FirstStageOfRow(rowIndex));
        // Leaves the children in order from the lowest row to the highest, which RecycleBtn needs
        // to find both ends.
        row->gameObject().SetAsLastSibling();
        // Rows past the last stage wait hidden until recycling brings them down.
        if (rowIndex >= rowCount_) row->gameObject().SetActive(false);
    }

    // The content moves down as the player goes up the map, so its y runs from 0 to this limit:
    // content 2200 and view 1200 give -1000.
    const float lowest = -std::max(viewPortSizeY - ViewHeight(), 0.f);
    content->anchoredPosition.y = std::max(-h * static_cast<float>(_BannerLevel), lowest);
    if (platform::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
    MyPos = RowPosition();
    FollowBackground(ContentY());
    // Taken after the jump to the new position, so the next scroll change does not move the
    // wallpapers by the whole jump.
    BeforeYPosition = ContentY();
    PassThumbValue();
    // Fill the view at once, also near the top where the view shows rows below the next stage.
    RecycleBtn();
}

// Gives the index that the lowest row object should have at the present scroll position;
// RecycleBtn moves rows until _LowLevel matches it or an end of the map is reached.
int DynamicScrollList_Nimbolt::RowPosition() const {
    const float h = MoveParentSize.y;
    if (h <= 0.f) return 0;
    // At a row height of 200, a content y of -1500 means slot 7. RowsBelowView is taken off to
    // keep rows ready below the view, so the result can be negative near the start.
    int p = static_cast<int>(std::trunc(-ContentY() / h)) - RowsBelowView;
    // From the banner slot upwards, slots run one ahead of row indices.
    if (p >= _BannerLevel) p = std::max(p - 1, 0);
    return p;
}

void DynamicScrollList_Nimbolt::CheckRecycle() {
    const float y = ContentY();
    // In the half nearer stage 1 the list stops hard at its end; in the other half it may spring
    // past it.
    if (platform::ScrollRect* scroll = scrollRect.Get())
        scroll->movementType = y > -viewPortSizeY / 2.f ? platform::ScrollRect::MovementType::Clamped
                                                        : platform::ScrollRect::MovementType::Elastic;
    // Needs the previous position in BeforeYPosition, so it has to run before the next line
    // replaces it.
    MoveWallpapers(y);
    BeforeYPosition = y;
    FollowBackground(y);
    PassThumbValue();
    if (StageScrollBar* bar = _scrollBar.Get()) {
        bar->gameObject().SetActive(true);
        bar->ScrollActiveDelay = 0.f;
    }
    // Within one row height nothing has to move, so most small scroll steps end here.
    if (RowPosition() != MyPos) RecycleBtn();
}

void DynamicScrollList_Nimbolt::RecycleBtn() {
    RectTransform* content = _myViewPort.Get();
    const int n = RowObjectCount();
    if (!content || n == 0) return;
    MyPos = RowPosition();
    // Relies on the sibling order: the first child that is a row is the lowest one, the last is
    // the highest.
    auto rowAt = [&](bool last) -> ScrollMoveParent* {
        const auto& children = content->gameObject().children();
        const std::size_t count = children.size();
        for (std::size_t k = 0; k < count; ++k) {
            GameObject* child = children[last ? count - 1 - k : k].get();
            if (IsFixed(*child)) continue;
            if (auto* row = child->GetComponent<ScrollMoveParent>()) return row;
        }
        return nullptr;
    };
    // Towards later stages: the lowest row goes on top, one period later.
    while (MyPos > _LowLevel && _LowLevel + n < rowCount_) {
        // With three rows at 4, 5 and 6 and MyPos 5, the row at 4 moves to 7. The loop ends early
        // when the next index would lie beyond the last row.
        ScrollMoveParent* row = rowAt(false);
        if (!row) break;
        row->gameObject().SetActive(true);
        PlaceRow(*row, _LowLevel + n);
        // The order of the children has to follow the move, or the next pass would pick the same
        // row again.
        row->gameObject().SetAsLastSibling();
        row->PositionChange(true);
        ++_LowLevel;
    }
    // Towards stage 1: the highest row goes below, one period earlier.
    while (MyPos < _LowLevel && _LowLevel > 0) {
        ScrollMoveParent* row = rowAt(true);
        if (!row) break;
        // Rows that PopulateList hid beyond the last stage come back into view here.
        row->gameObject().SetActive(true);
        PlaceRow(*row, _LowLevel - 1);
        row->gameObject().SetAsFirstSibling();
        row->PositionChange(false);
        --_LowLevel;
    }
}

void DynamicScrollList_Nimbolt::MoveWallpapers(float contentY) {
    if (contentY >= 0.f || wallPaperSize <= 0.f) return;
    // The wallpapers move by a tenth of the scroll distance, so 50 units of scrolling shift them
    // by 5. A large jump is cut down to at most one paper height, for which the single wrap below
    // is enough.
    float d = (contentY - BeforeYPosition) * 0.1f;
    while (std::fabs(d) > wallPaperSize) d += d > 0.f ? -wallPaperSize : wallPaperSize;
    for (const platform::Ref<RectTransform>& ref : wallPaper) {
        RectTransform* paper = ref.Get();
        if (!paper) continue;
        // A paper that leaves the range of one height either way is moved by two heights to the
        // other side: at height 1000, -980 - 50 = -1030 becomes 970.
        float y = paper->anchoredPosition.y + d;
        if (y < -wallPaperSize)
            y += 2.f * wallPaperSize;
        else if (y > wallPaperSize)
            y -= 2.f * wallPaperSize;
        paper->anchoredPosition.y = y;
    }
}

void DynamicScrollList_Nimbolt::FollowBackground(float contentY) {
    RectTransform* bg = wallBackground.Get();
    if (!bg) return;
    // The background sinks along with the content, but does not rise above its starting place when
    // the list is pulled past its lower end.
    bg->anchoredPosition = {wallDefaultPosition.x, std::min(wallDefaultPosition.y + contentY, wallDefaultPosition.y)};
}

void DynamicScrollList_Nimbolt::PassThumbValue() {
    if (StageScrollBar* bar = _scrollBar.Get()) bar->ScrollRectValueChange(ScrollValue());
}

void DynamicScrollList_Nimbolt::ScrollBarValueChange(float ScrollBarValue) {
    if (StageScrollBar* bar = _scrollBar.Get()) bar->ScrollActiveDelay = 0.f;
    platform::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // Momentum left from a drag would carry the list away from the position set next.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(ScrollBarValue);
}

void DynamicScrollList_Nimbolt::ResettingButton() {
    if (const PlayerData* player = PlayerData::GetInstance()) MyLevel = player->PresentLevel() + 1;
    PopulateList();
}

void DynamicScrollList_Nimbolt::OnClickCrossBanner() { platform::Application::OpenURL(crossBannerURL); }

// The rows ask for 0 for stages ahead, 1 for the next stage and 2 for cleared ones. If its picture
// is missing, 1 falls back to the first one, whereas 2 and 3 give an empty sprite.
platform::Sprite DynamicScrollList_Nimbolt::GetStageSprites(int num) const {
    const std::size_t size = StageImage.size();
    if (num == 1 && size > 1) return StageImage[1];
    if (num == 2) return size >= 3 ? StageImage[2] : platform::Sprite{};
    if (num == 3) return size >= 4 ? StageImage[3] : platform::Sprite{};
    return size > 0 ? StageImage[0] : platform::Sprite{};
}

platform::Sprite DynamicScrollList_Nimbolt::GetDecoImage(int num) const {
    const std::size_t at = num >= 1 && num <= 3 ? static_cast<std::size_t>(num) : 0;
    return at < DecoImage.size() ? DecoImage[at] : platform::Sprite{};
}

platform::Sprite DynamicScrollList_Nimbolt::GetStarSprites(int num) const {
    // An empty sprite makes StageButton::SetStars hide the stars.
    if (num == 3) return {};
    const std::size_t at = num == 1 || num == 2 ? static_cast<std::size_t>(num) : 0;
    return at < StarImage.size() ? StarImage[at] : platform::Sprite{};
}

// A box is free while its own active flag is off. SetRewardBox on the button raises the flag at
// once, so the next call gets another box, and a box on a hidden row still counts as taken. With
// none free, the stage goes without.
GameObject* DynamicScrollList_Nimbolt::GetRewardBox() const {
    for (const platform::Ref<GameObject>& ref : rewardBoxs)
        if (GameObject* box = ref.Get(); box && !box->activeSelf()) return box;
    return nullptr;
}

void DynamicScrollList_Nimbolt::returnRewardBox(GameObject* obj) {
    if (!obj) return;
    // Taking the box off the button keeps it from travelling on with the row, and switching it off
    // makes it free for GetRewardBox.
    obj->SetParent(&gameObject());
    obj->SetActive(false);
}

platform::Sprite DynamicScrollList_Nimbolt::GetMissionSprite(int StageNumber) const {
    // Id 0 remains for a stage without a usable entry, and its picture is then requested.
    int id = 0;
    if (DataContainer::GetInstance() && StageNumber >= 1 && static_cast<std::size_t>(StageNumber) < missionInfo.size())
        id = missionInfo[static_cast<std::size_t>(StageNumber - 1)];
    const SpriteContainer* container = SpriteContainer::Find();
    return container ? container->GetMissionImage(static_cast<EID>(id)) : platform::Sprite{};
}
