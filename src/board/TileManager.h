#pragma once
// The board of the game scene: every cell by grid position, the neighbour links, the drop chains
// from START to END cells, the markers and board objects the level record places, and the build
// of a stage's board from its level record.
//
// Cells, blocks and markers share the board object's local frame (x right, y up; grid rows grow
// downward). Cells and markers come from the pooled object store, blocks from the block registry
// (IBoardRules), which the board reaches only through its interface.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/BoardFacts.h"
#include "board/BoardGrid.h"
#include "board/ConnectionLink.h"
#include "board/Rail.h"
#include "board/StageMapData.h"
#include "common/Singleton.h"
#include "platform/core/Math.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"

class GameBlock;
class GameTile;
class IBoardBigObject;
class IBoardGear;
class IBoardRules;
class TabletContainer;

struct MapCellHash {
    std::size_t operator()(const MapCell& c) const noexcept {
        const std::uint64_t key =
            (std::uint64_t{static_cast<std::uint32_t>(c.x)} << 32) | static_cast<std::uint32_t>(c.y);
        return std::hash<std::uint64_t>{}(key);
    }
};

// A placed gear: its object (which carries the gear, IBoardGear) and its core block.
struct PlacedGear {
    platform::Ref<platform::GameObject> object;
    platform::Ref<GameBlock> core;
    IBoardGear* Gear() const;
};

class TileManager : public Singleton<TileManager>, public IBoardGrid {
public:
    using CellRef = platform::Ref<GameTile>;
    using Chain = std::vector<CellRef>;
    using ObjectRef = platform::Ref<platform::GameObject>;

    // ---- scene values and board state ----
    platform::Vector2 cameraPositionValue{0.f, 0.f};   // x: a horizontal shift of the whole board
    platform::Vector2 tileStartPosition{-3.2f, 3.2f};  // local position of cell (0, 0)
    platform::Vector2 tileSpriteSize{80.f, 80.f};      // pixels of a cell sprite
    MapCell map99Matrix{1, 1};                         // screens across and down
    platform::Ref<platform::Component> mainCamera;     // the board camera
    std::vector<platform::Sprite> tileSprites;         // by ETileKind
    platform::Ref<TabletContainer> tabletContainer;
    bool ShuffleOn = false;
    // The rail or gear step of the move's end has finished.
    bool IsRailEnd = true;
    // The end of the obstacle phase moves the rails and turns the gears through these.
    // MovingRail starts the rails' step (IsRailEnd is clear until it has ended) and says whether
    // the board has a track; without one it ends at once.
    bool MovingRail();
    // Turns every gear once, then IsRailEnd is set after kGearPause.
    void MovingGear();
    static constexpr float kGearPause = 0.2f;
    static constexpr float kRailStartWait = 0.3f;  // before the first track moves
    static constexpr float kRailStepWait = 0.2f;   // after each step, once the carried blocks rest
    static constexpr float kRailTrackWait = 0.1f;  // after each track
    std::vector<CellRef> startTiles;    // START cells in grid order
    std::vector<CellRef> endTiles;      // END cells in grid order
    std::vector<ObjectRef> etcObjects;  // the special START cells' markers
    // Big objects, tablets and gears with their part blocks, in placing order.
    std::vector<std::pair<ObjectRef, std::vector<platform::Ref<GameBlock>>>> bigObjectDictionary;
    std::vector<ObjectRef> tablets;
    // Barricade markers: a horizontal one lies on its cell's top edge, a vertical one on its left.
    std::unordered_map<MapCell, ObjectRef, MapCellHash> barricadesHorizontalObjs;
    std::unordered_map<MapCell, ObjectRef, MapCellHash> barricadesVerticalObjs;
    std::vector<platform::Ref<Rail>> rails;  // every rail, in record order
    std::vector<RailUnion> railUnions;       // the tracks, in the order their order values first appear
    std::vector<PlacedGear> gears;
    std::vector<platform::Ref<GameBlock>> connections;  // every rope link, in record order
    std::vector<ObConnectionUnion> connectionUnions;    // the ropes, by first appearance of their order
    std::vector<ObjectRef> tunnels;
    std::vector<MapCell> settingBlockList;  // cells whose colour the record fixed; emptied by the build
    platform::Vector2 tileSize{0.8f, 0.8f};
    MapCell preViewMap_leftTopTile_matrix{0, 0};  // top-left cell of the screen in play
    std::vector<int> multimapOrder;
    int preMapNumber = 0;
    bool isMultiCameraWorkEnd = true;
    int _dropReclicCount = 0;
    bool isAnotherDirection = false;  // some cell falls another way than DOWN
    // Hit-point sums of the placed lava and bandage blocks; the map-setting state hands them to
    // the obstacle phase's counters.
    int LavaCount = 0;
    int BandageCount = 0;

