// The explosion effects by block kind and by combination: which rockets fly (template, place,
// turn, trigger), the rhombus burst, the two counted combination effects and the tutorial lift.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/logic/LogicManager.h"
#include "ingame/BombEffects.h"
#include "ingame/Highlight.h"
#include "ingame/IngameFixture.h"
#include "platform/EngineFixture.h"
#include "platform/animation/Animator.h"

namespace ingame_testing {
namespace {

using platform::GameObject;

// Expected positions are built from whole cells times this size, so an effect one cell to the
// right of the cell must stand 0.8 further along x.
constexpr float kCell = 0.8f;  // cell size without a board

// One effect object expected under the still layer.
struct Effect {
    // Compared with the name of the made object, so an effect has to keep the name of the template
    // it came from.
    std::string templateName;
    int cellsRight = 0;
    int cellsUp = 0;
    // Turn about z in degrees. The rows use 0 for a rocket along the row, 90 along the column, and
    // 45 and 135 for the two diagonals.
    float rotation = 0.f;
    // Left empty, the state check is skipped. The two combination effects do this, because they
    // play from their default state and take no trigger.
    std::string state;  // the animator state after one frame: the rocket's trigger
};

// One row of the table test. A set id selects the call by block kind, and combine is then ignored;
// with nullopt the row goes through the combination call.
struct EffectCase {
    const char* name;
    std::optional<EID> id;  // by block kind, else by combination
    ECombine combine = ECombine::NONE;
    EColor color = EColor::RED;
    // Order matters: entry i is compared with child i of the still layer, so the list must follow
    // the order in which the effects are made.
    std::vector<Effect> effects = {};
    // Stays 0 for rockets, which do not hold the count. The two combination effects that do hold
    // it expect 1.
    int animCount = 0;  // AnimCount right after the call
    friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
};

// Builds the least a BombEffects needs: a pool, an animation manager with its still layer, and one
// cell under a board. The board is moved off the origin, so the cell's world position (0.4 + 1.6,
// 1.2 - 0.8) = (2, 0.4) differs from its local one, and an effect placed by the local position
// would fail the checks.
class BombEffectsTest : public IngameTest {
protected:
    BombEffectsTest() {
        MakePool();
        animation = GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
        // Has no parent and stays at the origin, so the local position of an effect under it can
        // be compared directly with the cell's world position.
        still = GameObject::Create("NotShakingObj");
        animation->notShakingObj = still;
        bombs = animation->gameObject().AddComponent<BombEffects>();
        GameObject* board = GameObject::Create("Board");
        board->transform().localPosition = {0.4f, 1.2f, 0.f};
        cell = GameObject::Create("GameTile", board)->AddComponent<GameTile>();
        cell->transform().localPosition = {1.6f, -0.8f, 0.f};
    }

    void Show(const EffectCase& c) {
        if (c.id)
            bombs->ShowBomb(*c.id, c.color, *cell);
        else
            bombs->ShowBomb(c.combine, c.color, *cell);
    }

    // The rocket of a vertical bomb, or the effect object of a combination.
    GameObject* OnlyEffect() const { return still->childCount() == 1 ? still->GetChild(0) : nullptr; }

    // Sets up a stage whose tutorialController is filled, which is the condition the lift tests
    // switch on. Call it before ShowBomb, since the layer is checked straight after that call.
    void StartTutorial() {
        StageManager* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
        stage->tutorialController = GameObject::Create("Tutorial")->AddComponent<platform::testing::Host>();
    }

    // A null effect counts as not lifted. A test that expects false must therefore first make sure
    // the effect exists, or it would pass with nothing made.
    static bool Lifted(GameObject* effect) { return effect && effect->layer == Highlight::kLiftedLayer; }

