/*
 * Runs one stage's play state: moves, score, missions and what the HUD shows of them. Init makes
 * an empty StageInfo, GameStart fills it from the level record and derives the score bands, and
 * Clear lets it go. A mission has two numbers: the count in its MissionKind, which decides whether
 * the stage is clear, and its slot in uiMissionCounts, which the HUD shows and which may lag while
 * a collected item flies. Collecting lowers the first at once, the second with it or through
 * CollectMovingMissionItem. HUD, pool and tile manager are looked up at use and may be absent.
 */
#include "board/StageManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/BoardRules.h"
#include "board/DataContainer.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/SpriteContainer.h"
#include "board/TileManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"
#include "services/PlayerData.h"

namespace {

// Flight kinds and times of collected items.
constexpr int kNormalFlight = 0;
constexpr int kOscillateFlight = 1;
constexpr int kPictureFlight = 2;
constexpr float kShortFlightTime = 0.8f;
constexpr float kNormalFlightTime = 1.3f;

// Without a board grid there is no window to test, so every existing cell counts as on the screen;
// a null cell does not.
bool InWindow(const GameTile* cell) {
    if (!cell) return false;
    const IBoardGrid* grid = IBoardGrid::Current();
    return !grid || grid->IsPreViewTile(*cell);
}

// No block of the kind stands on a cell of the current screen.
bool NoneOnScreen(EID id) {
    const IBoardRules* rules = IBoardRules::Current();
    if (!rules) return true;
    for (const GameBlock* block : rules->GetBlocksToUseID(id))
        if (InWindow(block->Tile())) return false;
    return true;
}

// Jam covers every START, END and NORMAL cell of the current screen.
bool JamCoversScreen(const TileManager& tiles) {
    // Compares two totals instead of matching cells, which relies on at most one jam block per
    // cell and on jam standing only on the three playable kinds. With 60 playable cells, 59 jams
    // are not enough.
    int jam = 0;
    if (const IBoardRules* rules = IBoardRules::Current())
        for (const GameBlock* block : rules->GetBlocksToUseID(EID::JAM))
            if (InWindow(block->Tile())) ++jam;
    int playable = 0;
    for (const TileManager::CellRef& ref : tiles.TileDictionary()) {
        const GameTile* cell = ref.Get();
        if (!cell || !InWindow(cell)) continue;
        const ETileKind kind = cell->TileKind();
        if (kind == ETileKind::END || kind == ETileKind::START || kind == ETileKind::NORMAL) ++playable;
    }
    return jam == playable;
}

// The board's own screen queries for tablets, big objects and falling relics arrive with those
// objects; until a board offers one, the first mission does not count as done on the screen, so
// the window stays where it is.
template <class Tiles>
bool NoTabletOnScreen(Tiles& tiles) {
    // The check has to sit in a template: only with a dependent type does a missing member make
    // the requires expression false instead of stopping the build.
    if constexpr (requires { tiles.IsTabletInPreViewTile(); })
        return !tiles.IsTabletInPreViewTile();
    else
        return false;
}
template <class Tiles>
bool NoBigObjectOnScreen(Tiles& tiles, EID id) {
    if constexpr (requires { tiles.IsBigObjInPreViewTile(id); })
        return !tiles.IsBigObjInPreViewTile(id);
    else
        return false;
}
template <class Tiles>
bool RelicsReachedNextScreen(Tiles& tiles, EID id) {
    // Passed on without negation, unlike the two queries above: here a true answer from the board
    // already means done.
    if constexpr (requires { tiles.CheckRelicMultimap(id); })
        return tiles.CheckRelicMultimap(id);
    else
        return false;
}

// Only NORMAL missions are told apart by colour, so only they need the coloured block image.
// Without a container the icon is an empty sprite.
platform::Sprite MissionIcon(const MissionKind& mission) {
    const SpriteContainer* container = SpriteContainer::Find();
    if (!container) return {};
    if (mission.ID == EID::NORMAL) return container->GetSpriteOrNull(EID::NORMAL, mission.color, 1);
    return container->GetMissionImage(mission.ID);
}

}  // namespace