    // Bounds of the walks a broken level could make endless.
    static constexpr int kStartMatchPasses = 2700;
    static constexpr int kDeals = 1002;
    static constexpr int kFillDraws = 1000;

    // ---- building the board ----
    void GameStart();
    // Builds the board of the stage from its level record: cells, links, blocks and objects,
    // drop chains, no starting match and (when it can be dealt) a possible move.
    void SettingTile();
    // The centring offset (columns, rows) of a one-screen board: half a cell per empty edge line.
    MapCell GetTileBalence() const;
    static MapCell GetTileBalence(const StageMapData& record);
    void ConnectTile();
    // Places the record's blocks, markers and board objects, then fills the empty playable cells.
    void SettingBlock();
    void ConnectEndToStartTile();
    // A stage with a relic mission and no relic target collects its relics on every END cell.
    void RelicException();

    // ---- queries ----
    platform::Vector2 TileSize() const override { return tileSize; }
    GameTile* GetTileOrNull(MapCell position) const;
    // Every cell in the order the build made them (row by row).
    const std::vector<CellRef>& TileDictionary() const { return tileDictionary; }
    // The drop chains, each stored from its END end back to its START end.
    const std::vector<Chain>& EndToStartTiles() const { return endToStartTiles; }
    // The cell one step from the position in the direction (NONE: the position itself).
    GameTile* GetConnectedTileOrNull(MapCell position, EDirection direction) const;
    bool IsExistEndToStartTile(const GameTile* cell) const;
    GameTile* GetNextTileOrNull(const GameTile& cell) const override;
    GameTile* GetPreviousTileOrNull(const GameTile& cell) const;
    bool IsPreViewTile(const GameTile& cell) const override;
    const BoardFacts* ReadBoardFacts(bool withPopFacts = true, std::uint64_t unchangedSince = 0) const override;
    bool IsPreViewTile(const GameTile* cell) const { return cell && IsPreViewTile(*cell); }
    bool IsMultiMap() const { return multimapOrder.size() > 1; }
    // The number of cells of the kind inside the screen window.
    int GetPreViewTile(int tileKind) const;

    // ---- the screen window ----
    // Moves the camera onto the screen window (a 1 s move; its arrival hands the turn to the pop
    // state). Nothing without a board camera.
    void SetCameraPosition();
    // Moves the window to the next screen of the play order; nothing on the last screen.
    void GoNextMap();
    // Starts the opening camera tour from the last screen back to the first; the window itself
    // stays on the first screen. isMultiCameraWorkEnd is clear while the tour runs.
    void StartMultiCameraWork();
    // Lets the window follow the relics of the id toward the next screen; true when it has
    // reached that screen (GoNextMap then places it there).
    bool CheckRelicMultimap(EID relic);
    // A relic stands still on a relic target cell.
    bool CheckRelicDrop() const;
    // Collects every relic that stands still on a relic target cell.
    void RelicRemove();
    // Scene controls: the window one screen down, up, right or left; a move that would leave the
    // board does nothing.
    void Down();
    void Up();
    void Right();
    void Left();
    static constexpr float kCameraMoveSeconds = 1.f;
    // Where the camera stands over the window whose left-top cell is given.
    platform::Vector2 CameraTargetFor(MapCell leftTop) const;
    bool CheckBarricade(MapCell position, EDirection direction) const override;
    platform::Sprite GetTileSpriteOrNull(ETileKind kind) const override;
    platform::Sprite GetTileSpriteOrNull(int kind) const;