    AnimationManager* animation = nullptr;
    GameObject* still = nullptr;
    BombEffects* bombs = nullptr;
    GameTile* cell = nullptr;
};

class BombEffectTableTest : public BombEffectsTest, public ::testing::WithParamInterface<EffectCase> {};

// Reads the count and the number of children straight after the call, then runs one frame so that
// the animators can enter the state their trigger asks for.
TEST_P(BombEffectTableTest, MakesItsEffectObjectsUnderTheStillLayer) {
    const EffectCase& c = GetParam();
    Show(c);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), c.animCount);
    // Has to be an ASSERT: the loop below fetches a child by index for each expected effect, so a
    // wrong number must end the test here.
    ASSERT_EQ(still->childCount(), c.effects.size());
    runner.RunFrame();
    const platform::Vector3 at = cell->transform().position();
    for (std::size_t i = 0; i < c.effects.size(); ++i) {
        const Effect& expected = c.effects[i];
        GameObject* made = still->GetChild(i);
        SCOPED_TRACE("effect " + std::to_string(i));
        EXPECT_EQ(made->name, expected.templateName);
        // Worked example: the cell stands at x = 2, so a rocket with cellsRight = -1 is expected
        // at 2 - 0.8 = 1.2.
        EXPECT_FLOAT_EQ(made->transform().localPosition.x, at.x + kCell * static_cast<float>(expected.cellsRight));
        EXPECT_FLOAT_EQ(made->transform().localPosition.y, at.y + kCell * static_cast<float>(expected.cellsUp));
        EXPECT_FLOAT_EQ(made->transform().localRotationZ, expected.rotation);
        const auto* animator = made->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        // Without this guard the effects that leave state empty would be compared with an empty
        // state name.
        if (!expected.state.empty()) {
            EXPECT_EQ(animator->currentStateName(), expected.state);
        }
    }
}

// A rocket along a row or a column. It shares its template with the diagonal one of the same
// colour; the turn and the animator state, NotX here and X there, tell them apart.
Effect Straight(EColor color, float rotation, int right = 0, int up = 0) {
    return {BombEffects::RocketTemplate(color), right, up, rotation, "NotX"};
}
Effect Diagonal(EColor color, float rotation, int right = 0, int up = 0) {
    return {BombEffects::RocketTemplate(color), right, up, rotation, "X"};
}

// A combination effect at the cell, as made; its clip plays from its own default state.
Effect Counted(const char* templateName) { return {templateName, 0, 0, 0.f, ""}; }

// Ten rockets: a 45 and 135 degree pair on the cell itself, then on the cells above, below, right
// and left. The pairs stay together and the offsets keep this order, because the comparison goes
// by child index.
std::vector<Effect> BigXRockets(EColor color) {
    std::vector<Effect> out;
    static constexpr int kOffsets[5][2] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& offset : kOffsets) {
        out.push_back(Diagonal(color, 45.f, offset[0], offset[1]));
        out.push_back(Diagonal(color, 135.f, offset[0], offset[1]));
    }
    return out;
}

constexpr EColor R = EColor::RED;
constexpr EColor O = EColor::ORANGE;

// The name of each row becomes part of a test name, so it must be unique and hold only letters and
// digits. Rows with an empty effect list prove that the call makes no object under the still
// layer. In BigCross the outer rockets run parallel to the centre ones: rows shifted one cell up
// and down, columns one cell right and left.
const EffectCase kEffectCases[] = {
    {"Horizontal", EID::HORIZONTAL, ECombine::NONE, EColor::YELLOW, {Straight(EColor::YELLOW, 0.f)}},
    {"Vertical", EID::VERTICAL, ECombine::NONE, EColor::GREEN, {Straight(EColor::GREEN, 90.f)}},
    {"X", EID::X, ECombine::NONE, EColor::BLUE, {Diagonal(EColor::BLUE, 45.f), Diagonal(EColor::BLUE, 135.f)}},
    {"RhombusMakesNoRocket", EID::RHOMBUS, ECombine::NONE, R, {}},
    {"ColourBombShowsNothing", EID::COLOR_BOMB, ECombine::NONE, R, {}},
    {"FishShowsNothing", EID::FISH, ECombine::NONE, R, {}},
    {"CrossOfColourNoneIsOrange", std::nullopt, ECombine::CROSS, EColor::NONE, {Straight(O, 90.f), Straight(O, 0.f)}},
    {"Asterisk",
     std::nullopt,
     ECombine::ASTERISK,
     R,
     {Straight(R, 90.f), Straight(R, 0.f), Diagonal(R, 45.f), Diagonal(R, 135.f)}},
    {"XX",
     std::nullopt,
     ECombine::X_X,
     EColor::PURPLE,
     {Straight(EColor::PURPLE, 90.f), Straight(EColor::PURPLE, 0.f), Diagonal(EColor::PURPLE, 45.f),
      Diagonal(EColor::PURPLE, 135.f)}},
    {"BigCross",
     std::nullopt,
     ECombine::BIG_CROSS,
     R,
     {Straight(R, 90.f), Straight(R, 0.f), Straight(R, 0.f, 0, 1), Straight(R, 0.f, 0, -1), Straight(R, 90.f, 1, 0),
      Straight(R, 90.f, -1, 0)}},
    {"BigX", std::nullopt, ECombine::BIG_X, R, BigXRockets(R)},
    {"BigRhombusOfColourNone", std::nullopt, ECombine::BIG_RHOMBUS, EColor::NONE, {Counted("Bomb_Bomb")}, 1},
    {"DoubleRainbow", std::nullopt, ECombine::RAINBOW_RAINBOW, R, {Counted("Rainbow_Rainbow")}, 1},
    {"NoCombination", std::nullopt, ECombine::NONE, R, {}},
    {"ColourBombWithAPlainBlock", std::nullopt, ECombine::RAINBOW_NORMAL, R, {}},
    {"ColourBombWithAnX", std::nullopt, ECombine::RAINBOW_X, R, {}},
};

