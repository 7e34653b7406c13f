#pragma once
// Boards drawn as ASCII pictures, for every test that needs cells and blocks.
//
// A board picture is one string per grid row, cells separated by spaces:
//
//     BuildBoard({"S S S",
//                 ". . .",
//                 "E E E"});
//
// Each cell is a kind letter, optionally followed by a gravity mark:
//     S start   . normal   E end   # void   L ladder
//     ^ up      v down (the default)   < left   > right   - none
// so "S<" is a start cell whose blocks fall to the left.
//
// A block picture has the same shape and puts a block on each lettered cell:
//     r red  y yellow  g green  b blue  p purple  o orange  n colour NONE   . no block
//
//     PlaceBlocks({"r r g",
//                  ". b .",
//                  ". . ."});
//
// Cells are real GameTile components at (0.8 * column, -0.8 * row), linked to their eight
// neighbours and with their border lines laid. The fixture's own TestGrid stands in for the board
// (drop chains from every START cell along gravity, the 9x9 window, barricades); a test that wants
// the real TileManager can skip TestGrid with useTestGrid = false before building. Blocks are
// GameBlock by default; PlaceBlocks<NormalBlock>(...) places the engine's plain blocks instead.
// When the scene holds a block registry (IBoardRules), placed blocks are registered with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "platform/EngineFixture.h"

namespace boardtest {

// The board seam for tests: chains, window, barricades and cell size of a pictured board.
class TestGrid : public platform::Component, public IBoardGrid {
public:
    std::vector<std::vector<platform::Ref<GameTile>>> chains;  // each stored END end first
    MapCell windowTopLeft{0, 0};
    platform::Vector2 tileSize{0.8f, 0.8f};
    std::set<std::pair<int, int>> horizontalBarricades;  // on the top edge of cell (x, y)
    std::set<std::pair<int, int>> verticalBarricades;    // on the left edge of cell (x, y)

    GameTile* GetNextTileOrNull(const GameTile& cell) const override {
        for (const auto& chain : chains)
            for (std::size_t i = 0; i < chain.size(); ++i)
                if (chain[i].Get() == &cell) return i == 0 ? nullptr : chain[i - 1].Get();
        return nullptr;
    }
    platform::Vector2 TileSize() const override { return tileSize; }
    bool IsPreViewTile(const GameTile& cell) const override {
        const MapCell m = cell.Matrix();
        const int dx = m.x - windowTopLeft.x, dy = m.y - windowTopLeft.y;
        return dx >= 0 && dx <= 8 && dy >= 0 && dy <= 8;
    }
    bool CheckBarricade(MapCell p, EDirection d) const override {
        switch (d) {
            case EDirection::UP:
                return horizontalBarricades.count({p.x, p.y}) > 0;
            case EDirection::DOWN:
                return horizontalBarricades.count({p.x, p.y + 1}) > 0;
            case EDirection::RIGHT:
                return verticalBarricades.count({p.x + 1, p.y}) > 0;
            default:
                return verticalBarricades.count({p.x, p.y}) > 0;
        }
    }
    platform::Sprite GetTileSpriteOrNull(ETileKind kind) const override {
        return platform::Sprite("TILE_" + std::to_string(static_cast<int>(kind)));
    }
};

class BoardFixture : public platform::testing::EngineTest {
protected:
    bool useTestGrid = true;
    TestGrid* grid = nullptr;
    int columns = 0;
    int rows = 0;
    std::vector<GameTile*> cells;  // row by row

    static EDirection Gravity(char mark) {
        switch (mark) {
            case '^':
                return EDirection::UP;
            case '<':
                return EDirection::LEFT;
            case '>':
                return EDirection::RIGHT;
            case '-':
                return EDirection::NONE;
            default:
                return EDirection::DOWN;
        }
    }
    static ETileKind Kind(char letter) {
        switch (letter) {
            case 'S':
                return ETileKind::START;
            case 'E':
                return ETileKind::END;
            case '#':
                return ETileKind::VOID;
            case 'L':
                return ETileKind::LADDER;
            default:
                return ETileKind::NORMAL;
        }
    }
    static std::vector<std::string> Tokens(const std::string& row) {
        std::istringstream in(row);
        std::vector<std::string> out;
        for (std::string t; in >> t;) out.push_back(t);
        return out;
    }

    // A cell object as the "GameTile" template makes it: sprite renderer and eight line pieces.
    static GameTile* MakeCell(const std::string& name = "GameTile") {
        platform::GameObject* o = platform::GameObject::Create(name);
        GameTile* cell = o->AddComponent<GameTile>();
        cell->_renderer = o->AddComponent<platform::SpriteRenderer>();
        for (std::size_t i = 0; i < 8; ++i)
            cell->lines[i] = platform::GameObject::Create("Line" + std::to_string(i), o);
        return cell;
    }