    // ---- drop and refill ----
    // Every check reads the cells into the flat view first, and each read has a number. A caller
    // that knows nothing has changed on the board since a read (only marks were set) passes its
    // number, and when it is still the latest read the check works on it instead of reading again.
    std::uint64_t FactsRead() const { return factsRead_; }
    // The marking passes: side slides to the left (to the right only when none slid left), the
    // straight fall, then the side slides again. True when something was marked to fall.
    bool DropCheck(std::uint64_t unchangedSince = 0);
    // One side-slide pass (side LEFT or RIGHT) and the straight pass.
    bool CheckDirectionDrop(EDirection side);
    bool CheckDrop();
    // Whether the target may take a block sliding in from the source during the pass of the side.
    bool CheckNotBlockState(const GameTile& target, const GameTile& source, EDirection side) const;
    // Moves every chain's marked blocks one cell, the cell nearest the END first.
    void Drop(std::uint64_t unchangedSince = 0);
    bool IsAbleToCreateBlock() const;
    // One refill pass: at most one due relic, then at most one new block per free START cell.
    void CreateBlock();
    // Starts the gravity arrows: from the START cells wave by wave toward the END cells.
    void ShowGravity();
    // Moves spent since a special START cell last made a DROP_RELIC3.
    int GetDropRelicCount() const { return _dropReclicCount; }
    void SetDropRelicCount(int value) { _dropReclicCount = value; }

    // ---- board reset and board-wide queries ----
    bool IsMultiCameraWorkEnd() const { return isMultiCameraWorkEnd; }
    // The cell's local position; zero where there is no cell.
    platform::Vector3 GetTilePosition(MapCell position) const;
    // A possible move exists.
    bool IsAbleToMatchWhenSwap() const;
    // Some cell still runs a blast.
    bool IsBombing() const;
    // Whether a match group spreads jam: its first block without a cell says no, the first one on
    // free jam says yes.
    bool IsJamTiles(const std::vector<GameBlock*>& blocks) const;
    // End of a pop phase: the damage marks of every cell and big object are cleared.
    void TileBombEnd();
    void ClearBombCondition();
    // Both in one walk over the cells: the damage and bomb-active marks of every cell, then the
    // big objects' damage marks.
    void EndPopPhaseMarks();
    void SwapReset();
    // Tears the board down (cells, chains, markers, board objects, routines) so that a new one can
    // be built; the blocks themselves go back to the pool with the block registry's Clear.
    void Clear();
    // Single steps for scene controls: one straight pass and drop wave; one refill pass; a shuffle.
    void DropTest();
    void CreateBlockTest();
    void ShuffleTest();

    // ---- shuffle ----
    // Starts the shuffle and returns at once. The plain blocks of the screen window are dealt
    // over their cells until the board has a move and no ready match, then fly there; ShuffleOn
    // is set while it runs. When no deal works the stage is lost (StageManager::GameOver), the
    // blocks stay where they stood and ShuffleOn stays set.
    void SetShuffleTile();
    static constexpr float kShuffleStartSeconds = 0.6f;  // before the deal
    static constexpr float kShuffleFlightDelay = 0.3f;   // between the deal and the flights

    // ---- boosters ----
    // A released touch on a block of the play window: in the waiting state, the booster selected
    // on the HUD is used on it when it can act there (its stock goes down by one, its animation
    // plays, its blast goes off and the cascade follows without spending a move); otherwise
    // nothing happens and the booster stays selected. Taps are refused while a booster is in use.
    void ClickBlock(GameBlock& block);
    // A booster's use has been accepted and has not yet handed the turn to the drop state.
    bool IsItemUsing() const { return itemRoutine_.IsRunning(); }
    // Whether the booster can act on the block (the tap is accepted).
    static bool ItemAccepts(EUseItem item, const GameBlock& block);

