// The rails' tracks: grouped once at the end of the board build, moved at the end of every move.
#include <algorithm>
#include <string>

#include "board/BoardRules.h"
#include "board/TileManager.h"
#include "platform/log/Log.h"
#include "services/SoundManager.h"

void TileManager::SetRailUnion() {
    railUnions.clear();
    std::vector<int> orders;  // in order of first appearance
    for (const platform::Ref<Rail>& ref : rails)
        if (const Rail* rail = ref.Get()) {
            const int order = rail->RailProperty().property.order;
            if (std::find(orders.begin(), orders.end(), order) == orders.end()) orders.push_back(order);
        }
    for (int order : orders) {
        RailUnion track;
        track.Setting(order);
        for (const platform::Ref<Rail>& ref : rails)
            if (Rail* rail = ref.Get(); rail && rail->RailProperty().property.order == order) track.AddRail(rail);
        const std::string problem = track.ConnectRail();
        if (!problem.empty()) {
            platform::Log::Error("TileManager: rail track " + std::to_string(order) + ": " + problem +
                                 "; the track does not move");
            continue;
        }
        railUnions.push_back(std::move(track));
    }
}

bool TileManager::MovingRail() {
    StopRoutine(railRoutine_);
    railRoutine_ = {};
    // Without a track there is nothing to wait for: the step ends at once, and no late end of it
    // can cut short the gears' step that follows.
    if (railUnions.empty()) {
        IsRailEnd = true;
        return false;
    }
    IsRailEnd = false;
    railRoutine_ = StartRoutine(RailRoutine());
    if (!railRoutine_) IsRailEnd = true;  // an inactive board cannot run it
    return true;
}

platform::Routine TileManager::RailRoutine() {
    co_await platform::WaitForSeconds(kRailStartWait);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->RailActive);
    auto carried = [] {
        const IBoardRules* rules = IBoardRules::Current();
        return !rules || rules->IsMovingEnd();
    };
    // By index: the tracks stay while the board does; Clear empties them and stops this routine.
    for (std::size_t t = 0; t < railUnions.size(); ++t) {
        for (int step = 0; step < railUnions[t].Power(); ++step) {
            railUnions[t].Moving();
            co_await platform::WaitUntil(carried);
            co_await platform::WaitForSeconds(kRailStepWait);
        }
        co_await platform::WaitForSeconds(kRailTrackWait);
    }
    IsRailEnd = true;
}