    void BuildBoard(const std::vector<std::string>& picture) {
        if (useTestGrid) grid = platform::GameObject::Create("TestGrid")->AddComponent<TestGrid>();
        rows = static_cast<int>(picture.size());
        columns = rows ? static_cast<int>(Tokens(picture[0]).size()) : 0;
        for (int r = 0; r < rows; ++r) {
            const std::vector<std::string> tokens = Tokens(picture[static_cast<std::size_t>(r)]);
            EXPECT_EQ(static_cast<int>(tokens.size()), columns) << "row " << r << " of the board picture";
            for (int c = 0; c < columns; ++c) {
                const std::string& t = c < static_cast<int>(tokens.size()) ? tokens[static_cast<std::size_t>(c)] : ".";
                GameTile* cell = MakeCell();
                cell->transform().localPosition = {0.8f * c, -0.8f * r, 0.f};
                cell->Setting({c, r}, Kind(t[0]), t.size() > 1 ? Gravity(t[1]) : EDirection::DOWN);
                cells.push_back(cell);
            }
        }
        static const int dx[8] = {0, -1, 1, 0, -1, 1, -1, 1};
        static const int dy[8] = {-1, 0, 0, 1, -1, -1, 1, 1};
        for (GameTile* cell : cells)
            for (int d = 0; d < 8; ++d)
                if (GameTile* n = At(cell->Matrix().x + dx[d], cell->Matrix().y + dy[d]))
                    cell->ConnectTile(n, static_cast<EDirection>(d));
        for (GameTile* cell : cells) cell->LineSetting();
        if (grid) BuildChains();
    }

    // From every START cell along gravity (tunnel exits followed, ladders stepped over) to an END
    // cell, a VOID cell, the edge or a cell already on a chain.
    void BuildChains() {
        std::vector<GameTile*> visited;
        for (GameTile* start : cells) {
            if (start->TileKind() != ETileKind::START) continue;
            std::vector<GameTile*> chain;
            GameTile* current = start;
            while (current) {
                if (std::find(chain.begin(), chain.end(), current) == chain.end()) {
                    chain.push_back(current);
                    visited.push_back(current);
                }
                if (current->TileKind() == ETileKind::END) break;
                GameTile* next =
                    current->ExitTile() ? current->ExitTile() : current->GetConnectTileOrNull(current->DropDirection());
                while (next && next->TileKind() == ETileKind::LADDER)
                    next = next->GetConnectTileOrNull(next->DropDirection());
                if (!next || next->TileKind() == ETileKind::VOID ||
                    std::find(visited.begin(), visited.end(), next) != visited.end())
                    break;
                current = next;
            }
            std::reverse(chain.begin(), chain.end());
            std::vector<platform::Ref<GameTile>> stored(chain.begin(), chain.end());
            grid->chains.push_back(std::move(stored));
        }
    }

    GameTile* At(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns || row >= rows) return nullptr;
        return cells[static_cast<std::size_t>(row * columns + column)];
    }

    static std::optional<EColor> ColorOf(char letter) {
        switch (letter) {
            case 'r':
                return EColor::RED;
            case 'y':
                return EColor::YELLOW;
            case 'g':
                return EColor::GREEN;
            case 'b':
                return EColor::BLUE;
            case 'p':
                return EColor::PURPLE;
            case 'o':
                return EColor::ORANGE;
            case 'n':
                return EColor::NONE;
            default:
                return std::nullopt;
        }
    }

    // A block of the class standing on the cell, set up as the board build does it.
    template <class T = GameBlock>
    T* MakeBlock(GameTile* cell, EID id = EID::NORMAL, EColor color = EColor::RED,
                 std::optional<BlockProperty> property = std::nullopt, int hp = 1) {
        platform::GameObject* o = platform::GameObject::Create("Block");
        o->AddComponent<platform::SpriteRenderer>();
        T* block = o->AddComponent<T>();
        block->Init();
        block->Setting(color, id, hp, 0);
        block->SetProperty(property);
        if (cell) {
            block->SetTile(cell);
            cell->AddBlock(block);
            block->SetPosition();
        }
        if (IBoardRules* rules = IBoardRules::Current()) rules->AddBlock(block);
        return block;
    }

    template <class T = GameBlock>
    std::vector<T*> PlaceBlocks(const std::vector<std::string>& picture) {
        std::vector<T*> placed;
        for (int r = 0; r < static_cast<int>(picture.size()); ++r) {
            const std::vector<std::string> tokens = Tokens(picture[static_cast<std::size_t>(r)]);
            for (int c = 0; c < static_cast<int>(tokens.size()); ++c)
                if (std::optional<EColor> color = ColorOf(tokens[static_cast<std::size_t>(c)][0]))
                    placed.push_back(MakeBlock<T>(At(c, r), EID::NORMAL, *color));
        }
        return placed;
    }

    // Runs fall steps of the engine's fixed length until nothing falls (or the bound is hit).
    int SettleFalls(const std::vector<GameBlock*>& blocks, int maxSteps = 1000) {
        int steps = 0;
        auto anyFalling = [&] {
            return std::any_of(blocks.begin(), blocks.end(), [](GameBlock* b) { return b && b->IsDropMoving(); });
        };
        while (anyFalling() && steps < maxSteps) {
            for (GameBlock* b : blocks)
                if (b) b->DropMotionStep(0.02f);
            ++steps;
        }
        return steps;
    }
};

}  // namespace boardtest

