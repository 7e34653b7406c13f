// The four boosters played through the pointer queue on the game scene's real board: a press on
// the HUD's booster button chooses it, a tap on a block uses it. The board has no gravity and no
// refill, so what a booster took away stays visible as holes once the cascade has settled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/logic/TurnFixture.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/PlayerData.h"

namespace {

using boardtest::AddObject;

// Nine by nine cells and no START cell: nothing falls in, so what a booster took stays a hole.
const std::vector<std::string> kStill(9, ". . . . . . . . .");

// Four colours in a pattern with no match anywhere, and moves left wherever a booster has been.
const std::vector<std::string> kBlocks = {
    "r r y y g g b b r", "y y g g b b r r y", "g g b b r r y y g", "b b r r y y g g b", "r r y y g g b b r",
    "y y g g b b r r y", "g g b b r r y y g", "b b r r y y g g b", "r r y y g g b b r",
};

// The board as letters: a plain block by its colour, D a rhombus bomb, C a colour bomb, B a box,
// R a relic, . nothing.
char Letter(const GameBlock* block) {
    if (!block) return '.';
    switch (block->ID()) {
        case EID::NORMAL: {
            static constexpr char kLetters[] = "rygbpon";
            const int i = static_cast<int>(block->Color());
            return i >= 0 && i < 7 ? kLetters[i] : '?';
        }
        case EID::RHOMBUS:
            return 'D';
        case EID::COLOR_BOMB:
            return 'C';
        case EID::BOX:
            return 'B';
        case EID::DROP_RELIC1:
            return 'R';
        default:
            return '?';
    }
}

// A booster popup standing in for the real ones: it remembers its booster, and the back key
// disarms the booster and closes it, as the use popup does.
class StandInItemPopup : public PopupSetting, public IItemPopup {
public:
    static constexpr const char* kUse = "TestItemUse";
    static constexpr const char* kBuy = "TestItemBuy";
    int item = -1;
    void ItemSetting(int whatItem) override { item = whatItem; }
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override {
        if (gameObject().name == kUse)
            if (StageManager* stage = StageManager::GetInstance()) stage->CancelItem();
        platform::Destroy(&gameObject());
    }
};

class BoosterTest : public turntest::TurnFixture {
protected:
    BoosterTest() { platform::Screen::SetSize(540, 960); }
    // The screen size is process-wide: the next test finds it as it was.
    ~BoosterTest() override { platform::Screen::SetSize(savedScreenWidth_, savedScreenHeight_); }

    // The pictured blocks on the still board (a special takes its cell's colour, a colour bomb
    // none), two of each booster in stock, settled for play. The stage's mission is 20 red blocks
    // unless the test names its own.
    void Load(const std::vector<std::string>& blocks, const std::vector<std::pair<MapCell, EID>>& specials = {},
              std::vector<int> missions = {}) {
        StageMapData record = boardtest::StageRecord(kStill);
        if (!missions.empty()) record.missions = std::move(missions);
        for (int row = 0; row < static_cast<int>(blocks.size()); ++row) {
            std::istringstream in(blocks[static_cast<std::size_t>(row)]);
            int column = 0;
            for (std::string t; in >> t; ++column) {
                bool special = false;
                for (const auto& [cell, id] : specials)
                    if (cell.x == column && cell.y == row) {
                        const EColor colour = id == EID::COLOR_BOMB
                                                  ? EColor::NONE
                                                  : boardtest::PictureLetters::ColorOf(t[0]).value_or(EColor::RED);
                        AddObject(record, cell, id, 0, colour);
                        special = true;
                    }
                if (!special)
                    if (auto colour = boardtest::PictureLetters::ColorOf(t[0]))
                        AddObject(record, {column, row}, EID::NORMAL, 0, *colour);
            }
        }
        LoadRecord(record);
        ASSERT_TRUE(Settle());
        for (EUseItem item : kItems) Player().BoosterStock(item, 2);
        StageManager::GetInstance()->SetUI();
    }

