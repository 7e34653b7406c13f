// The gear step at the end of the obstacle phase: every gear turns its ring once, in placing
// order and in the same frame, and the phase waits on IsRailEnd until the carried blocks are home.
#include "board/BoardGear.h"
#include "board/TileManager.h"
#include "services/SoundManager.h"

IBoardGear* PlacedGear::Gear() const {
    platform::GameObject* gear = object.Get();
    return gear ? gear->GetComponent<IBoardGear>() : nullptr;
}

void TileManager::MovingGear() {
    // A step still running from an earlier call would set IsRailEnd under this one.
    StopRoutine(gearRoutine_);
    // A board without gears has nothing to wait for: its turn keeps the timing it always had.
    if (gears.empty()) {
        IsRailEnd = true;
        return;
    }
    IsRailEnd = false;
    gearRoutine_ = StartRoutine(GearStep());
    // A routine that could not start (the board's object switched off) must not hold the phase.
    if (!gearRoutine_.IsRunning()) IsRailEnd = true;
}

platform::Routine TileManager::GearStep() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->GearActive);
    for (const PlacedGear& placed : gears)
        if (IBoardGear* gear = placed.Gear()) gear->Moving();
    co_await platform::WaitForSeconds(kGearPause);
    IsRailEnd = true;
}
