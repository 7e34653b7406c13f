/*
 * Plays the music and the sound effects and keeps their volumes in line with the player's
 * settings. Music runs on the single BGMSource, with tracks chosen by index from sceneBGM; effects
 * share the SFXSource list, where Play looks for an idle source. The two switches act on the
 * sources and store the setting in the player record, and Update applies the stored settings again
 * on every pass. Source references may be empty and the player record may be absent, so both are
 * checked before use.
 */
#include "services/SoundManager.h"

#include "platform/log/Log.h"
#include "services/PlayerData.h"

namespace {
// The level Update gives to music and effects that are switched on. SwitchMusic repeats the number
// as a literal, so a change here needs the same change there.
constexpr float kOnVolume = 0.8f;
}

// Pairs each clip's name with a pointer to the member that holds it, so code that has only the
// text can reach the field in an instance. A new clip member needs a row here to be found by name.
const std::vector<SoundManager::NamedClip>& SoundManager::NamedClips() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const std::vector<NamedClip> table = {
        {"IntroSFX", &SoundManager::IntroSFX},
        {"DailyBonus", &SoundManager::DailyBonus},
        {"GetCoin", &SoundManager::GetCoin},
        {"StarBoxComing", &SoundManager::StarBoxComing},
        {"StarBoxClose", &SoundManager::StarBoxClose},
        {"StarBoxGetItem", &SoundManager::StarBoxGetItem},
        {"Popup", &SoundManager::Popup},
        {"PopupShop", &SoundManager::PopupShop},
        {"ButtonPush", &SoundManager::ButtonPush},
        {"PlayButtonPush", &SoundManager::PlayButtonPush},
        {"StageButtonPush", &SoundManager::StageButtonPush},
        {"MissionPopupOpen", &SoundManager::MissionPopupOpen},
        {"MissionPopupClose", &SoundManager::MissionPopupClose},
        {"BlockTouch", &SoundManager::BlockTouch},
        {"BlockSwap", &SoundManager::BlockSwap},
        {"BlockDrop", &SoundManager::BlockDrop},
        {"BlockDestroy", &SoundManager::BlockDestroy},
        {"BlockCreateItem", &SoundManager::BlockCreateItem},
        {"BombDirect", &SoundManager::BombDirect},
        {"BombX", &SoundManager::BombX},
        {"BombCircle", &SoundManager::BombCircle},
        {"BombCross", &SoundManager::BombCross},
        {"BombBigCross", &SoundManager::BombBigCross},
        {"BombBigX", &SoundManager::BombBigX},
        {"BombDoubleCircle", &SoundManager::BombDoubleCircle},
        {"BombRainbow", &SoundManager::BombRainbow},
        {"BombDoubleRainbow", &SoundManager::BombDoubleRainbow},
        {"ComboMatch", &SoundManager::ComboMatch},
        {"Combo_Nice", &SoundManager::Combo_Nice},
        {"Combo_Perfect", &SoundManager::Combo_Perfect},
        {"Combo_Fantastic", &SoundManager::Combo_Fantastic},
        {"Hint", &SoundManager::Hint},
        {"GetStarInPlay", &SoundManager::GetStarInPlay},
        {"UseHammer", &SoundManager::UseHammer},
        {"UseShuffle", &SoundManager::UseShuffle},
        {"ClearFirework", &SoundManager::ClearFirework},
        {"RemainMoveFireworkShoot", &SoundManager::RemainMoveFireworkShoot},
        {"ClearBravo", &SoundManager::ClearBravo},
        {"ClearStar", &SoundManager::ClearStar},
        {"ClearPopup", &SoundManager::ClearPopup},
        {"FailPopup", &SoundManager::FailPopup},
        {"ShowFiveCount", &SoundManager::ShowFiveCount},
        {"GetFiveCount", &SoundManager::GetFiveCount},
        {"CollectRelic", &SoundManager::CollectRelic},
        {"CheckMissionClear", &SoundManager::CheckMissionClear},
        {"Oak", &SoundManager::Oak},
        {"Box", &SoundManager::Box},
        {"Sand", &SoundManager::Sand},
        {"Floor", &SoundManager::Floor},
        {"StoneFloor", &SoundManager::StoneFloor},
        {"ColorCup", &SoundManager::ColorCup},
        {"Bubble", &SoundManager::Bubble},
        {"Prison", &SoundManager::Prison},
        {"Ice", &SoundManager::Ice},
        {"Lamp", &SoundManager::Lamp},
        {"Nelumbo", &SoundManager::Nelumbo},
        {"GiftBox", &SoundManager::GiftBox},
        {"Band", &SoundManager::Band},
        {"BigGoldBox", &SoundManager::BigGoldBox},
        {"ChangeChameleon", &SoundManager::ChangeChameleon},
        {"ColorBox", &SoundManager::ColorBox},
        {"Lava", &SoundManager::Lava},
        {"TimeBombNoTime", &SoundManager::TimeBombNoTime},
        {"TimeBomb", &SoundManager::TimeBomb},
        {"SuperBomb", &SoundManager::SuperBomb},
        {"GoldMine", &SoundManager::GoldMine},
        {"Pick", &SoundManager::Pick},
        {"BigEntrails", &SoundManager::BigEntrails},
        {"Gear", &SoundManager::Gear},
        {"WaterWave", &SoundManager::WaterWave},
        {"RelicDrop", &SoundManager::RelicDrop},
        {"RouletteSpin", &SoundManager::RouletteSpin},
        {"RouletteItem", &SoundManager::RouletteItem},
        {"RouletteClap", &SoundManager::RouletteClap},
        {"Lemon", &SoundManager::Lemon},
        {"clamOpen", &SoundManager::clamOpen},
        {"clamBroken", &SoundManager::clamBroken},
        {"poolHit", &SoundManager::poolHit},
        {"MetalDestroy", &SoundManager::MetalDestroy},
        {"TurnSwitch", &SoundManager::TurnSwitch},
        {"TurnDestroy", &SoundManager::TurnDestroy},
        {"GearActive", &SoundManager::GearActive},
        {"GearPush", &SoundManager::GearPush},
        {"GiftBoxOpen", &SoundManager::GiftBoxOpen},
        {"CashBlockSelect", &SoundManager::CashBlockSelect},
        {"RailActive", &SoundManager::RailActive},
        {"CameraFalsh", &SoundManager::CameraFalsh},
        {"DuckPond", &SoundManager::DuckPond},
        {"Jam", &SoundManager::Jam},
        {"LavaCreate", &SoundManager::LavaCreate},
        {"BandageCreate", &SoundManager::BandageCreate},
        {"Shield", &SoundManager::Shield},
        {"Bravo", &SoundManager::Bravo},
    };
    return table;
}

