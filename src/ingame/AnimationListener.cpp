/*
 * Turns the int of an animation event into a sound effect. The constructor binds the event to
 * Play, which looks the number up in a constant table and plays the clip found there. The table
 * holds pointers to SoundManager members rather than clips, so it needs no manager to exist when
 * it is built, and the clip is read from the live instance at the moment of playing.
 */
#include "ingame/AnimationListener.h"

#include <array>

namespace {
using Field = SoundManager::Clip SoundManager::*;

// Index = the number that clips pass. 25 and 39 had clips that were removed; their numbers stay
// free so that the clips written for the later numbers keep playing the right sounds.
constexpr std::array<Field, 73> kTable = {
    // 0
    &SoundManager::DailyBonus,
    &SoundManager::GetCoin,
    &SoundManager::StarBoxComing,
    &SoundManager::StarBoxClose,
    &SoundManager::StarBoxGetItem,
    &SoundManager::Popup,
    &SoundManager::PopupShop,
    &SoundManager::ButtonPush,
    &SoundManager::MissionPopupOpen,
    &SoundManager::MissionPopupClose,
    // 10
    &SoundManager::BlockTouch,
    &SoundManager::BlockSwap,
    &SoundManager::BlockDrop,
    &SoundManager::BlockDestroy,
    &SoundManager::BlockCreateItem,
    &SoundManager::BombDirect,
    &SoundManager::BombX,
    &SoundManager::BombCircle,
    &SoundManager::BombCross,
    &SoundManager::BombBigCross,
    // 20
    &SoundManager::BombBigX,
    &SoundManager::BombDoubleCircle,
    &SoundManager::BombRainbow,
    &SoundManager::BombDoubleRainbow,
    &SoundManager::ComboMatch,
    nullptr,
    &SoundManager::Hint,
    &SoundManager::GetStarInPlay,
    &SoundManager::UseHammer,
    &SoundManager::UseShuffle,
    // 30
    &SoundManager::ClearFirework,
    &SoundManager::ClearBravo,
    &SoundManager::ClearStar,
    &SoundManager::ClearPopup,
    &SoundManager::FailPopup,
    &SoundManager::ShowFiveCount,
    &SoundManager::GetFiveCount,
    &SoundManager::CollectRelic,
    &SoundManager::CheckMissionClear,
    nullptr,
    // 40
    &SoundManager::Box,
    &SoundManager::Sand,
    &SoundManager::Floor,
    &SoundManager::StoneFloor,
    &SoundManager::ColorCup,
    &SoundManager::Bubble,
    &SoundManager::Prison,
    &SoundManager::Ice,
    &SoundManager::Lamp,
    &SoundManager::Nelumbo,
    // 50
    &SoundManager::GiftBox,
    &SoundManager::Band,
    &SoundManager::BigGoldBox,
    &SoundManager::ChangeChameleon,
    &SoundManager::ColorBox,
    &SoundManager::Lava,
    &SoundManager::TimeBombNoTime,
    &SoundManager::TimeBomb,
    &SoundManager::SuperBomb,
    &SoundManager::GoldMine,
    // 60
    &SoundManager::Pick,
    &SoundManager::BigEntrails,
    &SoundManager::Gear,
    &SoundManager::RelicDrop,
    &SoundManager::RouletteSpin,
    &SoundManager::RouletteItem,
    &SoundManager::IntroSFX,
    &SoundManager::Lemon,
    &SoundManager::GiftBoxOpen,
    &SoundManager::PlayButtonPush,
    // 70
    &SoundManager::StageButtonPush,
    &SoundManager::RouletteClap,
    &SoundManager::Bravo,
};
// The array size does not notice a lost entry, because the free places at the end would be filled
// with null. These checks do: dropping entry 12, for example, moves ComboMatch from 24 to 23 and
// the build stops.
static_assert(kTable[24] == &SoundManager::ComboMatch && kTable[25] == nullptr && kTable[26] == &SoundManager::Hint &&
                  kTable[38] == &SoundManager::CheckMissionClear && kTable[39] == nullptr &&
                  kTable[40] == &SoundManager::Box && kTable[63] == &SoundManager::RelicDrop &&
                  kTable[66] == &SoundManager::IntroSFX && kTable[72] == &SoundManager::Bravo,
              "the sound numbers are written into clips; they must not shift");
}  // namespace

AnimationListener::AnimationListener() {
    // The event name has to match the one the clips carry. The handler captures this, so it
    // belongs to this one listener.
    RegisterAnimationEvent("Play", [this](const platform::AnimationEvent& e) { Play(e.intParameter); });
}

SoundManager::Clip SoundManager::*AnimationListener::ClipField(int number) {
    // The sign is tested before the cast, since -1 as an unsigned index would be huge. 72 is the
    // last number accepted.
    if (number < 0 || number >= static_cast<int>(kTable.size())) return nullptr;
    return kTable[static_cast<std::size_t>(number)];
}

void AnimationListener::Play(int number) {
    SoundManager* sound = SoundManager::GetInstance();
    if (!sound) return;
    // A null field must not be applied to the manager, so the test comes first: Play(25) finds
    // null and ends silently, while Play(24) reads ComboMatch from the instance and plays it.
    if (Field field = ClipField(number)) sound->Play(sound->*field);
}