    static constexpr EUseItem kItems[] = {EUseItem::HAMMER, EUseItem::CROSS, EUseItem::BOMB, EUseItem::COLOR};
    static PlayerData& Player() { return *PlayerData::GetInstance(); }
    static StageManager& Stage() { return *StageManager::GetInstance(); }
    static PopupManager& Hub() { return *PopupManager::Find(); }

    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < 9; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) {
                if (!row.empty()) row += ' ';
                row += Letter(Tiles()->GetTileOrNull({x, y})->NormalBlock());
            }
            rows.push_back(row);
        }
        return rows;
    }

    void TapAt(platform::Vector2 screen) {
        platform::Input::PointerDown(screen);
        platform::Input::PointerUp(screen);
        runner.RunFrame();
    }
    // The HUD's booster button (0 hammer to 3 colour ball), pressed where it is drawn.
    void PressBooster(int index) {
        const platform::GameObject* button = platform::GameObject::Find("Item" + std::to_string(index));
        ASSERT_NE(button, nullptr);
        const float scale = platform::Canvas::Of(*button)->rootCanvas()->ScaleFactor(platform::Screen::Size());
        TapAt(platform::PlaceInCanvas(*button, platform::CanvasSizeOf(*button)).rect.center() * scale);
    }
    // A tap on the block of a cell, where the board camera shows it.
    void TapCell(MapCell cell) {
        const platform::Vector3 world = Tiles()->GetTileOrNull(cell)->transform().position();
        TapAt(platform::Camera::main()->WorldToScreenPoint(world, platform::Screen::Size()).XY());
    }
    // Waits for the booster in use to hand the turn on, then for the board to settle.
    void Finish() {
        for (int frame = 0; frame < 600 && Tiles()->IsItemUsing(); ++frame) runner.RunFrame();
        ASSERT_FALSE(Tiles()->IsItemUsing());
        ASSERT_TRUE(Settle());
    }

    static bool AnyOutlineShown() {
        for (int i = 0; i < 4; ++i) {
            const platform::GameObject* item = platform::GameObject::Find("Item" + std::to_string(i));
            const platform::GameObject* outline = item ? item->FindChild("Outline") : nullptr;
            if (outline && outline->activeSelf()) return true;
        }
        return false;
    }
    static void ExpectCountersAtRest() {
        EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
        EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
        EXPECT_EQ(AnimationManager::FactionCount.Value(), 0);
        EXPECT_FALSE(Tiles()->IsBombing());
    }

    // The stand-in booster popups as the hub's "in use" and "purchase" templates.
    void InstallStandInPopups() {
        for (const char* name : {StandInItemPopup::kUse, StandInItemPopup::kBuy})
            engine.RegisterTemplate(name, [](platform::GameObject& o) { o.AddComponent<StandInItemPopup>(); });
        PopupList::GetInstance()->Popup_ItemUse = StandInItemPopup::kUse;
        PopupList::GetInstance()->Popup_ItemBuy = StandInItemPopup::kBuy;
    }
    static StandInItemPopup* TopItemPopup() {
        platform::GameObject* top = Hub().Top();
        return top && !top->IsMarkedForDestroy() ? top->GetComponent<StandInItemPopup>() : nullptr;
    }

private:
    int savedScreenWidth_ = platform::Screen::width();
    int savedScreenHeight_ = platform::Screen::height();
};

struct BoosterCase {
    const char* scenario;
    EUseItem item;
    MapCell tapped;
    std::vector<std::pair<MapCell, EID>> specials;  // placed instead of plain blocks
    std::vector<std::string> after;
};

class BoosterUseTest : public BoosterTest, public ::testing::WithParamInterface<BoosterCase> {};

// The chosen booster acts on the tapped block's cell, one of its stock is spent and no move; the
// cascade runs and the board settles with every busy counter at rest and nothing chosen.
TEST_P(BoosterUseTest, TheBoosterClearsItsCellsSpendsOneOfItsStockAndNoMove) {
    const BoosterCase& c = GetParam();
    Load(kBlocks, c.specials);
    if (c.specials.empty()) {
        ASSERT_EQ(Picture(), kBlocks) << "the board is built as pictured";
    }
    const int moves = Stage().PreMoveCount;
    const int index = static_cast<int>(c.item) - 1;

    PressBooster(index);
    EXPECT_EQ(Stage().SelectItem, c.item);
    EXPECT_TRUE(AnyOutlineShown());
    EXPECT_EQ(Player().BoosterStock(c.item), 2) << "choosing spends nothing";

    trace.clear();
    TapCell(c.tapped);
    EXPECT_EQ(Player().BoosterStock(c.item), 1) << "the accepted tap spends one at once";
    EXPECT_EQ(Stage().SelectItem, EUseItem::NONE);
    EXPECT_FALSE(AnyOutlineShown());
    Finish();

    EXPECT_EQ(Picture(), c.after);
    EXPECT_EQ(Player().BoosterStock(c.item), 1);
    for (EUseItem other : kItems) {
        if (other != c.item) {
            EXPECT_EQ(Player().BoosterStock(other), 2);
        }
    }
    EXPECT_EQ(Stage().PreMoveCount, moves);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "DROP") << "the booster hands the turn to the drop state";
    ExpectCountersAtRest();
}

