#include "engine/obstacles/Actiniaria.h"

#include "board/BoardPresentation.h"
#include "board/StageManager.h"
#include "services/SoundManager.h"

namespace {
IHighlight* HighlightOf(platform::GameObject& object) { return object.GetComponent<IHighlight>(); }
}  // namespace

// Its animation reports handing out an item; nothing hangs on it.
Actiniaria::Actiniaria() { RegisterAnimationEvent("GetBread", [] {}); }

void Actiniaria::Init() {
    ObstacleBlock::Init();
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->Init();
}

void Actiniaria::Yield() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->Lamp);
    SetAnimTrigger("Damage");
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::ACTINIARIA, EColor::NONE, &transform(), 0);
}

// The cell rules deliver one side pop per popped neighbour, so each of them counts.
void Actiniaria::SidePop(EColor /*colorValue*/, EDirection /*direction*/) { Yield(); }

void Actiniaria::BombPop() {
    if (IsBombed) return;
    IsBombed = true;
    Yield();
}

void Actiniaria::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    if (IHighlight* highlight = HighlightOf(gameObject())) highlight->SetHighlight(on);
}