// Volumes are set from the player record on each pass, so a volume set elsewhere lasts only until
// the next one. Without a player record the sources keep the volume they have.
void SoundManager::Update() {
    platform::AudioSource* music = BGMSource.Get();
    if (PlayerData* player = PlayerData::GetInstance()) {
        if (music) music->SetVolume(player->IsPlayBGM() ? kOnVolume : 0.f);
        const float effects = player->IsPlaySFX() ? kOnVolume : 0.f;
        for (auto& source : SFXSource)
            if (platform::AudioSource* s = source.Get()) s->SetVolume(effects);
    }
    // Has to come after the settings are applied: it overrides the music volume while IsAdsTime is
    // set, and the stored setting brings the music back once the flag is cleared. Effects are not
    // muted by it.
    if (IsAdsTime && music) music->SetVolume(0.f);
}

// The id is an index into sceneBGM. One out of range returns before Stop, so the current track
// plays on.
void SoundManager::PlayBGM(int id) {
    if (id < 0 || id >= static_cast<int>(sceneBGM.size())) {
        platform::Log::Error("this");
        return;
    }
    platform::AudioSource* music = BGMSource.Get();
    if (!music) return;
    music->Stop();
    // An empty entry is a valid choice: the previous track has already been stopped and nothing
    // new starts.
    if (Clip track = sceneBGM[static_cast<std::size_t>(id)]) {
        music->clip = track;
        music->Play();
    }
}

void SoundManager::PauseBGM() {
    if (platform::AudioSource* music = BGMSource.Get()) music->Pause();
}

// Takes effect at once on the source and then in the player record. The second step makes it last,
// because Update would otherwise set the volume back from the old setting. Without a manager the
// setting is still stored, and without a player record only the source changes.
void SoundManager::SwitchMusic(bool on) {
    SoundManager* sound = GetInstance();
    if (platform::AudioSource* music = sound ? sound->BGMSource.Get() : nullptr) music->SetVolume(on ? 0.8f : 0.f);
    if (PlayerData* player = PlayerData::GetInstance()) player->IsPlayBGM(on);
}

void SoundManager::SwitchEffects(bool on) {
    if (SoundManager* sound = GetInstance())
        for (const auto& ref : sound->SFXSource)
            if (platform::AudioSource* source = ref.Get()) source->SetVolume(on ? 1.f : 0.f);
    // Update reads this setting for the effect sources, so the choice holds beyond this call only
    // once it is stored.
    if (PlayerData* player = PlayerData::GetInstance()) player->IsPlaySFX(on);
}

// The counterpart of PauseBGM. Play is called only when the music is not running, so repeated
// calls leave a running track alone.
void SoundManager::ResumeRGM() {
    platform::AudioSource* music = BGMSource.Get();
    if (music && !music->isPlaying()) music->Play();
}

// Takes the first idle source in list order: with sources 0 and 1 busy, the clip goes to source 2.
// An empty clip is skipped silently, so callers may pass a clip that was never assigned.
void SoundManager::Play(Clip clip) {
    if (!clip) return;
    // Only the front source can serve as the fallback, and an empty list leaves it null, which
    // ends in the logged error below.
    platform::AudioSource* fallback = SFXSource.empty() ? nullptr : SFXSource.front().Get();
    for (auto& source : SFXSource) {
        platform::AudioSource* s = source.Get();
        if (s && !s->isPlaying()) {
            s->PlayOneShot(clip);
            return;
        }
    }
    // Every source is busy: the effect goes over whatever source 0 is playing.
    if (fallback)
        fallback->PlayOneShot(clip);
    else
        platform::Log::Error("SoundManager: no effect source to play '" + clip->name + "' on");
}

// Plays by index into soundClip. An id out of range is ignored without a log entry, and an empty
// slot ends in the clip check of the other Play.
void SoundManager::Play(int id) {
    if (id < 0 || id >= static_cast<int>(soundClip.size())) return;
    Play(soundClip[static_cast<std::size_t>(id)]);
}