    // ---- the tutorial's spotlight ----
    // Lifts board objects above the tutorial's dark layer, or puts them back: every barricade and
    // tunnel marker whatever the position, the rails on the cell at p, the big objects whose
    // left-top cell is p, and the gears that p concerns.
    void SetSpecialHighlight(bool value, MapCell p);

    // ---- big objects and tablets ----
    // A hit on a big object's cell block goes to the object that owns the block, with the block's
    // cell; nothing when none owns it.
    void BigSidePop(GameBlock* block, EColor color, EDirection direction);
    void BigBombPop(GameBlock* block);
    // Takes the object's cell blocks off their cells (no mission count), forgets the object and
    // destroys it; nothing when it is not on the board.
    void BigClear(IBoardBigObject* bigObj);
    // The block on the object's left-top cell; null when the object is not on the board.
    GameBlock* GetLeftTopBlockInBigObjOrNull(const IBoardBigObject* bigObj) const;
    // True when no big object waits for a damage animation (also when there is none).
    bool CheckEndBigAnim() const;
    // Some big object of the kind has its left-top cell in the screen in play.
    bool IsBigObjInPreViewTile(EID bigID) const;
    // Forgets a collected tablet; nothing when it is not listed.
    void TabletClear(const IBoardBigObject* tablet);
    // Some tablet has its left-top cell in the screen in play, covered or not.
    bool IsTabletInPreViewTile() const;

    // Groups the rails into tracks, once, at the end of the board build; a track that is neither
    // one open line nor one closed loop is left out (logged), so that it never moves.
    void SetRailUnion();
    // Groups the rope links by their order value into ropes, links each rope's links together and
    // hides the rope pieces past its ends.
    void SetConnectionUnions();

private:
    struct ChainPos {
        int chain = -1;
        int index = -1;
    };

    std::shared_ptr<const StageMapData> CurrentRecord() const;
    bool OnBoard(MapCell cell) const;
    int GridIndex(MapCell cell) const;
    void MakeCells(const StageMapData& record);
    void PlaceObject(const PlacedObject& object, std::vector<MapCell>& noFiller);
    void PlaceBigObject(const PlacedObject& object);
    void PlaceBlock(const PlacedObject& object, std::vector<MapCell>& noFiller);
    void PlaceConnection(const PlacedObject& object);
    void Fill(const std::vector<MapCell>& noFiller);
    // One of the stage's colours at random (RED, with one error, when it has none).
    EColor RandomStageColour();
    void SeedObstacleCounters();
    void RemoveStartingMatches();
    void EnsurePossibleMove();
    using Deal = std::vector<std::pair<platform::Ref<GameBlock>, platform::Ref<GameTile>>>;
    // One deal, shared by the board build and the shuffle: gathers the plain blocks on swappable,
    // pop-able cells of the screen window, deals them over those cells at random (deal receives
    // each block's new cell), and tests the board. True when a move exists and no match is ready.
    bool DealPlainBlocks(IBoardRules& rules, Deal& deal);
    platform::Routine Shuffle();
    platform::RoutineHandle shuffleRoutine_;
    platform::Routine MultiCameraWork();
    platform::RoutineHandle cameraTourRoutine_;
    bool HasNextScreen() const;
    void MoveWindow(int columns, int rows);
    // The relic of the NORMAL depth standing still on a relic target cell, or null.
    GameBlock* ResolvedRelicOn(const GameTile& cell) const;
    platform::Routine RailRoutine();
    platform::RoutineHandle railRoutine_;
    void AppendChain(Chain chain);
    // Takes a marker from the pooled store (a new copy) and puts it under the cell.
    platform::GameObject* PlaceMarker(const char* templateName, GameTile& cell, platform::Vector3 local,
                                      float rotation);
    // The next cell of a forward chain walk: the tunnel exit, else the drop neighbour with ladder
    // cells passed over; null when the walk leaves the board.
    GameTile* ForwardStep(GameTile& current) const;
    // A rhombus or colour bomb shows its picture on a pooled dummy child.
    void AttachBombDummy(GameBlock& block);

