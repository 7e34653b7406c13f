// The colour bomb's lightning: lines to every target, the targets turned on arrival, then the bomb
// leaves the board and the targets pop together.
#include <string>
#include <utility>

#include "board/BoardPresentation.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/LightningEffects.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/loop/Clock.h"
#include "platform/random/Random.h"

using platform::GameObject;
using platform::Ref;

namespace {

constexpr float kNextTargetDelay = 0.01f;  // between two lines
constexpr float kEndAnimWait = 0.3f;       // after the effect's "End" trigger

// A new copy from the pooled store (never a reused one), or null without the store or template.
// The store is asked by name; the two names are made once, not once per line.
GameObject* TakeNewEffect(const std::string& templateName) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    return pool ? pool->GetObjectForType(templateName, false) : nullptr;
}

const std::string& RainbowAnimName() {
    static const std::string name = kRainbowAnimTemplate;
    return name;
}

const std::string& RainbowLineName() {
    static const std::string name = kRainbowLineTemplate;
    return name;
}

// Back to the store without reuse, which destroys it; an object the store does not know is
// destroyed directly.
void DropEffect(GameObject* object) {
    if (!object || object->IsMarkedForDestroy()) return;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(object, false)) platform::Destroy(object);
}

void FollowBomb(GameObject* anim, platform::Transform* bomb) {
    if (!anim || anim->IsMarkedForDestroy()) return;
    if (IRainbowAnim* follow = anim->GetComponentInChildren<IRainbowAnim>(true)) follow->SetParentsTransform(bomb);
}

void TriggerEnd(GameObject* anim) {
    if (!anim || anim->IsMarkedForDestroy()) return;
    if (auto* animator = anim->GetComponent<platform::Animator>())
        if (animator->controller() && animator->HasParameter("End")) animator->SetTrigger("End");
}

// A guided tutorial is on screen: its controller exists and its object is active.
bool IsTutorialRunning() {
    const StageManager* stage = StageManager::GetInstance();
    const platform::Component* tutorial = stage ? stage->tutorialController.Get() : nullptr;
    return tutorial && tutorial->gameObject().activeInHierarchy();
}

// Holds the turn engine while one lightning runs: RainbowCount is raised when the routine begins
// and lowered exactly once. When the routine is cut short (the bomb cleared or destroyed by
// someone else, the scene torn down) its frame is destroyed and the hold still lowers the count
// and tidies up what the routine had made, so nothing waits for ever and no line stays behind on
// a pooled bomb.
class RainbowHold {
public:
    explicit RainbowHold(GameBlock& bomb) : bomb_(&bomb) { AnimationManager::RainbowCount.Raise(); }
    RainbowHold(const RainbowHold&) = delete;
    RainbowHold& operator=(const RainbowHold&) = delete;
    ~RainbowHold() {
        if (held_) Abandon();
    }

    void Release() {
        if (!held_) return;
        held_ = false;
        AnimationManager::RainbowCount.Lower();
    }

    std::vector<Ref<GameObject>> lines;
    Ref<GameObject> anim;

private:
    void Abandon() {
        Release();
        if (!platform::Engine::HasCurrent()) return;
        for (const Ref<GameObject>& line : lines) DropEffect(line.Get());
        lines.clear();
        // The effect would otherwise follow nothing and never end.
        FollowBomb(anim.Get(), nullptr);
        TriggerEnd(anim.Get());
        // Its lines stopped with it and will never report back.
        if (GameBlock* bomb = bomb_.Get()) bomb->RainbowLightningCount = 0;
    }

    Ref<GameBlock> bomb_;
    bool held_ = true;
};

}  // namespace

void GameBlock::StartRainbow(const std::vector<GameBlock*>& blocks, EID targetID, bool isJam) {
    if (isRainbowActive) return;
    isRainbowActive = true;
    property.popProperty.Break = false;
    rainbowTargets_.assign(blocks.begin(), blocks.end());
    // The routine's first slice raises RainbowCount at once and takes the targets.
    StartRoutine(RainbowLightning(targetID, isJam));
}