FB_PRINT_CASES_BY(BoosterCase, scenario)
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterUseTest,
                         ::testing::Values(BoosterCase{"HammerHitsOnlyTheTappedCell",
                                                       EUseItem::HAMMER,
                                                       {4, 4},
                                                       {},
                                                       {"r r y y g g b b r", "y y g g b b r r y", "g g b b r r y y g",
                                                        "b b r r y y g g b", "r r y y . g b b r", "y y g g b b r r y",
                                                        "g g b b r r y y g", "b b r r y y g g b", "r r y y g g b b r"}},
                                           BoosterCase{"CrossClearsTheRowAndTheColumn",
                                                       EUseItem::CROSS,
                                                       {4, 4},
                                                       {},
                                                       {"r r y y . g b b r", "y y g g . b r r y", "g g b b . r y y g",
                                                        "b b r r . y g g b", ". . . . . . . . .", "y y g g . b r r y",
                                                        "g g b b . r y y g", "b b r r . y g g b", "r r y y . g b b r"}},
                                           BoosterCase{"CrossOnARhombusClearsThreeRowsAndThreeColumns",
                                                       EUseItem::CROSS,
                                                       {4, 4},
                                                       {{{4, 4}, EID::RHOMBUS}},
                                                       {"r r y . . . b b r", "y y g . . . r r y", "g g b . . . y y g",
                                                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                                        "g g b . . . y y g", "b b r . . . g g b", "r r y . . . b b r"}},
                                           BoosterCase{"BombClearsEveryCellUpToFourStepsAway",
                                                       EUseItem::BOMB,
                                                       {4, 4},
                                                       {},
                                                       {"r r y y . g b b r", "y y g . . . r r y", "g g . . . . . y g",
                                                        "b . . . . . . . b", ". . . . . . . . .", "y . . . . . . . y",
                                                        "g g . . . . . y g", "b b r . . . g g b", "r r y y . g b b r"}},
                                           BoosterCase{
                                               "ColourBallTakesEveryBlockOfTheTappedColour",
                                               EUseItem::COLOR,
                                               {3, 4},
                                               {},
                                               {"r r . . g g b b r", ". . g g b b r r .", "g g b b r r . . g",
                                                "b b r r . . g g b", "r r . . g g b b r", ". . g g b b r r .",
                                                "g g b b r r . . g", "b b r r . . g g b", "r r . . g g b b r"}}),
                         casenames::ByPrint{});

// A colour ball on a colour bomb counts that bomb for the missions, once, and then floods the
// whole window.
TEST_F(BoosterTest, AColourBallOnAColourBombCountsItForTheMissionsAndFloodsTheWindow) {
    constexpr int kThreeColourBombs =
        3 * 10000 + static_cast<int>(EID::COLOR_BOMB) * 10 + static_cast<int>(EColor::NONE);
    Load(kBlocks, {{{4, 4}, EID::COLOR_BOMB}}, {kThreeColourBombs});
    ASSERT_EQ(Picture()[4][8], 'C');
    ASSERT_EQ(Stage().GetMissions().size(), 1u);

    PressBooster(3);
    TapCell({4, 4});
    for (int frame = 0; frame < 600 && Tiles()->IsItemUsing(); ++frame) runner.RunFrame();
    ASSERT_FALSE(Tiles()->IsItemUsing());
    EXPECT_EQ(Stage().GetMissions()[0]->count, 2);
    EXPECT_EQ(Picture(), std::vector<std::string>(9, ". . . . . . . . ."));
    EXPECT_EQ(Player().BoosterStock(EUseItem::COLOR), 1);
}

