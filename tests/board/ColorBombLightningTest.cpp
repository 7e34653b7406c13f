// The colour bomb's lightning on a one-row board: lines to the targets, the targets turned on
// arrival, the bomb leaving and the targets popping together, RainbowCount held throughout. Every
// rule runs twice: with the presentation's line and effect templates in the pooled store, and
// board only (no templates), which must keep the same timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/templates/LightningTemplates.h"
#include "board/LightningEffects.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "engine/EngineBoardFixture.h"
#include "ingame/Highlight.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Clock.h"
#include "platform/random/Random.h"
#include "platform/routines/Routine.h"

namespace {

using enginetest::EngineBoardFixture;
using platform::GameObject;

// "label what" with the frame it happened in.
struct Noted {
    std::string entry;
    std::int64_t frame;
};
using NoteBook = std::vector<Noted>;

// A plain block that notes its matched pops (with the id it pops as), jam pops, mission counts
// and clears, then behaves as the engine's plain block does. A quiet one does not go off when it
// pops as a special block, so that the blasts of several targets in one row leave the others to
// the lightning.
class NotedBlock : public NormalBlock {
public:
    NotedBlock(NoteBook& book, std::string label, bool quiet) : book_(book), label_(std::move(label)), quiet_(quiet) {}

    void Pop(bool isShowParticle) override {
        Note("Pop " + std::string(ToString(id)) + (isShowParticle ? "" : " without particle"));
        if (quiet_ && id != EID::NORMAL) return;
        NormalBlock::Pop(isShowParticle);
    }
    void JamPop() override {
        Note("JamPop");
        NormalBlock::JamPop();
    }
    void Remove() override {
        Note("Remove");
        NormalBlock::Remove();
    }
    void Clear() override {
        Note("Clear");
        NormalBlock::Clear();
    }
    const std::string& label() const { return label_; }

private:
    void Note(const std::string& what) { book_.push_back({label_ + " " + what, platform::Time::frameCount()}); }
    NoteBook& book_;
    std::string label_;
    bool quiet_;
};

// What one lightning did, in frames after the frame it was started in (-1: never).
struct Timeline {
    std::vector<std::int64_t> turned;  // the target's id changed
    std::vector<std::int64_t> popped;
    std::int64_t bombLeft = -1;
    std::int64_t released = -1;  // RainbowCount back to 0
    int peakLines = 0;           // most lines running at once
    bool operator==(const Timeline&) const = default;
};

class ColorBombLightningTest : public EngineBoardFixture, public ::testing::WithParamInterface<bool> {
protected:
    ColorBombLightningTest() {
        AnimationManager::Clear();
        platform::Random::InitState(11);
        manager->Init();
        host = GameObject::Create("Host")->AddComponent<platform::testing::Host>();
        BuildBoard({". . . . . . . ."});
        if (GetParam()) UseEffects();
    }

    // The presentation's templates, listed in the store as the game scene lists them.
    void UseEffects() {
        templates::RegisterLightningTemplates(engine);
        for (const std::string& name : templates::LightningTemplateNames()) {
            pool->_objectTemplates.push_back(name);
            pool->_objectParents.emplace_back();
        }
    }

    NotedBlock* Place(int column, EID id = EID::NORMAL, EColor color = EColor::RED, std::string label = "") {
        GameObject* object = GameObject::Create("Block");
        object->AddComponent<platform::SpriteRenderer>();
        if (label.empty()) label = "t" + std::to_string(column);
        auto* block = object->AddComponent<NotedBlock>(book, label, !specialsGoOff);
        block->Init();
        block->Setting(color, id, 1, 0);
        block->SetProperty(std::nullopt);
        block->ApplySprite();
        block->SetTile(At(column, 0));
        block->SetPosition();
        manager->AddBlock(block);
        return block;
    }
    // The bomb in column 0 and plain red targets in the next columns.
    NotedBlock* PlaceBomb() { return Place(0, EID::COLOR_BOMB, EColor::NONE, "bomb"); }
    std::vector<NotedBlock*> PlaceTargets(int count, int firstColumn = 1) {
        std::vector<NotedBlock*> out;
        for (int i = 0; i < count; ++i) out.push_back(Place(firstColumn + i));
        return out;
    }

