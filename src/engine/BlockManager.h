#pragma once
// The registry of the stage's live blocks and the keeper of the tables the block rules share:
// block kind by id, big-object ids and sizes, the block factory by id (which pooled template a
// kind is made from) and the sprite look-ups. Registration order is the order every board-wide
// rule visits blocks in, so it decides their ties.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/SpriteContainer.h"
#include "common/Records.h"
#include "common/Singleton.h"
#include "engine/obstacles/ObstaclePhase.h"

class BoardFacts;
class BigObject;
class IBoardGrid;

enum class EBlockKind : int { NONE = 0, NORMAL = 1, BOMB = 2, OBSTACLE = 3 };

class BlockManager : public Singleton<BlockManager>, public IBoardRules {
public:
    // Bonus missiles still in flight.
    static inline int FireworkCount = 0;

    // Scene values.
    platform::Ref<SpriteContainer> spriteContainer;        // else found at Init
    float dragRange = 0.5f;                                // drag distance that names a swap direction
    std::vector<platform::Sprite> bigSideColorPartSprite;  // one per colour value
    platform::Ref<platform::GameObject> rewardChangeItem;  // the rewarded start booster's flight

    int RelicCoolTime1 = 0;  // drop cool-down of DROP_RELIC1
    int RelicCoolTime2 = 0;  // drop cool-down of DROP_RELIC2

    float DragRange() const override { return dragRange; }
    int SwapCount() const override { return swapCount; }
    bool HasJamInCombine() const override { return hasJamInCombine; }
    bool IsSwapAble() const override { return isSwapAble; }
    void SetIsSwapAble(bool value) override { isSwapAble = value; }
    bool IsEndObstacleActive() const { return isEndObstacleActive; }
    void SetIsEndObstacleActive(bool value) { isEndObstacleActive = value; }
    // Starts this move's obstacle phase; IsEndObstacleActive is false until it has ended.
    void ActiveObstacle();
    ObstaclePhase& Phase() { return obstaclePhase; }

    // Per-stage set-up, on the empty tables that construction or Clear leave.
    void Init();
    // Tear-down before the editor starts a new test play.
    void Clear();

    // --- registry ---
    void AddBlock(GameBlock* block) override;
    void RemoveBlockFromList(GameBlock* block) override;
    // Live registered blocks, in registration order.
    std::vector<GameBlock*> Blocks() const;
    std::vector<GameBlock*> GetBlocksToUseID(EID id) const override;
    // Registered blocks of the id standing in the screen window.
    int GetCountToUseIDandPreview(EID id) const;
    void SetBlockPosition();
    void BombEnd();
    void HighlightOff();

    // --- tables ---
    EBlockKind GetBlockKind(EID id) const;
    bool IsBigBlock(EID id) const override;
    CellSize GetBigObjSize(EID id) const override;
    platform::GameObject* GetBigObject(EID id) override;
    platform::Sprite GetBigSideColorSprite(EColor color) const;

    // --- factory and sprites ---
    GameBlock* GetGameBlockOrNull(EID id) override;
    // The pooled template a kind is made from, and whether copies are reused.
    static std::pair<std::string, bool> TemplateOf(EID id, bool hasDataRow);
    const platform::Sprite& GetBlockSprite(EID id, EColor color, int hp) const override;
    platform::Sprite GetMissionSprite(EID id) const;

    // --- matches and pops ---
    // Finds the match groups (4-connected blocks of one colour holding a straight run of three,
    // on settled pop-able cells, in the screen window unless isFirstSetting) and appends them to
    // the pop list in registration order of their first block; true when one was added.
    bool PopCheck(bool isFirstSetting) override { return PopCheck(isFirstSetting, 0); }
    // The search on the board's read numbered unchangedSince, when only marks were set since and
    // it is still the latest read (see IBoardGrid::ReadBoardFacts).
    bool PopCheck(bool isFirstSetting, std::uint64_t unchangedSince);
    // Pops the groups of the pop list and empties it. Each group's first block decides which of
    // its blocks go (GameBlock::ItemCreateCheck: for now every block on a straight run of three
    // pops plainly and the others stay, until special blocks are made from shapes).
    void Pop();
    // Empties the pop list and clears every block's match marks.
    void ClearPopCondition() override;
    const std::vector<std::vector<platform::Ref<GameBlock>>>& PopList() const { return popList; }

    // --- queued special blocks ---
    void AddCreateItem(const ItemInfo& info) override;
    // Turns every queued block into its special block, then empties the queue.
    void CreateSpecialBlock();
    void SetNotMasterBlock();
    // The end of a pop phase in one walk over the blocks: BombEnd, SetNotMasterBlock and
    // ClearPopCondition.
    void EndPopPhase();