// A booster chosen and then cancelled, by its button or by the back key on its popup, spends
// nothing: the next tap on a block does nothing either.
TEST_F(BoosterTest, ABoosterChosenAndCancelledSpendsNothing) {
    Load(kBlocks);
    InstallStandInPopups();
    const std::vector<std::string> before = Picture();

    PressBooster(1);
    ASSERT_NE(TopItemPopup(), nullptr);
    EXPECT_EQ(TopItemPopup()->item, 1) << "the use popup shows the cross";
    PressBooster(1);
    EXPECT_EQ(Stage().SelectItem, EUseItem::NONE);
    EXPECT_FALSE(AnyOutlineShown());
    EXPECT_EQ(TopItemPopup(), nullptr) << "the second press closed the popup";

    PressBooster(0);
    EXPECT_EQ(Stage().SelectItem, EUseItem::HAMMER);
    // The hub reads the back key from half a second after it was made.
    runner.RunFrames(30);
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_EQ(Stage().SelectItem, EUseItem::NONE) << "the back key closed the popup and the choice";
    EXPECT_FALSE(AnyOutlineShown());
    // The stage's own back-key popup did not open in its place.
    runner.RunFrame();
    EXPECT_EQ(Hub().Top(), nullptr);

    TapCell({4, 4});
    runner.RunFrames(120);
    EXPECT_EQ(Picture(), before);
    for (EUseItem item : kItems) EXPECT_EQ(Player().BoosterStock(item), 2);
    EXPECT_EQ(State(), "WAITUSERINPUT");
    ExpectCountersAtRest();
}

// Without a popup to close, a second press still only deselects: it opens nothing in its place.
TEST_F(BoosterTest, ASecondPressWithoutABoosterPopupOpensNothing) {
    Load(kBlocks);
    PressBooster(2);
    PressBooster(2);
    runner.RunFrame();
    EXPECT_EQ(Stage().SelectItem, EUseItem::NONE);
    EXPECT_EQ(Hub().Top(), nullptr);
}

// A hammer on a block that cannot break, or a colour ball on an obstacle, is refused: nothing is
// spent and the booster stays chosen for another tap.
TEST_F(BoosterTest, ABoosterOnABlockWhereItCannotActSpendsNothingAndStaysChosen) {
    Load(kBlocks, {{{4, 4}, EID::DROP_RELIC1}, {{2, 2}, EID::BOX}});
    const std::vector<std::string> before = Picture();
    ASSERT_EQ(before[4][8], 'R');
    ASSERT_EQ(before[2][4], 'B');

    PressBooster(0);
    TapCell({4, 4});
    PressBooster(3);
    TapCell({2, 2});
    runner.RunFrames(120);

    EXPECT_EQ(Picture(), before);
    for (EUseItem item : kItems) EXPECT_EQ(Player().BoosterStock(item), 2);
    EXPECT_EQ(Stage().SelectItem, EUseItem::COLOR);
    EXPECT_TRUE(AnyOutlineShown());
    EXPECT_FALSE(Tiles()->IsItemUsing());
    ExpectCountersAtRest();
}

// With none of a booster left its button offers the purchase and chooses nothing; while an
// animation holds the board a press does nothing at all, not even the offer.
TEST_F(BoosterTest, AnEmptyStockOffersThePurchaseAndABusyBoardIgnoresThePress) {
    Load(kBlocks);
    InstallStandInPopups();
    Player().BoosterStock(EUseItem::BOMB, 0);

    AnimationManager::AnimCount.Raise();
    PressBooster(2);
    EXPECT_EQ(TopItemPopup(), nullptr);
    PressBooster(0);
    EXPECT_EQ(Stage().SelectItem, EUseItem::NONE);
    AnimationManager::AnimCount.Lower();

    PressBooster(2);
    ASSERT_NE(TopItemPopup(), nullptr);
    EXPECT_EQ(Hub().Top()->name, StandInItemPopup::kBuy);
    EXPECT_EQ(TopItemPopup()->item, 2);
    EXPECT_EQ(Stage().SelectItem, EUseItem::NONE);
    EXPECT_FALSE(AnyOutlineShown());
}

}  // namespace