    // Starts the lightning inside the next frame, as the turn engine does, and runs frames until
    // the bomb's routine has released RainbowCount (or the bound is hit).
    Timeline Run(NotedBlock* bomb, const std::vector<NotedBlock*>& targets, EID kind, bool isJam = false,
                 const std::function<void()>& afterStart = {}, int maxFrames = 240) {
        std::vector<GameBlock*> list(targets.begin(), targets.end());
        std::vector<EID> before;
        for (GameBlock* t : list) before.push_back(t ? t->ID() : EID::NONE);
        platform::Ref<NotedBlock> bombRef = bomb;
        std::int64_t start = -1;
        host->Invoke(
            [&] {
                start = platform::Time::frameCount();
                bomb->StartRainbow(list, kind, isJam);
                if (afterStart) afterStart();
            },
            0.f);
        Timeline line;
        line.turned.assign(list.size(), -1);
        for (int frame = 0; frame < maxFrames; ++frame) {
            runner.RunFrame();
            if (start < 0) continue;
            const std::int64_t now = platform::Time::frameCount() - start;
            if (NotedBlock* b = bombRef.Get()) line.peakLines = std::max(line.peakLines, b->RainbowLightningCount);
            for (std::size_t i = 0; i < list.size(); ++i) {
                const EID id = list[i]->ID();
                if (line.turned[i] < 0 && id != before[i] && id != EID::NONE) line.turned[i] = now;
            }
            if (AnimationManager::RainbowCount.Value() == 0) {
                line.released = now;
                break;
            }
        }
        for (NotedBlock* t : targets) line.popped.push_back(FrameOf(t->label() + " Pop", start));
        line.bombLeft = FrameOf(bomb->label() + " Clear", start);
        return line;
    }

    // The first entry from the start frame on that begins with the text, in frames after start;
    // -1 when none.
    std::int64_t FrameOf(const std::string& prefix, std::int64_t start) const {
        for (const Noted& n : book)
            if (n.frame >= start && n.entry.rfind(prefix, 0) == 0) return n.frame - start;
        return -1;
    }
    std::vector<std::string> Entries(const std::string& label) const {
        std::vector<std::string> out;
        for (const Noted& n : book)
            if (n.entry.rfind(label + " ", 0) == 0) out.push_back(n.entry.substr(label.size() + 1));
        return out;
    }
    static int LineChildren(const GameObject& bomb) {
        int n = 0;
        for (const auto& child : bomb.children())
            if (child->name == kRainbowLineTemplate && !child->IsMarkedForDestroy()) ++n;
        return n;
    }

    NoteBook book;
    platform::testing::Host* host = nullptr;
    bool specialsGoOff = false;  // for the blocks placed from then on
};

// Runs with the effect templates loaded or on the board alone.
const auto kEffectsCaseName = [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "WithEffectTemplates" : "BoardOnly");
};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutEffects, ColorBombLightningTest, ::testing::Bool(), kEffectsCaseName);

constexpr double kFrame = 1.0 / 60.0;

TEST_P(ColorBombLightningTest, LinesStartAFrameApartAndTheTargetsPopAfterTheLastLineAndTheEndWait) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(4);
    const Timeline line = Run(bomb, targets, EID::RHOMBUS);

    // 0.01 s apart: each line starts on the frame after the one before, and arrives after 0.2 s.
    ASSERT_EQ(line.turned.size(), 4u);
    EXPECT_NEAR(line.turned[0] * kFrame, 0.2, 1.5 * kFrame);
    for (std::size_t i = 1; i < line.turned.size(); ++i) EXPECT_EQ(line.turned[i], line.turned[i - 1] + 1);
    EXPECT_EQ(line.peakLines, 4);

    // The last line started 3 frames after the first; it ends 0.3 s later, then 0.3 s after "End".
    const std::int64_t lastStart = 3;
    EXPECT_NEAR((line.bombLeft - lastStart) * kFrame, 0.6, 2.5 * kFrame);
    for (std::int64_t popped : line.popped) EXPECT_EQ(popped, line.bombLeft);
    EXPECT_EQ(line.released, line.bombLeft);
    EXPECT_EQ(bomb->RainbowLightningCount, 0);
}