const std::vector<EID>& StageManager::CollectedFlyingKinds() {
    static const std::vector<EID> kinds = {
        EID::NORMAL,         EID::GOLD,         EID::ACTINIARIA,    EID::BIG_SIDE,
        EID::BIG_SIDE_COLOR, EID::CLAM,         EID::DROP_RELIC1,   EID::DROP_RELIC2,
        EID::DROP_RELIC3,    EID::GIFTBOX,      EID::GLASS_COLOR,   EID::RELIC_IN_INVISIBLE_BOX,
        EID::TABLET,         EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::TURN_BOX,
        EID::DOUBLE,
    };
    return kinds;
}

// ---------------------------------------------------------------- stage start

void StageManager::Init() {
    if (ADManager* ads = ADManager::GetInstance()) ads->ShowBanner(EBannerKind::PLAY);
    CollectAnimCount = 0;
    // GameStart appends to this object, so a fresh one keeps the previous stage's blocks and
    // missions out of the next.
    stageInfo = std::make_shared<StageInfo>();
    // Assigned, not appended: the editor runs Init before every test game.
    collectIDs = CollectedFlyingKinds();
    IsShowFiveCount = false;
    VictoryLogicShow = false;
    BonusBombSettingEnd = false;
    VictoryPopupShow = false;
    GameClear = false;
    if (IStageTutorial* tutorial = Tutorial()) tutorial->Init();
}

// Expects Init to have run for this game. The fallback below only covers a null stageInfo; an
// already filled one would get this record's entries added to it.
void StageManager::GameStart() {
    IsSkipOn = false;
    CollectAnimCount = 0;
    ComboCount = 0;
    if (!stageInfo) stageInfo = std::make_shared<StageInfo>();

    // In the editor the record is asked for under -1, whatever StageNumber holds.
    const int stage = isEditorMode ? -1 : StageNumber;
    const DataContainer* data = DataContainer::GetInstance();
    DataContainer::MapRecord record = data ? data->GetMapDataOrNULL(stage) : nullptr;
    if (record) {
        const int m = record->moveCount;
        stageInfo->moveCount = m;
        // Level files are bounded (kMaxMoveCount); the editor's own record is not read from a file.
        auto band = [m](int perMove) {
            // Multiplies in 64 bits and then clamps, since 800 times 3,000,000 moves is 2.4
            // billion, beyond a 32-bit int.
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(perMove) * m, INT_MIN, INT_MAX));
        };
        // The stars lie at a quarter, half and three quarters of the maximum: 25 moves give a
        // maximum of 20000 and stars at 5000, 10000 and 15000.
        maxScore = band(800);
        star3Score = band(600);
        star2Score = band(400);
        star1Score = band(200);
        // A record without moves has no score range; its bar must not divide by zero.
        maxScoreCache = maxScore > 0 ? 1.f / static_cast<float>(maxScore) : 0.f;
        if (m <= 0)
            platform::Log::Error("stage " + std::to_string(stage) + ": moveCount is " + std::to_string(m) +
                                 "; the stage has no moves and its score bar stays empty");
        for (int v : record->basicBlocks) {
            const SpawnEntry entry = DecodeBasicBlock(v);
            // Each entry gets its own object, because AddBasicBlock drops a repeated pointer; two
            // equal entries in the record thus both keep their weight.
            stageInfo->AddBasicBlock(std::make_shared<const BlockInfo>(entry.id, entry.color, 1, 0),
                                     static_cast<float>(entry.weight));
        }
        for (int v : record->missions) {
            const MissionEntry entry = DecodeMission(v);
            stageInfo->AddMissions(std::make_shared<MissionKind>(entry.id, entry.color, entry.count));
        }
    }

    PreScore = 0;
    PreMoveCount = record ? stageInfo->moveCount : 0;

    // Copies the list but shares the MissionKind objects, so counting down here also shows in
    // stageInfo. The level record is untouched, as the objects were made from its decoded values.
    preMissions = stageInfo->GetMissions();
    // One HUD count per mission, in slot order; a leftover list from an earlier game is replaced.
    uiMissionCounts.clear();
    for (const auto& mission : preMissions) uiMissionCounts.push_back(mission->count);
    SetUI();
}