    // Drop and refill helpers.
    // The cells the drop wave starts from: the END cells, then the END end of every chain that
    // stops short of an END cell.
    const std::vector<GameTile*>& DropWaveStarts() const;
    // Init, Setting, SetProperty, SetStartTile, ApplySprite.
    void PrepareNewBlock(GameBlock& block, GameTile& start, EColor colour, EID id, int hp, int etc) const;
    // The relic (DROP_RELIC2 before DROP_RELIC1) due at a plain START cell, or NONE.
    EID DueRelic() const;
    void CreatePlainStartBlock(GameTile& cell);
    void CreateSpecialStartBlock(GameTile& cell);
    // One booster use on the tapped block, from the cleared selection to the drop state.
    platform::Routine ItemRoutine(platform::Ref<GameBlock> tapped, EUseItem item);
    platform::RoutineHandle itemRoutine_;
    platform::Routine GravityArrows();
    std::vector<CellRef> TakeGravityList();
    void GiveGravityList(std::vector<CellRef>&& list);
    std::vector<std::vector<CellRef>> gravityLists_;  // the arrows' wave lists, kept with their room
    platform::Routine GearStep();
    platform::RoutineHandle gearRoutine_;

    std::vector<CellRef> tileDictionary;  // in the order the cells were made
    // Where IsBombing last found a bombing cell: a blast runs for many frames, so it is asked first.
    mutable std::size_t bombingHint = 0;
    std::vector<int> gridIndex;           // grid position -> index in tileDictionary, -1 for none
    int columns = 0;
    int rows = 0;
    std::vector<Chain> endToStartTiles;
    std::vector<ChainPos> chainOfCell;                // first chain entry of each grid position
    // Scratch of the side-drop pass, kept so the pass allocates nothing.
    std::vector<std::uint8_t> flowsFromScratch_;
    std::vector<std::uint32_t> flowsStampScratch_;
    std::uint32_t flowsStamp_ = 0;
    std::vector<int> walkedCellsScratch_;
    // The cells a side-slide pass may mark (by side, LEFT then RIGHT), from the read numbered
    // slideCandidatesRead_.
    struct SlideCandidate {
        int grid;
        int target;  // the live cell on the diagonal, one that takes blocks
        int exit;    // the live tunnel exit, or -1
        EDirection slide;
    };
    std::vector<SlideCandidate> slideCandidates_[2];
    std::uint64_t slideCandidatesRead_ = 0;
    const std::vector<SlideCandidate>& SlideCandidates(EDirection side);

    // The drop passes read the board from flat arrays by grid position (-1: no cell); the links
    // are kept until the board is built again, what the cells hold is read at each check.
    void LinksChanged() { ++linksVersion_; }
    void RefreshDropLinks() const;
    // withPopFacts also reads what the match search asks (IsPopAble, the window).
    void ReadDropFacts(bool withPopFacts = false) const;
    // Reads the facts unless the read numbered unchangedSince is the latest.
    void ReadDropFactsUnlessKept(std::uint64_t unchangedSince) const;
    void ReadCellFacts(GameTile& cell, BoardFacts::CellFacts& facts, bool withPopFacts) const;
    // One cell of the drop wave: GameTile::Drop, and the cells it changed read again.
    void DropCell(int grid);
    bool MarkStraightFalls();
    bool MarkSideSlides(EDirection side);
    bool NotBlockState(int target, int source, EDirection side) const;
    std::uint64_t linksVersion_ = 1;
    mutable std::uint64_t dropLinksVersion_ = 0;
    mutable BoardFacts flat_;
    mutable std::uint64_t factsRead_ = 0;  // the number of the latest read
    // Scratch of the drop wave.
    mutable std::vector<GameTile*> dropWaveStarts_;
    std::vector<int> dropWave_;  // grid positions
    std::vector<int> dropWaveNext_;
    std::shared_ptr<const StageMapData> buildRecord;  // the record the running build reads
    std::vector<GameTile*> dealCells_;                // scratch of one deal: the cells still free
    std::vector<GameBlock*> dealBlocks_;              // and the blocks to deal, in board order
    bool fillFallbackLogged = false;
    bool colourFallbackLogged = false;
};