platform::Routine GameBlock::RainbowLightning(EID targetID, bool isJam) {
    RainbowHold hold(*this);
    // Borrowed for the routine and given back with its room at the end.
    std::vector<Ref<GameBlock>> targets = std::move(rainbowTargets_);

    hold.anim = TakeNewEffect(RainbowAnimName());
    if (GameObject* anim = hold.anim.Get()) {
        anim->transform().SetPosition(transform().position());
        FollowBomb(anim, &transform());
        if (IsTutorialRunning())
            if (IHighlight* spotlight = anim->GetComponentInChildren<IHighlight>(true)) {
                spotlight->Init();
                spotlight->SetHighlight(true);
            }
    }

    for (const Ref<GameBlock>& ref : targets) {
        GameBlock* target = ref.Get();
        if (!target || !target->Tile()) continue;

        GameObject* lineObject = TakeNewEffect(RainbowLineName());
        ILightningLine* line = nullptr;
        if (lineObject) {
            lineObject->SetParent(&gameObject(), false);
            lineObject->transform().localPosition = platform::Vector3::Zero();
            lineObject->transform().localRotationZ = 0.f;
            hold.lines.emplace_back(lineObject);
            line = lineObject->GetComponentInChildren<ILightningLine>(true);
        }
        ++RainbowLightningCount;
        if (line) {
            line->SetBossBlock(this, target, targetID);
            line->RendererSetting(transform(), target->transform(), kRainbowLineMoveTime);
        } else {
            StartRoutine(LightningWithoutLine(ref, targetID, kRainbowLineMoveTime));
        }
        co_await platform::WaitForSeconds(kNextTargetDelay);
    }

    co_await platform::WaitUntil([this] { return RainbowLightningCount <= 0; });

    TriggerEnd(hold.anim.Get());
    co_await platform::WaitForSeconds(kEndAnimWait);

    for (const Ref<GameObject>& line : hold.lines) DropEffect(line.Get());
    hold.lines.clear();

    // From here to the end without a wait: clearing the bomb stops this routine only after this
    // slice, and nothing below reads the bomb again.
    if (GameTile* cell = Tile()) {
        cell->RegisterFloorPop();
        cell->RemoveBlock(this);
    }
    Remove();
    Clear();
    FollowBomb(hold.anim.Get(), nullptr);

    for (const Ref<GameBlock>& ref : targets) {
        GameBlock* target = ref.Get();
        if (!target || !target->Tile()) continue;
        if (isJam) target->JamPop();
        target->Pop(true);
    }
    targets.clear();
    rainbowTargets_ = std::move(targets);

    hold.Release();
}

platform::Routine GameBlock::LightningWithoutLine(Ref<GameBlock> target, EID changeID, float moveTime) {
    // A drawn line's clock: counted from the end of the frame it starts in, one frame at a time.
    co_await platform::WaitForEndOfFrame();
    float elapsed = 0.f;
    while (elapsed < moveTime) {
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    if (GameBlock* reached = target.Get()) reached->SetIDWhenActiveRainbow(changeID);
    for (;;) {
        elapsed += platform::Time::deltaTime();
        if (elapsed > kLightningLineEndTime) break;
        co_await platform::NextFrame{};
    }
    SetEndLightning();
}

void GameBlock::SetEndLightning() { --RainbowLightningCount; }

void GameBlock::SetIDWhenActiveRainbow(EID objectID) {
    if (id != EID::NORMAL) return;
    if (objectID == EID::HORIZONTAL || objectID == EID::VERTICAL)
        objectID = platform::Random::Range(0, 2) == 0 ? EID::HORIZONTAL : EID::VERTICAL;
    id = objectID;
    ApplySprite();
}