void StageManager::Clear() {
    CollectAnimCount = 0;
    StopAllRoutines();
    // From here until the next Init or GameStart stageInfo is null.
    stageInfo.reset();
    preMissions.clear();
    uiMissionCounts.clear();
    // The star level only climbs during play; this is where it goes back to 0 for the next stage.
    scoreLevel = 0;
    VictoryPopupShow = false;
    GameClear = false;
    if (IStageHud* view = GameUI()) view->SetActiceFalse();
}

// ---------------------------------------------------------------- HUD

IStageHud* StageManager::GameUI() {
    // An assigned component wins if it implements IStageHud; the cast is dynamic because the
    // interface is not itself a Component. Otherwise the scene lookup answers, possibly with null.
    if (platform::Component* set = gameUI.Get())
        if (auto* view = dynamic_cast<IStageHud*>(set)) return view;
    return viewLookup_.Get();
}

MissionCollectContainer* StageManager::MissionSprites() {
    if (MissionCollectContainer* set = missionCollectContainer.Get()) return set;
    return MissionCollectContainer::GetInstance();
}

IStageTutorial* StageManager::Tutorial() const { return dynamic_cast<IStageTutorial*>(tutorialController.Get()); }

void StageManager::SetUI() {
    IStageHud* view = GameUI();
    if (!view) return;
    view->SetStageNumber(StageNumber);
    view->SetScore(PreScore);
    view->SetMoveCount(PreMoveCount);
    for (std::size_t i = 0; i < preMissions.size(); ++i)
        if (preMissions[i]) view->SetMissionImage(static_cast<int>(i), MissionIcon(*preMissions[i]));
    // Shows the lagging counts, not MissionKind::count, so a refresh during a flight does not
    // reveal the collected item early.
    for (std::size_t i = 0; i < uiMissionCounts.size(); ++i)
        view->SetMissionCount(static_cast<int>(i), uiMissionCounts[i]);
    if (const PlayerData* player = PlayerData::GetInstance())
        view->SetItemCount(player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor());
    SetScoreUI();
}

// Turns the score into a bar fill and lights stars as it passes their thresholds. scoreLevel
// remembers the stars already lit, so each is switched on once, and a call climbs at most one
// level.
void StageManager::SetScoreUI() {
    IStageHud* view = GameUI();
    if (!view) return;
    const float r = static_cast<float>(PreScore) * maxScoreCache;
    const auto clamp = [](float x, float a, float b) { return std::max(std::min(x, b), a); };
    float bar = 0.f;
    switch (scoreLevel) {
        case 0:
            if (PreScore >= star1Score) {
                view->StarOn(0);
                // Each level has its own slope and limits, and neighbouring levels share a limit
                // (0.4, 0.65, 0.9), so the bar does not jump back when a star is reached. With a
                // maximum of 20000, a score of 7500 gives r = 0.375 and a bar of 0.6.
                scoreLevel = 1;
                bar = clamp(1.6f * r, 0.4f, 0.65f);
            } else {
                bar = std::min(2.4f * r, 0.4f);
            }
            break;
        case 1:
            if (PreScore < star2Score) {
                bar = clamp(1.6f * r, 0.4f, 0.65f);
            } else {
                view->StarOn(1);
                scoreLevel = 2;
                bar = clamp(1.4f * r, 0.65f, 0.9f);
            }
            break;
        case 2:
            if (PreScore < star3Score) {
                bar = clamp(1.4f * r, 0.65f, 0.9f);
            } else {
                view->StarOn(2);
                scoreLevel = 3;
                bar = std::max(r, 0.9f);
            }
            break;
        default:
            bar = std::max(r, 0.9f);
            break;
    }
    view->SetScoreBar(bar);
}

// ---------------------------------------------------------------- moves and score

void StageManager::Move() {
    --PreMoveCount;
    // The relic counter advances by one with every move, through the tile manager's getter and
    // setter.
    if (TileManager* tiles = TileManager::GetInstance()) tiles->SetDropRelicCount(tiles->GetDropRelicCount() + 1);
    SetUI();
}

void StageManager::AddPreMoveCount() {
    ++PreMoveCount;
    SetUI();
}