    // --- gift boxes ---
    // Queues the block an opened gift box releases on its cell (the first one of a cell stays).
    void AddOpenBox(GameTile* cell, const BlockInfo& info);
    // Places every queued released block on its cell, in the order queued, then empties the queue.
    void CreateGiftBlock();
    const std::vector<std::pair<platform::Ref<GameTile>, BlockInfo>>& GiftList() const { return giftList; }
    const std::vector<ItemInfo>& ItemList() const { return itemList; }

    // --- rainbow boxes ---
    // Lists a broken rainbow box (a big object with no part left), oldest first; one already
    // listed is not listed twice, so it fires once.
    void AddRainbowBox(BigObject* box);
    const std::vector<platform::Ref<BigObject>>& RainbowBoxList() const { return rainbowBoxList; }
    bool IsRainbowBoxBroken() const { return !rainbowBoxList.empty(); }
    // Fires the oldest broken box as a double colour bomb on its top-left cell and takes it off the
    // board; IsEndObstacleActive is false until every animation has played out.
    void ActiveRainbowBox();

    // --- relics and invisible boxes ---
    // Brings a relic kind's next drop closer while fewer of it are on the board than half the
    // count its mission still misses (at least one).
    void RelicCountCheck();
    // Takes every invisible box of the current screen off the board.
    void DestroyInvisibleBox();
    // Sets off every colour bomb on the board toward the most common colour, then, once their
    // lightning has ended, every line and rhombus bomb. No rule of the game calls it.
    void RegisterBombBlock();

    // --- colour bombs and jam ---
    // A colour bomb's lightning toward the blocks of a colour; NONE takes the most common colour
    // of the screen with plain targets.
    void RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) override;
    // The most common colour on the screen window (the lower colour on a tie), NONE without blocks.
    EColor GetMostColor() const;
    // The pop-able blocks of the colour on the screen window that pop by colour.
    std::vector<GameBlock*> GetBlocksToUsingColor(EColor color) const;
    bool IsJamHater(EID id) const override;

    // --- settle tests ---
    // No registered block is moved by a tween.
    bool IsMovingEnd() const override;
    // Some registered block is in its fall motion.
    bool IsDropMoving() const;
    // Marks the blocks whose downstream neighbour is about to let its own block leave.
    void EndDrop();
    // The number of the board read the last EndDrop made (0: none); only marks were set after it.
    std::uint64_t EndDropRead() const { return endDropRead_; }

    // --- hints ---
    // One possible move on the settled screen window, or none. Prefers a swap of two specials
    // into a combination, then a swap that makes a colour, rhombus, X or line bomb, then a colour
    // bomb swapped with a plain block, then the best-scored plain match. Changes nothing.
    std::optional<HintInfo> HintCheck() override;
    void ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells) override;
    // The same with the draw given (tests, and callers without a stage progress).
    void ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells,
                                 const std::function<std::optional<BlockInfo>()>& draw);

    // --- what the board's swap and refill ask of the registry ---
    // Records the player's swapped pair: the dragged block, then the block of the neighbouring cell.
    void InputSwapBlock(GameBlock* first, GameBlock* second) override;
    GameBlock* FirstSwapBlock() const { return firstBlock.Get(); }
    GameBlock* SecondSwapBlock() const { return secondBlock.Get(); }
    // A block's swap tween starts / ends; the end also clears every cell's swap mark.
    void StartBlockSwap() override;
    void EndBlockSwap() override;
    // The waiting state polls this: both swap tweens have ended and the pair is still recorded.
    bool IsSwapEnd() const;
    // The drag gate: IsSwapAble, no registered block moving, no cell bombing, AnimCount 0.
    bool SwapOkay() const override;
    // Sends the recorded pair back to their cells with two new swap tweens (no move is spent) and
    // forgets the pair at once.
    void ReverseSwap();
    void ClearSwapBlock();
    int GetRelicCoolTime(EID relic) const override;
    void SetRelicCoolTime(EID relic, int value) override;

    // --- combinations of the swapped pair ---
    // Fills the combination table: the sum of the pair's combination codes names the combination.
    void InitCombine();
    // The combination code of an id (plain and special blocks only; other ids never combine).
    static std::optional<int> CombineCode(EID id);
    // Whether the recorded pair combines; on success the combination is kept for ActiveCombine.
    bool IsCombineBlocks();
    ECombine Combine() const { return combine; }
    // Sets off the kept combination of the recorded pair (jam under either block spreads to both).
    void ActiveCombine();
    // A booster about to go off on the cell carries jam when the cell holds free jam.
    void MoneyItemJamApply(GameTile* cell) override;

    // --- the end of a stage ---
    // One remaining-move missile: a random plain block of the screen becomes a line bomb at once
    // (its look changes when the missile lands) and 1500 points are added.
    void CreateChangeBlockMissile(platform::Transform* start) override;
    // The next wave of victory bombs: one colour bomb and as many other bombs as waves so far.
    void ShowClearBomb();
    int ClearBombCount() const { return clearBombCount; }
    // A line, rhombus, X or colour bomb stands on a cell of the screen.
    bool IsActiveBomb() const;
    // A random plain block of the screen with nothing on top of it takes the id (a continue's bomb).
    void SetBlockToItem(EID id) override;
    // A random plain block of the screen with nothing on top of it, or null.
    GameBlock* GetRandomNormalBlockOrNull() const;
    // The rewarded start booster n (0 to 3) flies onto a random free plain block.
    void AddStartItem(int n);
    // Registered blocks on cells of the screen whose id passes the test, in registration order.
    std::vector<GameBlock*> ScreenBlocks(bool (*pick)(EID)) const;