TEST_P(ColorBombLightningTest, TheBombLeavesItsCellAndCountsForTheMissionsBeforeTheTargetsPop) {
    NotedBlock* bomb = PlaceBomb();
    // A breakable floor under the bomb takes the bomb's floor pop.
    BlockProperty floorRow = DefaultBlockProperty();
    floorRow.depth = EDepth::FLOOR;
    GameBlock* floor = MakeBlock(At(0, 0), EID::TABLET_FLOOR, EColor::NONE, floorRow, 2);
    const std::vector<NotedBlock*> targets = PlaceTargets(2);
    Run(bomb, targets, EID::NORMAL);

    EXPECT_EQ(Entries("bomb"), (std::vector<std::string>{"Remove", "Clear"}));
    EXPECT_EQ(At(0, 0)->NormalBlock(), nullptr);
    EXPECT_EQ(floor->HP(), 1);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
    EXPECT_FALSE(bomb->IsRainbowActive());
    // The bomb's entries come first, then the targets in list order.
    std::vector<std::string> order;
    for (const Noted& n : book)
        if (n.entry.find(" Pop") != std::string::npos || n.entry == "bomb Clear") order.push_back(n.entry);
    EXPECT_EQ(order, (std::vector<std::string>{"bomb Clear", "t1 Pop NORMAL", "t2 Pop NORMAL"}));
}

TEST_P(ColorBombLightningTest, HorizontalKindTurnsEveryTargetIntoALineBombWithOneDrawEach) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(6);
    // The same seed gives the expected draws: one per target, 0 horizontal, 1 vertical.
    platform::Random::InitState(5);
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i)
        expected.push_back(platform::Random::Range(0, 2) == 0 ? "Pop HORIZONTAL" : "Pop VERTICAL");
    ASSERT_NE(std::count(expected.begin(), expected.end(), "Pop HORIZONTAL"), 0);
    ASSERT_NE(std::count(expected.begin(), expected.end(), "Pop VERTICAL"), 0);
    platform::Random::InitState(5);

    Run(bomb, targets, EID::HORIZONTAL);

    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::vector<std::string> entries = Entries(targets[i]->label());
        ASSERT_FALSE(entries.empty()) << targets[i]->label();
        EXPECT_EQ(entries.front(), expected[i]) << targets[i]->label();
    }
}

TEST_P(ColorBombLightningTest, NormalKindLeavesTheTargetsPlainAndPopsThemOffTheBoard) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(3);
    const Timeline line = Run(bomb, targets, EID::NORMAL);

    EXPECT_EQ(line.turned, (std::vector<std::int64_t>{-1, -1, -1}));
    for (NotedBlock* t : targets) {
        EXPECT_EQ(Entries(t->label()), (std::vector<std::string>{"Pop NORMAL", "Remove", "Clear"}));
        EXPECT_EQ(t->Tile(), nullptr);
    }
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(At(c, 0)->NormalBlock(), nullptr);
}

TEST_P(ColorBombLightningTest, ATurnedTargetAndASpecialTargetKeepTheirKindsAndGoOffInThePop) {
    specialsGoOff = true;
    NotedBlock* bomb = PlaceBomb();
    NotedBlock* plain = Place(1);
    // Beyond the reach of the first target's blast.
    NotedBlock* special = Place(7, EID::HORIZONTAL);
    const Timeline line = Run(bomb, {plain, special}, EID::RHOMBUS);

    EXPECT_GE(line.turned[0], 0);
    EXPECT_EQ(line.turned[1], -1);
    EXPECT_EQ(Entries("t1").front(), "Pop RHOMBUS");
    EXPECT_EQ(Entries("t7").front(), "Pop HORIZONTAL");
    // Both pops set off blasts on their cells.
    EXPECT_TRUE(At(1, 0)->IsBombing);
    EXPECT_TRUE(At(7, 0)->IsBombing);
}