void StageManager::AddStartMoveCount() {
    if (IStageHud* view = GameUI()) view->ShowAddMoveCountPopup(1);
}

void StageManager::AddScore(int score) {
    PreScore += score;
    // Updates the bar and stars only; the score number itself is written by SetUI.
    SetScoreUI();
}

void StageManager::ShowScoreText(int score, GameTile* cell, EColor color) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !cell) return;
    platform::GameObject* object = pool->GetObjectForType(kScoreTextTemplate, true);
    if (!object) return;
    IScoreText* text = object->GetComponent<IScoreText>();
    if (!text) {
        // The object is already out of the pool, so it has to be handed back when it cannot show a
        // score.
        pool->PoolObject(object, true);
        return;
    }
    text->Setting(cell, EDirection::UP, score, color);
}

void StageManager::ComboEnd() {
    if (IStageHud* view = GameUI()) view->ShowComboPopup(ComboCount);
    // Reset after the popup has received the value, and also when there is no HUD.
    ComboCount = 0;
}

// ---------------------------------------------------------------- stage end and popups

void StageManager::ShowVictoryPopup() {
    // Records the moves left at the moment of victory, before any popup opens and in editor mode
    // too.
    ClearMoveCount = PreMoveCount;
    if (isEditorMode) {
        if (IEditorTestResults* editor = editorLookup_.Get()) editor->ShowVictoryPopup();
        return;
    }
    if (IStageHud* view = GameUI()) view->ShowVictoryPopup();
}

void StageManager::ShowFailPopup() {
    if (isEditorMode) {
        if (IEditorTestResults* editor = editorLookup_.Get()) editor->ShowFailPopup();
        return;
    }
    if (IStageHud* view = GameUI()) view->ShowFailPopup(stageFailNumber);
}

void StageManager::GameOver() {
    // The listener is told first, and for editor tests as well, before the mode decides which
    // panel appears.
    if (gameOverListener) gameOverListener(StageNumber);
    if (isEditorMode) {
        if (IEditorTestResults* editor = editorLookup_.Get()) editor->ShowFailPopup();
        return;
    }
    if (IStageHud* view = GameUI()) view->ShowMissionFail();
}

void StageManager::SetShufflePopup() {
    if (IStageHud* view = GameUI()) view->ShowShufflePopup();
}

// ---------------------------------------------------------------- missions

int StageManager::FindMissionIndex(EID id, EColor color) const {
    // Returns the first match, which is also the HUD slot. A red NORMAL block passes over a blue
    // NORMAL mission and goes on to a red one.
    for (std::size_t i = 0; i < preMissions.size(); ++i) {
        const MissionKind* mission = preMissions[i].get();
        if (!mission || mission->ID != id) continue;
        // Only plain blocks are told apart by colour; every other kind counts whatever its colour.
        if (id == EID::NORMAL && mission->color != color) continue;
        return static_cast<int>(i);
    }
    return -1;
}

bool StageManager::IsFlyingKind(EID id) const {
    return std::find(collectIDs.begin(), collectIDs.end(), id) != collectIDs.end();
}

void StageManager::CollectMission(EID id, EColor color, platform::Transform* startTransform, int value) {
    const int index = FindMissionIndex(id, color);
    // A kind no mission names counts for nothing, in the editor as well.
    if (index < 0) return;
    MissionKind& mission = *preMissions[static_cast<std::size_t>(index)];
    // A finished mission ends here, so surplus blocks start no flight and change no count.
    if (mission.count == 0) return;
    mission.count = std::max(0, mission.count - 1);

    if (!isEditorMode && IsFlyingKind(id)) {
        // The HUD count falls when the flight lands.
        ShowCollectBlockAnim(id, color, value, index, startTransform);
        return;
    }
    // The direct path, for the editor and for kinds that do not fly: the shown count falls
    // together with the mission's own.
    if (static_cast<std::size_t>(index) < uiMissionCounts.size()) {
        int& shown = uiMissionCounts[static_cast<std::size_t>(index)];
        shown = std::max(0, shown - 1);
    }
    SetUI();
}