private:
    void InitBlockKind();
    bool InWindow(const GameTile& cell) const;
    // Plain blocks on cells of the screen; with freeOnly only those with nothing on top.
    std::vector<GameBlock*> PlainCandidates(bool freeOnly) const;
    // The run test of a group: it joins the pop list when one of its blocks starts a straight
    // run of three in some direction; false when a block it looks at can still fall.
    bool NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirstSetting);

    // What the match search knows of one cell during a call, looked up once: the board stands
    // still while it runs, so every answer holds for the whole call.
    struct MatchCell {
        GameTile* cell = nullptr;
        GameBlock* block = nullptr;  // the NORMAL block
        EColor color = EColor::NONE;
        std::array<int, 4> next{};  // slot of the neighbour by side index; -2 not looked up, -1 none
        bool usable = false;        // pop-able and, outside the first setting, in the window
        bool dropAlong = false;     // its block may leave along the cell's gravity
        bool dropMaybe = false;     // its block is still on its way down
        bool readyToFall = false;   // its block may fall and the cell lets it
        bool combine = false;
        bool colorBomb = false;
    };
    int MatchSlot(GameTile* cell);
    // Every cell's entry at once, from the board's flat view.
    void FillMatchCells(const BoardFacts& facts);
    int MatchNext(int slot, int side);
    // A block's "still on its way down" answer, from its cell's entry when it is that cell's block.
    bool MatchDropMaybe(const GameBlock& block, int slot) const;

    // What the hint search knows of one cell during a call. The cell's blocks are read once, when
    // the cell is first met; answers that look past the cell are asked when first needed.
    struct HintCell {
        GameTile* cell = nullptr;
        GameBlock* normal = nullptr;  // the NORMAL block, or null
        int colorKey = -1;            // the NORMAL block's colour, -1 without one
        int grid = -1;                // the cell's grid position in the flat view, -1 outside it
        bool inScreen = false;
        std::uint8_t rules = 0;       // the cell's swap and pop answers (bits in BlockManagerHint.cpp)
        std::uint8_t leaveKnown = 0;  // bit per side: whether the block may leave that way is known
        std::uint8_t leave = 0;       // and the answer
        bool staysKnown = false;      // whether the NORMAL block stays put (is not ready to fall)
        bool stays = false;
        std::array<int, 4> next{};          // neighbour by UP, LEFT, RIGHT, DOWN: slot, -1 none, -2 unknown
        bool scoreKnown = false;            // the score facets below are filled
        int sideFlat = 0;                   // side-pop points for a neighbour of any colour
        std::array<EColor, 2> sideColor{};  // colours that earn the side-colour-pop bonus
        int sideColorCount = 0;
        int floorBreak = 0;  // points of a breakable floor block
        bool jam = false;    // the floor block is jam
    };
    // One shape candidate, with plain pointers: the search changes nothing while it runs.
    struct HintCandidate {
        EItem item = EItem::NONE;
        GameBlock* center = nullptr;
        int centerSlot = -1;
        GameBlock* mover = nullptr;
        EDirection moverDirection = EDirection::NONE;
        std::array<GameBlock*, 5> blocks{};
        std::array<int, 5> slots{};  // the cell each block counts at (the mover at the centre's)
        int count = 0;
    };
    int HintSlot(GameTile* cell);
    int HintNewSlot(GameTile* cell);
    // The slot of the flat view's cell at the grid position, read when first met.
    int HintGridSlot(int grid);
    // Reads the cell's blocks and answers into the slot.
    void HintRead(int slot, GameTile* cell, int grid);
    int HintNext(int slot, int side);
    int HintNewNext(int slot, int side);
    // The cell's answers, asked once per call: its block may leave toward the side; its NORMAL
    // block stays put (is no block ready to fall); an arm may take its block; it may give way
    // as a centre.
    bool HintCanLeave(int slot, int side);
    bool HintStays(int slot);
    bool HintArmBlock(int slot);
    bool HintCentre(int slot);
    // The cell's slot when an arm may take its block and the block has the colour, else -1.
    int HintStep(int slot, int colorKey);
    void HintPairs(GameBlock* center, int centerSlot);
    // The shapes made by moving a block onto the centre's cell with the main arm toward d;
    // around holds the centre's neighbours by side, and the on flags whether the side A, side B
    // and back neighbours have the main arm's colour.
    void HintShapes(GameBlock* center, int centerSlot, int d, const std::array<int, 4>& around, bool onA, bool onB,
                    bool onBack);
    // Whether a plain match can no longer be the answer.
    bool HintPlainIsMoot() const;
    void HintRecord(EItem item, GameBlock* center, int centerSlot, const std::array<int, 2>& main, int mainCount,
                    int moverSlot, int moverSide, std::initializer_list<int> extra);
    int HintScore(const HintCandidate& candidate);
    void HintScoreFacets(int slot);
    static HintInfo HintResult(const HintCandidate& candidate);

    // Scratch of the hint search, kept between calls so that a search allocates only its result.
    const IBoardGrid* hintGrid_ = nullptr;
    const BoardFacts* hintFacts_ = nullptr;  // the board's flat view for the call, or null
    std::vector<HintCell> hintCells_;
    std::uint32_t hintStamp_ = 0;  // this search's stamp on the cells it has looked up
    std::vector<HintCandidate> hintPlain_;
    std::array<HintCandidate, 5> hintSpecial_{};  // the first of each bomb kind, best kind first
    std::array<bool, 5> hintHasSpecial_{};
    // The combination of two kinds (EID 0 to 6, centre first) as the table gives it, asked once
    // per call: an ECombine value, or one of these.
    static constexpr std::int8_t kCombineUnknown = -2;
    static constexpr std::int8_t kNoCombine = -1;
    std::array<std::int8_t, 49> hintCombines_{};
    struct HintPair {
        GameBlock* center = nullptr;
        GameBlock* partner = nullptr;
        EDirection direction = EDirection::NONE;  // from the centre to the partner
        ECombine combine = ECombine::NONE;
        int rank = -1;
    } hintPair_;

    bool isSwapAble = false;
    bool isEndObstacleActive = false;
    ObstaclePhase obstaclePhase;
    std::map<int, ECombine> combines;
    std::vector<platform::Ref<GameBlock>> blockList;
    std::vector<std::vector<platform::Ref<GameBlock>>> popList;
    std::vector<GameBlock*> matchGroupScratch_;  // the match search's group, kept to allocate nothing
    // The pop's entries and group, kept to allocate nothing.
    ItemBlockLists popEntries_;
    std::vector<GameBlock*> popGroupScratch_;
    std::vector<int> matchGroupSlots_;           // the cells of its blocks
    std::vector<MatchCell> matchCells_;
    const BoardFacts* matchFacts_ = nullptr;  // the board's flat view during a match search
    std::uint64_t endDropRead_ = 0;
    std::uint32_t matchStamp_ = 0;  // this search's stamp on the cells it has looked up
    bool matchFirstSetting_ = false;
    // Every live block in registry order, for walks that neither add nor remove blocks: no copy
    // of the list.
    template <class Visit>
    void ForEachBlock(Visit&& visit) const {
        const std::size_t n = blockList.size();
        for (std::size_t i = 0; i < n && i < blockList.size(); ++i)
            if (GameBlock* b = blockList[i].Get()) visit(b);
    }
    std::vector<ItemInfo> itemList;
    std::vector<EID> bigObjList;
    std::map<EID, CellSize> bigSizeDictionary;
    std::vector<std::pair<EBlockKind, std::vector<EID>>> blockKindList;
    std::vector<platform::Ref<BigObject>> rainbowBoxList;
    std::vector<std::pair<platform::Ref<GameTile>, BlockInfo>> giftList;
    platform::Ref<GameBlock> firstBlock;
    platform::Ref<GameBlock> secondBlock;
    ECombine combine = ECombine::NONE;
    bool hasJamInCombine = false;
    int swapCount = 0;
    int clearBombCount = 0;
    bool initialised = false;
};