INSTANTIATE_TEST_SUITE_P(Effects, BombEffectTableTest, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The count must be held through the clip and lowered once. The check after 10 frames catches a
// release that comes too early, and the 60 frames after the release catch a second one, which
// would take the count below 0.
TEST_F(BombEffectsTest, ABigRhombusHoldsAnimCountUntilItsClipEnds) {
    bombs->ShowBomb(ECombine::BIG_RHOMBUS, EColor::NONE, *cell);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    runner.RunFrames(10);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    EXPECT_TRUE(RunUntil([] { return AnimationManager::AnimCount.Value() == 0; }, 300));
    runner.RunFrames(60);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_EQ(still->childCount(), 0u);  // the clip handed its object back
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
}

TEST_F(BombEffectsTest, ADoubleRainbowShownTwiceIsReleasedTwice) {
    // The flood's own set-up shows the effect a second time, with colour NONE.
    bombs->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::BLUE, *cell);
    // Each call takes its own count, so two shows hold 2, and the wait for 0 passes only if both
    // clips release theirs.
    bombs->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::NONE, *cell);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 2);
    EXPECT_TRUE(RunUntil([] { return AnimationManager::AnimCount.Value() == 0; }, 300));
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
}

// The count is lowered by the end of a clip. If it were raised when the pool has no object to
// give, no clip would ever bring it back to 0.
TEST_F(BombEffectsTest, WithoutTheEffectTemplatesNothingIsMadeAndNothingIsHeld) {
    // A counted effect that cannot play must not hold the board's rings for ever.
    pool->_objectTemplates.clear();
    pool->_objectParents.clear();
    pool->_amountToBuffer.clear();
    bombs->ShowBomb(ECombine::BIG_RHOMBUS, EColor::RED, *cell);
    bombs->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::RED, *cell);
    bombs->ShowBomb(ECombine::CROSS, EColor::RED, *cell);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    EXPECT_EQ(still->childCount(), 0u);
}

// The burst comes from the particle manager and not from the pool, so it is looked up under the
// particle parent instead of the still layer.
TEST_F(BombEffectsTest, ARhombusShowsItsPopParticleAtTheCell) {
    auto* particles = GameObject::Create("Particles")->AddComponent<ParticleManager>();
    templates::ConfigureParticleManager(*particles);
    // The parent must be set before ShowBomb, as the search below looks for the burst among the
    // children of effects.
    particles->particleTransform = effects;
    bombs->ShowBomb(EID::RHOMBUS, EColor::GREEN, *cell);
    GameObject* burst = effects->FindChild("Particle_RHOMBUS2");
    ASSERT_NE(burst, nullptr);
    const platform::Vector3 at = cell->transform().position();
    EXPECT_FLOAT_EQ(burst->transform().position().x, at.x);
    EXPECT_FLOAT_EQ(burst->transform().position().y, at.y);
}

struct HighlightCase {
    const char* name;
    EID id;
    EColor color;
    bool tutorial;
    bool lifted;
    friend void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }
};