void StageManager::ShowCollectBlockAnim(EID id, EColor color, int value, int index,
                                        platform::Transform* startTransform) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    IStageHud* view = GameUI();
    if (!pool || !view) return;
    // A slot the HUD does not have gets no flight: nothing would land to lower the counter.
    platform::Transform* target = view->GetMissionTransform(index);
    if (!target) return;
    platform::GameObject* object = pool->GetObjectForType(kMissionItemTemplate, false);
    if (!object) return;
    IMissionItemFlight* flight = object->GetComponent<IMissionItemFlight>();
    if (!flight) {
        pool->PoolObject(object, false);
        return;
    }

    // Counted only once a usable flight is in hand, so the early returns above leave the number of
    // running flights unchanged.
    ++CollectAnimCount;
    platform::Sprite sprite;
    // The sprite key is the colour number when the block has a colour, else the value the caller
    // passed.
    if (const MissionCollectContainer* sprites = MissionSprites())
        sprite = sprites->GetSpriteOrNull(id, color == EColor::NONE ? value : static_cast<int>(color));

    int type = kNormalFlight;
    float time = kNormalFlightTime;
    switch (id) {
        case EID::ACTINIARIA:
            type = kPictureFlight;
            time = kShortFlightTime;
            break;
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::DROP_RELIC3:
        case EID::RELIC_IN_INVISIBLE_BOX:
        case EID::TABLET:
            type = kOscillateFlight;
            time = kShortFlightTime;
            break;
        default:
            break;
    }
    const platform::Vector3 end = target->position();
    // Without a start transform the flight begins at its own target, so it still runs and carries
    // its slot index.
    const platform::Vector3 start = startTransform ? startTransform->position() : end;
    flight->StartAnim(sprite, {start.x, start.y}, {end.x, end.y}, index, type, true, time);
}

void StageManager::CollectMovingMissionItem(int index) {
    // The index may be stale, for example after Clear has emptied the list, so it is checked
    // before use.
    if (index < 0 || static_cast<std::size_t>(index) >= uiMissionCounts.size()) return;
    int& shown = uiMissionCounts[static_cast<std::size_t>(index)];
    shown = std::max(0, shown - 1);
}

bool StageManager::IsStageClear() const {
    // Reads the missions' own counts, so the stage can be clear while items are still flying. An
    // empty mission list counts as clear.
    return std::all_of(preMissions.begin(), preMissions.end(),
                       [](const std::shared_ptr<MissionKind>& m) { return !m || m->count == 0; });
}

bool StageManager::IsMissionBeing(EID id) const {
    return std::any_of(preMissions.begin(), preMissions.end(),
                       [id](const std::shared_ptr<MissionKind>& m) { return m && m->ID == id; });
}

bool StageManager::IsMissionClear(EID id) const {
    // One finished mission of the kind is enough: with red NORMAL at 0 and blue NORMAL at 5 the
    // answer is true.
    return std::any_of(preMissions.begin(), preMissions.end(),
                       [id](const std::shared_ptr<MissionKind>& m) { return m && m->ID == id && m->count == 0; });
}

// Judges the current screen by the first mission alone, looking at what stands on the board rather
// than at its remaining count. No first mission counts as done.
bool StageManager::IsMissionClearInPreMap() {
    if (preMissions.empty() || !preMissions.front()) return true;
    const EID id = preMissions.front()->ID;
    TileManager* tiles = TileManager::GetInstance();
    switch (id) {
        case EID::GOLD:
        case EID::RELIC_IN_INVISIBLE_BOX:
        case EID::GLASS_COLOR:
        case EID::CLAM:
        case EID::TURN_BOX:
        case EID::DOUBLE:
            return NoneOnScreen(id);
        case EID::JAM:
            // Without a tile manager the screen cannot be examined, so the board-dependent kinds
            // report not done.
            return tiles ? JamCoversScreen(*tiles) : false;
        case EID::TABLET:
            return tiles ? NoTabletOnScreen(*tiles) : false;
        case EID::BIG_SIDE:
            return tiles ? NoBigObjectOnScreen(*tiles, id) : false;
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::DROP_RELIC3:
            return tiles ? RelicsReachedNextScreen(*tiles, id) : false;
        default:
            // Kinds without a screen test of their own never hold the screen back.
            return true;
    }
}
