#pragma once
// The world map's stage list: one vertical scroll view over all stages, stage 1 at the bottom.
// It holds a fixed set of row objects (ScrollMoveParent), each a left-to-right pattern of stage
// buttons and decorations, and four fixed objects (banner, package offer, to-be-continued marker,
// top picture). When the map opens the rows are laid out from the player's next stage; while the
// player scrolls, the lowest row moves to the top or the highest to the bottom and is numbered
// anew, so only the rows near the view exist, whatever the number of stages. Two wallpapers
// scroll at a tenth of the list's speed and wrap; a background follows the list; the scroll
// thumb shows the position and hides 4 s after the last scroll or touch.
//
// Positions are in the content's canvas units, y growing upward from the content's lower edge.
// Row slot s (0 at the bottom) is centred at h * (s + 0.5); the banner takes the slot of
// _BannerLevel, so row r stands in slot r below it and r + 1 from it on.
#include <string>
#include <vector>

#include "meta/StageButton.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class DynamicScrollList_Nimbolt;

enum class ButtonKined { Button = 0, Decoration1 = 1, Decoration2 = 2, Decoration3 = 3 };

class ScrollMoveParent : public platform::Component {
public:
    // --- scene values ---
    std::vector<ButtonKined> myButtons;
    platform::Ref<DynamicScrollList_Nimbolt> scrollList;
    std::string stageButton;  // template of a stage button
    std::string decoObject;   // template of a decoration (an image)
    platform::Vector2 mPadding;
    platform::Vector2 DecoPadding;

    // --- state ---
    float mSpacingX = 0.f;
    platform::Vector2 deskSize;
    int DecoButtonTotalCount = 0;
    std::vector<platform::Ref<StageButton>> buttonList;
    std::vector<platform::Ref<platform::GameObject>> DecoButton;

    int GetButtonCount() const;
    void CreateButtons();
    platform::GameObject* CreateEmptyButton(platform::Vector3 MyPos);
    // Numbers the row's buttons from FirstStage and gives each its look.
    void ChangeButtons(int FirstStage);
    // One pattern period up (true) or down (false).
    void PositionChange(bool Value);
    int firstStage() const { return firstStage_; }

private:
    void ShowFiller(const StageButton& button);
    int firstStage_ = 0;
};

class StageScrollBar : public platform::Component,
                       public platform::IUIPointerDownHandler,
                       public platform::IUIDragHandler {
public:
    static constexpr float HideAfter = 4.f;

    platform::Ref<DynamicScrollList_Nimbolt> _stageViewPort;
    platform::Ref<platform::RectTransform> ScrollButton;  // the thumb
    float ScrollActiveDelay = 0.f;

    void Awake() override;
    void Start() override { ScrollActiveDelay = 3.9f; }
    void Update() override;
    void OnUIPointerDown(const platform::UIPointerEvent& event) override;
    void OnDrag(const platform::UIPointerEvent& event) override;
    // Places the thumb for a pointer height (screen pixels) and scrolls the list to match.
    void OnClickScrollBar(float YPosition, float YPixel);
    // Places the thumb for a list value (0 bottom .. 1 top).
    void ScrollRectValueChange(float ScrollRectValue);
    void SetScrollActiveDelay(float value) { ScrollActiveDelay = value; }

private:
    platform::Ref<platform::RectTransform> Rect;
};

class DynamicScrollList_Nimbolt : public platform::Component {
public:
    // --- scene values ---
    platform::Ref<StageScrollBar> _scrollBar;
    platform::Ref<platform::RectTransform> _myViewPort;  // the content
    platform::Ref<platform::GameObject> _stageButton_Tint;
    std::vector<platform::Ref<platform::GameObject>> rewardBoxs;
    platform::Ref<platform::GameObject> bannerParent;
    platform::Ref<platform::GameObject> ScrollPackageParent;
    platform::Ref<platform::GameObject> tobeContinueParent;
    platform::Ref<platform::GameObject> tobeContinueTopSpriteObj;
    std::vector<platform::Sprite> StageImage;  // 0 future, 1 current, 2 cleared
    std::vector<platform::Sprite> StarImage;   // 1, 2 and 3 stars
    std::vector<platform::Sprite> DecoImage;
    std::vector<platform::Ref<ScrollMoveParent>> MoveParents;
    platform::Ref<platform::RectTransform> wallBackground;
    std::vector<platform::Ref<platform::RectTransform>> wallPaper;
    bool StageOpen = false;
    // Rows kept below the lowest row on view, so a row is renumbered before it comes into view.
    int RowsBelowView = 2;
    std::string crossBannerURL = "https://example.invalid/more-games";

    // --- state ---
    int _LowLevel = 0;
    int _HighLevel = 1;
    int _BannerLevel = 0;
    int MyPos = 0;
    int totalStage = 0;
    int MyLevel = 1;
    std::vector<int> missionInfo;
    int SaveToTotalButtonCount = 0;
    float BeforeYPosition = 0.f;
    float viewPortSizeY = 0.f;
    platform::Vector2 wallDefaultPosition;
    platform::Vector2 MoveParentSize;  // row width and height
    float wallPaperSize = 0.f;
    platform::Ref<platform::ScrollRect> scrollRect;

    void Start() override;
    void PopulateList();
    void CheckRecycle();
    void RecycleBtn();
    // Moves the content to a thumb value (0 bottom .. 1 top).
    void ScrollBarValueChange(float ScrollBarValue);
    void ResettingButton();
    void OnClickCrossBanner();

    platform::Sprite GetStageSprites(int num) const;
    platform::Sprite GetDecoImage(int num) const;
    platform::Sprite GetStarSprites(int num) const;
    platform::GameObject* GetTintObj() const { return _stageButton_Tint.Get(); }
    platform::GameObject* GetRewardBox() const;
    void returnRewardBox(platform::GameObject* obj);
    platform::Sprite GetMissionSprite(int StageNumber) const;

    // The content's y (its anchored position) and the list's value (0 bottom .. 1 top).
    float ContentY() const;
    float ScrollValue() const;
    // The row slot of a row index, and the rows the whole list needs.
    int SlotOf(int row) const { return row < _BannerLevel ? row : row + 1; }
    int RowCount() const { return rowCount_; }
    int RowObjectCount() const { return static_cast<int>(MoveParents.size()); }

private:
    // The first stage of a row index (rows counted from 0 at stage 1).
    int FirstStageOfRow(int row) const;
    int RowOfStage(int stage) const;
    int RowPosition() const;
    void PlaceRow(ScrollMoveParent& row, int rowIndex);
    void PlaceFixed(platform::GameObject* object, int slot);
    bool IsFixed(const platform::GameObject& object) const;
    void MoveWallpapers(float contentY);
    void FollowBackground(float contentY);
    void PassThumbValue();
    float ViewHeight() const;

    int rowCount_ = 0;
    std::vector<int> rowPrefix_;  // stages before row object k within one period
};