TEST_P(ColorBombLightningTest, StartingTwiceRunsOneLightningAndRaisesRainbowCountOnce) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(2);
    std::vector<GameBlock*> list(targets.begin(), targets.end());
    bomb->StartRainbow(list, EID::NORMAL, false);
    bomb->StartRainbow(list, EID::NORMAL, false);
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 1);
    EXPECT_EQ(bomb->RainbowLightningCount, 1);  // the first line only; the next waits 0.01 s
    EXPECT_FALSE(bomb->Property().popProperty.Break);

    ASSERT_TRUE(runner.RunUntil([] { return AnimationManager::RainbowCount.Value() == 0; }, 240));
    EXPECT_EQ(Entries("t1"), (std::vector<std::string>{"Pop NORMAL", "Remove", "Clear"}));
    EXPECT_EQ(Entries("t2"), (std::vector<std::string>{"Pop NORMAL", "Remove", "Clear"}));
    EXPECT_EQ(Entries("bomb"), (std::vector<std::string>{"Remove", "Clear"}));
}

TEST_P(ColorBombLightningTest, WithJamEveryTargetCellGetsJamJustBeforeItsTargetPops) {
    LoadBlockTable();
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(2);
    Run(bomb, targets, EID::NORMAL, true);

    for (NotedBlock* t : targets) EXPECT_EQ(Entries(t->label()).at(0), "JamPop") << t->label();
    std::vector<std::string> order;
    for (const Noted& n : book)
        if (n.entry.find("Pop") != std::string::npos) order.push_back(n.entry);
    EXPECT_EQ(order, (std::vector<std::string>{"t1 JamPop", "t1 Pop NORMAL", "t2 JamPop", "t2 Pop NORMAL"}));
    for (int c = 1; c <= 2; ++c) {
        const std::vector<GameBlock*> blocks = At(c, 0)->LiveBlocks();
        EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](GameBlock* b) { return b->ID() == EID::JAM; }));
    }
}

TEST_P(ColorBombLightningTest, WithoutTargetsTheBombStillLeavesAfterTheEndWait) {
    NotedBlock* bomb = PlaceBomb();
    const Timeline line = Run(bomb, {}, EID::NORMAL);
    EXPECT_NEAR(line.bombLeft * kFrame, 0.3, 1.5 * kFrame);
    EXPECT_EQ(line.released, line.bombLeft);
    EXPECT_EQ(Entries("bomb"), (std::vector<std::string>{"Remove", "Clear"}));
}

TEST_P(ColorBombLightningTest, ATargetThatLeftTheBoardBeforeItsLineGetsNoLineAndNoPop) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(3);
    // The second target is taken off its cell right after the first line, before its own.
    const Timeline line = Run(bomb, targets, EID::RHOMBUS, false, [&] {
        At(2, 0)->RemoveBlock(targets[1]);
        targets[1]->Clear();
    });

    EXPECT_EQ(line.peakLines, 2);
    EXPECT_GE(line.turned[0], 0);
    EXPECT_EQ(line.turned[1], -1);
    EXPECT_GE(line.turned[2], 0);
    EXPECT_EQ(Entries("t2"), std::vector<std::string>{"Clear"});
    EXPECT_EQ(Entries("t3").front(), "Pop RHOMBUS");
    // It takes the place of the skipped one: a frame after the first.
    EXPECT_EQ(line.turned[2], line.turned[0] + 1);
}