// ---- Level records drawn as pictures, built by the game scene's real board ----
//
// StageRecord turns a board picture (the same letters as BuildBoard) into a level record; a
// picture smaller than a screen is padded with VOID cells to whole 9x9 screens, and the play
// order is the first screen. PlaceNormals adds a placed NORMAL block for each lettered cell of a
// block picture (n: colour NONE, a random stage colour); AddObject adds any other placed object.
// LoadStageScene loads "GameScene" in the fixture's engine with the record as the editor's test
// record and runs one frame, in which the turn loop's map setting builds the board. The turn is
// then held in map setting, as during a multi-screen stage's opening camera tour, so the test sees
// the board exactly as built (a ready match stays unpopped); ReleaseTurn lets the cascade run.
#include <cstdint>
#include <memory>

#include "app/scenes/Scenes.h"
#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "board/StageMapData.h"
#include "board/TileManager.h"
#include "platform/random/Random.h"

namespace boardtest {

// The picture letters of the fixture, for the record builders below.
struct PictureLetters : BoardFixture {
    using BoardFixture::ColorOf;
    using BoardFixture::Gravity;
    using BoardFixture::Kind;
};

// Three colours (RED, YELLOW, GREEN) of equal weight.
inline const std::vector<int> kThreeColours = {1000000, 1000001, 1000002};

inline StageMapData StageRecord(const std::vector<std::string>& picture, std::vector<int> basicBlocks = kThreeColours) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : picture) {
        std::istringstream in(row);
        cells.emplace_back();
        for (std::string t; in >> t;) cells.back().push_back(t);
    }
    const int pictureRows = static_cast<int>(cells.size());
    const int pictureColumns = pictureRows ? static_cast<int>(cells[0].size()) : 0;
    const int screensX = std::max(1, (pictureColumns + 8) / 9);
    const int screensY = std::max(1, (pictureRows + 8) / 9);

    StageMapData r;
    r.moveCount = 20;
    r.mapSize = screensX * 10 + screensY;
    r.basicBlocks = std::move(basicBlocks);
    r.multimapOrder = {0};
    r.missions = {200000};
    for (int row = 0; row < 9 * screensY; ++row) {
        for (int column = 0; column < 9 * screensX; ++column) {
            std::string t = "#";
            if (row < pictureRows && column < static_cast<int>(cells[static_cast<std::size_t>(row)].size()))
                t = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const int kind = static_cast<int>(PictureLetters::Kind(t[0]));
            const int gravity = static_cast<int>(t.size() > 1 ? PictureLetters::Gravity(t[1]) : EDirection::DOWN);
            r.tiles.push_back(gravity * 10 + kind);
        }
    }
    return r;
}

inline void AddObject(StageMapData& record, MapCell cell, EID id, int etc = 0, EColor color = EColor::NONE,
                      int hp = 1) {
    record.object_XY.push_back(cell.x * 100 + cell.y);
    record.object_EtcID.push_back(etc * 1000 + static_cast<int>(id));
    record.object_ColorHp.push_back(static_cast<int>(color) * 100 + hp);
}

inline void PlaceNormals(StageMapData& record, const std::vector<std::string>& blocks) {
    for (int row = 0; row < static_cast<int>(blocks.size()); ++row) {
        std::istringstream in(blocks[static_cast<std::size_t>(row)]);
        int column = 0;
        for (std::string t; in >> t; ++column)
            if (std::optional<EColor> color = PictureLetters::ColorOf(t[0]))
                AddObject(record, {column, row}, EID::NORMAL, 0, *color, 1);
    }
}

// The level tables of a stage scene: the block table from the data folder and the record as the
// editor's test record (kept across the scene load, as the start-up loader keeps them).
inline void MakeLevelTables(const StageMapData& testRecord) {
    platform::GameObject* object = platform::GameObject::Create("DataContainer");
    platform::DontDestroyOnLoad(object);
    auto* data = object->AddComponent<DataContainer>();
    EXPECT_TRUE(data->LoadObstacleData());
    data->LoadTestMapData(std::make_shared<StageMapData>(testRecord));
}

// Started after the scene's own objects, so right after map setting has built the board.
class MapSettingHold : public platform::Component {
public:
    void Start() override {
        if (TileManager* tiles = TileManager::GetInstance()) tiles->isMultiCameraWorkEnd = false;
    }
};

// Loads the game scene on the record (editor mode, stage -1) and runs its first frame.
inline void LoadStageScene(platform::Engine& engine, platform::Runner& runner, const StageMapData& record,
                           std::uint32_t seed = 1) {
    scenes::RegisterScenes(engine);
    MakeLevelTables(record);
    ASSERT_TRUE(engine.LoadSceneNow("GameScene"));
    StageManager::GetInstance()->isEditorMode = true;
    platform::GameObject::Create("MapSettingHold")->AddComponent<MapSettingHold>();
    platform::Random::InitState(seed);
    runner.RunFrame();
}

inline void ReleaseTurn() {
    if (TileManager* tiles = TileManager::GetInstance()) tiles->isMultiCameraWorkEnd = true;
}

}  // namespace boardtest