class RocketHighlightTest : public BombEffectsTest, public ::testing::WithParamInterface<HighlightCase> {};

// The rows start from a lifted red column rocket and then change one thing each: colour, tutorial
// or direction. Each of the three changes alone must leave the rocket on its normal layer.
TEST_P(RocketHighlightTest, OnlyARedColumnRocketIsLiftedInATutorial) {
    if (GetParam().tutorial) StartTutorial();
    bombs->ShowBomb(GetParam().id, GetParam().color, *cell);
    // Lifted returns false for null, so without this check the rows that expect false would pass
    // even if no rocket was made.
    ASSERT_NE(OnlyEffect(), nullptr);
    EXPECT_EQ(Lifted(OnlyEffect()), GetParam().lifted);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, RocketHighlightTest,
                         ::testing::Values(HighlightCase{"RedVerticalInATutorial", EID::VERTICAL, R, true, true},
                                           HighlightCase{"YellowVerticalInATutorial", EID::VERTICAL, EColor::YELLOW,
                                                         true, false},
                                           HighlightCase{"RedVerticalWithoutTutorial", EID::VERTICAL, R, false, false},
                                           HighlightCase{"RedHorizontalInATutorial", EID::HORIZONTAL, R, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombEffectsTest, TheDoubleRainbowIsLiftedWhileATutorialRuns) {
    StartTutorial();
    bombs->ShowBomb(ECombine::RAINBOW_RAINBOW, EColor::RED, *cell);
    EXPECT_TRUE(Lifted(OnlyEffect()));
}

// ---- in the game scene: the effects are found by the board and their clips release the rings ----

class BombEffectsInTheGameSceneTest : public platform::testing::EngineTest {
protected:
    // AnimCount belongs to the class and outlives a scene, so it is cleared before and after the
    // test. A count left over from another test would upset the exact values checked here.
    BombEffectsInTheGameSceneTest() { AnimationManager::Clear(); }
    ~BombEffectsInTheGameSceneTest() override { AnimationManager::Clear(); }
};

// Runs the real path from the cell's combination pop through the effect to the hit on the
// neighbours, and checks that the hit waits for the clip.
TEST_F(BombEffectsInTheGameSceneTest, ABigRhombusHoldsItsRingsUntilItsEffectHasPlayedThenEnds) {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    boardtest::LoadStageScene(engine, runner, boardtest::StageRecord(picture));
    boardtest::ReleaseTurn();
    // False while there is no LogicManager or it has no state yet, so it can be polled from the
    // first frame of the scene.
    auto resting = [] {
        const LogicManager* logic = LogicManager::GetInstance();
        return logic && logic->GetStateName() == std::optional<std::string>("WAITUSERINPUT");
    };
    // The blocks must have settled first. A block still falling could change the neighbour by
    // itself and make the comparisons below meaningless.
    ASSERT_TRUE(runner.RunUntil(resting, 1200));

    GameTile* cell = TileManager::GetInstance()->GetTileOrNull({4, 4});
    ASSERT_NE(cell, nullptr);
    // Kept just to compare addresses. The block may be gone after the pop, so the pointer must not
    // be dereferenced from then on.
    GameBlock* neighbour = TileManager::GetInstance()->GetTileOrNull({4, 3})->NormalBlock();
    ASSERT_NE(neighbour, nullptr);
    cell->RegisterCombinePop(ECombine::BIG_RHOMBUS, EColor::NONE);
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 1);
    GameObject* still = AnimationManager::GetInstance()->notShakingObj.Get();
    ASSERT_NE(still, nullptr);
    EXPECT_NE(still->FindChild("Bomb_Bomb"), nullptr);

    runner.RunFrames(10);
    EXPECT_EQ(TileManager::GetInstance()->GetTileOrNull({4, 3})->NormalBlock(), neighbour);  // not yet hit
    EXPECT_TRUE(runner.RunUntil([cell] { return !cell->IsBombing; }, 600));
    EXPECT_EQ(AnimationManager::AnimCount.Value(), 0);
    // Passes both when the cell is empty and when another block has moved in; either way the old
    // block was hit.
    EXPECT_NE(TileManager::GetInstance()->GetTileOrNull({4, 3})->NormalBlock(), neighbour);
}

}  // namespace
}  // namespace ingame_testing