TEST_P(ColorBombLightningTest, ATargetThatLeftTheBoardBeforeThePopIsNotPopped) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(2);
    // Half a second in, every line has arrived and the bomb is waiting for "End".
    host->Invoke(
        [&] {
            At(1, 0)->RemoveBlock(targets[0]);
            targets[0]->Clear();
        },
        0.5f);
    const Timeline line = Run(bomb, targets, EID::RHOMBUS);

    EXPECT_GE(line.turned[0], 0);
    EXPECT_EQ(line.popped[0], -1);
    EXPECT_EQ(line.popped[1], line.bombLeft);
    EXPECT_EQ(Entries("t1"), std::vector<std::string>{"Clear"});
}

TEST_P(ColorBombLightningTest, ABombClearedMidLightningStillLowersRainbowCountOnceAndLeavesNoLines) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(3);
    std::vector<GameBlock*> list(targets.begin(), targets.end());
    bomb->StartRainbow(list, EID::RHOMBUS, false);
    runner.RunFrames(5);
    ASSERT_EQ(AnimationManager::RainbowCount.Value(), 1);

    // Taken off the board by someone else, the way every block leaves it.
    At(0, 0)->RemoveBlock(bomb);
    bomb->Clear();
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
    EXPECT_EQ(bomb->RainbowLightningCount, 0);
    EXPECT_EQ(LineChildren(bomb->gameObject()), 0);

    runner.RunFrames(60);
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
    for (NotedBlock* t : targets) EXPECT_TRUE(Entries(t->label()).empty()) << t->label();
}

TEST_P(ColorBombLightningTest, ABombDestroyedMidLightningStillLowersRainbowCountOnce) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(2);
    std::vector<GameBlock*> list(targets.begin(), targets.end());
    bomb->StartRainbow(list, EID::NORMAL, false);
    runner.RunFrames(3);
    platform::Destroy(&bomb->gameObject());
    runner.RunFrame();
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
    runner.RunFrames(60);
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
}

// ---- the two ways of running give the same timing, and the effect objects' part ----

class ColorBombTimingTest : public ColorBombLightningTest {};
INSTANTIATE_TEST_SUITE_P(BoardOnlyFirst, ColorBombTimingTest, ::testing::Values(false), kEffectsCaseName);

TEST_P(ColorBombTimingTest, DrawnLinesAndBoardOnlyLinesKeepTheSameTiming) {
    const Timeline boardOnly = Run(PlaceBomb(), PlaceTargets(5), EID::X);
    ASSERT_EQ(std::count(boardOnly.turned.begin(), boardOnly.turned.end(), -1), 0);

    UseEffects();
    const Timeline drawn = Run(PlaceBomb(), PlaceTargets(5), EID::X);
    EXPECT_EQ(drawn, boardOnly);
}

class ColorBombEffectsTest : public ColorBombLightningTest {};
INSTANTIATE_TEST_SUITE_P(WithEffectTemplates, ColorBombEffectsTest, ::testing::Values(true), kEffectsCaseName);

TEST_P(ColorBombEffectsTest, EachLineHangsUnderTheBombAndIsDestroyedBeforeTheBombLeaves) {
    NotedBlock* bomb = PlaceBomb();
    bomb->transform().localRotationZ = 30.f;
    const std::vector<NotedBlock*> targets = PlaceTargets(3);
    std::vector<GameBlock*> list(targets.begin(), targets.end());
    host->Invoke([&] { bomb->StartRainbow(list, EID::NORMAL, false); }, 0.f);
    runner.RunFrames(3);
    ASSERT_EQ(LineChildren(bomb->gameObject()), 3);
    for (const auto& child : bomb->gameObject().children()) {
        EXPECT_EQ(child->transform().localPosition, platform::Vector3::Zero());
        EXPECT_EQ(child->transform().localRotationZ, 0.f);
    }
    std::vector<platform::Ref<GameObject>> lines;
    for (const auto& child : bomb->gameObject().children()) lines.emplace_back(child.get());

    ASSERT_TRUE(runner.RunUntil([] { return AnimationManager::RainbowCount.Value() == 0; }, 240));
    runner.RunFrame();
    for (const auto& line : lines) EXPECT_FALSE(line);
}

