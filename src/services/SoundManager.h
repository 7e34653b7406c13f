#pragma once
// The game's music and sound effects: one music source playing one track at a time, a small pool
// of effect sources that play clips once over each other, and the table of named clips every
// other part picks its sound from. The player's two sound switches are applied every frame.
// Callers look the manager up at each use and stay silent when the scene has none.
#include <vector>

#include "common/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class SoundManager : public Singleton<SoundManager> {
public:
    using Clip = const platform::AudioClip*;

    // While true the music is held at volume 0; nothing in the game sets it.
    bool IsAdsTime = false;
    platform::Ref<platform::AudioSource> BGMSource;
    // Music tracks by index: 0 the world map's, 1 the stage's.
    std::vector<Clip> sceneBGM;
    // The effect pool; source 0 also takes an effect when every source is busy.
    std::vector<platform::Ref<platform::AudioSource>> SFXSource;
    // Effects by number, for the numeric Play.
    std::vector<Clip> soundClip;

    // The named effects, read by name by the parts that play them.
    Clip IntroSFX = nullptr;
    Clip DailyBonus = nullptr;
    Clip GetCoin = nullptr;
    Clip StarBoxComing = nullptr;
    Clip StarBoxClose = nullptr;
    Clip StarBoxGetItem = nullptr;
    Clip Popup = nullptr;
    Clip PopupShop = nullptr;
    Clip ButtonPush = nullptr;
    Clip PlayButtonPush = nullptr;
    Clip StageButtonPush = nullptr;
    Clip MissionPopupOpen = nullptr;
    Clip MissionPopupClose = nullptr;
    Clip BlockTouch = nullptr;
    Clip BlockSwap = nullptr;
    Clip BlockDrop = nullptr;
    Clip BlockDestroy = nullptr;
    Clip BlockCreateItem = nullptr;
    Clip BombDirect = nullptr;
    Clip BombX = nullptr;
    Clip BombCircle = nullptr;
    Clip BombCross = nullptr;
    Clip BombBigCross = nullptr;
    Clip BombBigX = nullptr;
    Clip BombDoubleCircle = nullptr;
    Clip BombRainbow = nullptr;
    Clip BombDoubleRainbow = nullptr;
    Clip ComboMatch = nullptr;
    Clip Combo_Nice = nullptr;
    Clip Combo_Perfect = nullptr;
    Clip Combo_Fantastic = nullptr;
    Clip Hint = nullptr;
    Clip GetStarInPlay = nullptr;
    Clip UseHammer = nullptr;
    Clip UseShuffle = nullptr;
    Clip ClearFirework = nullptr;
    Clip RemainMoveFireworkShoot = nullptr;
    Clip ClearBravo = nullptr;
    Clip ClearStar = nullptr;
    Clip ClearPopup = nullptr;
    Clip FailPopup = nullptr;
    Clip ShowFiveCount = nullptr;
    Clip GetFiveCount = nullptr;
    Clip CollectRelic = nullptr;
    Clip CheckMissionClear = nullptr;
    Clip Oak = nullptr;
    Clip Box = nullptr;
    Clip Sand = nullptr;
    Clip Floor = nullptr;
    Clip StoneFloor = nullptr;
    Clip ColorCup = nullptr;
    Clip Bubble = nullptr;
    Clip Prison = nullptr;
    Clip Ice = nullptr;
    Clip Lamp = nullptr;
    Clip Nelumbo = nullptr;
    Clip GiftBox = nullptr;
    Clip Band = nullptr;
    Clip BigGoldBox = nullptr;
    Clip ChangeChameleon = nullptr;
    Clip ColorBox = nullptr;
    Clip Lava = nullptr;
    Clip TimeBombNoTime = nullptr;
    Clip TimeBomb = nullptr;
    Clip SuperBomb = nullptr;
    Clip GoldMine = nullptr;
    Clip Pick = nullptr;
    Clip BigEntrails = nullptr;
    Clip Gear = nullptr;
    Clip WaterWave = nullptr;
    Clip RelicDrop = nullptr;
    Clip RouletteSpin = nullptr;
    Clip RouletteItem = nullptr;
    Clip RouletteClap = nullptr;
    Clip Lemon = nullptr;
    Clip clamOpen = nullptr;
    Clip clamBroken = nullptr;
    Clip poolHit = nullptr;
    Clip MetalDestroy = nullptr;
    Clip TurnSwitch = nullptr;
    Clip TurnDestroy = nullptr;
    Clip GearActive = nullptr;
    Clip GearPush = nullptr;
    Clip GiftBoxOpen = nullptr;
    Clip CashBlockSelect = nullptr;
    Clip RailActive = nullptr;
    Clip CameraFalsh = nullptr;
    Clip DuckPond = nullptr;
    Clip Jam = nullptr;
    Clip LavaCreate = nullptr;
    Clip BandageCreate = nullptr;
    Clip Shield = nullptr;
    Clip Bravo = nullptr;

    // The named effects with their names, in declared order, so a scene can fill them from the
    // clip registry by name.
    struct NamedClip {
        const char* name;
        Clip SoundManager::*field;
    };
    static const std::vector<NamedClip>& NamedClips();

    // Plays music track id from the start; an id outside the tracks is logged and ignored.
    void PlayBGM(int id);
    void PauseBGM();
    // The player's music and effects switches: the volumes (music 0.8, effects 1, or silent) and
    // the stored flag; without a sound manager only the flag.
    static void SwitchMusic(bool on);
    static void SwitchEffects(bool on);
    // Plays the music source again when it is not playing.
    void ResumeRGM();
    // Plays one effect once on the first idle pool source, or over source 0 when all are busy.
    // A missing clip is ignored.
    void Play(Clip clip);
    // The effect at index id of soundClip; an index outside it is ignored.
    void Play(int id);
    bool test() { return true; }

    // Applies the player's sound switches to the volumes. Volumes set elsewhere therefore last
    // one frame at most.
    void Update() override;
};