TEST_P(ColorBombEffectsTest, TheBombsEffectFollowsItAndEndsItselfAfterTheBombLeaves) {
    NotedBlock* bomb = PlaceBomb();
    const std::vector<NotedBlock*> targets = PlaceTargets(1);
    std::vector<GameBlock*> list(targets.begin(), targets.end());
    bomb->StartRainbow(list, EID::NORMAL, false);
    GameObject* found = GameObject::Find(kRainbowAnimTemplate);
    ASSERT_NE(found, nullptr);
    platform::Ref<GameObject> anim = found;

    bomb->transform().localPosition = {1.5f, -2.f, 0.f};
    runner.RunFrames(2);
    EXPECT_EQ(anim->transform().position(), bomb->transform().position());

    // Once every line has ended it gets "End", whose clip gives it back to the store, which
    // destroys copies taken new.
    ASSERT_TRUE(
        runner.RunUntil([&] { return !anim || anim->GetComponent<platform::Animator>()->IsInState("End"); }, 240));
    ASSERT_TRUE(anim);
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 1);
    EXPECT_TRUE(runner.RunUntil([&] { return !anim; }, 30));
    EXPECT_TRUE(runner.RunUntil([] { return AnimationManager::RainbowCount.Value() == 0; }, 30));
}

TEST_P(ColorBombEffectsTest, DuringATutorialTheBombsEffectIsLiftedIntoTheSpotlight) {
    auto* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
    stage->tutorialController = GameObject::Create("Tutorial")->AddComponent<platform::testing::Host>();
    NotedBlock* bomb = PlaceBomb();
    bomb->StartRainbow({}, EID::NORMAL, false);
    GameObject* anim = GameObject::Find(kRainbowAnimTemplate);
    ASSERT_NE(anim, nullptr);
    auto* sprite = anim->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(anim->GetComponent<Highlight>()->correctList.size(), 2u);
    EXPECT_GE(sprite->sortingOrder, 1000);
    EXPECT_EQ(sprite->gameObject().layer, Highlight::kLiftedLayer);
}

TEST_P(ColorBombEffectsTest, WithoutATutorialTheBombsEffectStaysOnTheBoardLayer) {
    auto* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
    GameObject* tutorial = GameObject::Create("Tutorial");
    stage->tutorialController = tutorial->AddComponent<platform::testing::Host>();
    tutorial->SetActive(false);
    NotedBlock* bomb = PlaceBomb();
    bomb->StartRainbow({}, EID::NORMAL, false);
    GameObject* anim = GameObject::Find(kRainbowAnimTemplate);
    ASSERT_NE(anim, nullptr);
    EXPECT_LT(anim->GetComponent<platform::SpriteRenderer>()->sortingOrder, 1000);
}

// Without the fixture's engine: this one is torn down while the lightning runs.
TEST(ColorBombTeardownTest, TearingTheSceneDownMidLightningLowersRainbowCountOnce) {
    AnimationManager::Clear();
    platform::Log::ResetErrorCount();
    {
        platform::Engine engine;
        platform::Runner runner{engine};
        auto* cell = GameObject::Create("GameTile")->AddComponent<GameTile>();
        cell->Setting({1, 0}, ETileKind::NORMAL, EDirection::DOWN);
        auto* target = GameObject::Create("Target")->AddComponent<GameBlock>();
        target->Setting(EColor::RED, EID::NORMAL, 1, 0);
        target->SetTile(cell);
        auto* bomb = GameObject::Create("Bomb")->AddComponent<GameBlock>();
        bomb->Setting(EColor::NONE, EID::COLOR_BOMB, 1, 0);
        bomb->StartRainbow({target}, EID::RHOMBUS, false);
        runner.RunFrames(5);
        ASSERT_EQ(AnimationManager::RainbowCount.Value(), 1);
    }
    EXPECT_EQ(AnimationManager::RainbowCount.Value(), 0);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

}  // namespace
