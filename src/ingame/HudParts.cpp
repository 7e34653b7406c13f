/*
 * Runs the floating score number and the two sound toggles. Setting places a number and starts it,
 * then FixedUpdate raises and fades it until its time is up and hands the object to the pool. A
 * toggle change first picks the icon, then passes the new state to the player data and the audio
 * sources.
 */
#include "ingame/HudParts.h"

#include "board/GameTile.h"
#include "common/DynamicObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Clock.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {
constexpr platform::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
}  // namespace

void ScoreMovement::Awake() {
    if (platform::RectTransform* rt = _rectTransform.Get()) baseAnchoredPosition_ = rt->anchoredPosition;
}

void ScoreMovement::Setting(GameTile* cell, EDirection /*direction*/, int score, EColor color) {
    if (cell) transform().SetPosition(cell->transform().position());
    // The offset is added to the position saved in Awake, not to the current one, so a reused
    // number does not climb by heightValue at every use.
    if (platform::RectTransform* rt = _rectTransform.Get())
        rt->anchoredPosition = baseAnchoredPosition_ + platform::Vector2{0.f, heightValue};
    _preTime = 0.f;
    _isMoving = true;
    if (platform::Text* text = _score.Get()) {
        text->text = std::to_string(score);
        // ScoreColor returns full alpha, which also undoes the fade of an earlier use.
        text->color = ScoreColor(color);
    }
}

void ScoreMovement::FixedUpdate() {
    if (!_isMoving) return;
    const float dt = platform::Time::deltaTime();
    _preTime += dt;
    transform().localPosition.y += _preSpeed * dt;
    // Takes away a share of the remaining alpha, so the fade slows down and never quite ends: with
    // steps of 0.02 s each removes 6 %, leaving about 21 % after 0.5 s.
    if (platform::Text* text = _score.Get()) text->color.a += (0.f - text->color.a) * (3.f * dt);
    if (_preTime < movingTime) return;
    // Cleared before pooling, so the object stays still until Setting starts it again.
    _isMoving = false;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(&gameObject(), false)) platform::Destroy(&gameObject());
}

platform::Color ScoreMovement::ScoreColor(EColor color) {
    switch (color) {
        case EColor::RED:
            return Rgb(241, 162, 159);
        case EColor::YELLOW:
            return Rgb(255, 254, 140);
        case EColor::GREEN:
            return Rgb(234, 254, 143);
        case EColor::BLUE:
            return Rgb(96, 204, 231);
        case EColor::PURPLE:
            return Rgb(189, 70, 246);
        case EColor::ORANGE:
            return Rgb(232, 109, 46);
        default:
            return Rgb(254, 238, 192);
    }
}

void ToggleManager::ToggleVlaueChange(platform::Toggle* toggle) {
    if (!toggle) return;
    for (const ToggleInfo& info : Toggles) {
        if (info._toggle.Get() != toggle || info._Images.empty()) continue;
        platform::GameObject* icon = toggle->gameObject().FindChild("IconToggle");
        platform::Image* image = icon ? icon->GetComponent<platform::Image>() : nullptr;
        const std::size_t pick = toggle->isOn() ? 0 : 1;
        // An entry with a single icon keeps its present picture when switched off.
        if (image && pick < info._Images.size()) image->sprite = info._Images[pick];
    }
    // Runs even when no icon was found, so the sound follows the toggle regardless of its picture.
    VolumChange(toggle);
}

void ToggleManager::VolumChange(platform::Toggle* toggle) {
    if (!toggle) return;
    const bool on = toggle->isOn();
    PlayerData* player = PlayerData::GetInstance();
    SoundManager* sound = SoundManager::GetInstance();
    const float volume = on ? 1.f : 0.f;
    // The toggle's place in the list decides what it controls, so reordering Toggles swaps effects
    // and music.
    if (!Toggles.empty() && Toggles[0]._toggle.Get() == toggle) {
        if (player) player->IsPlaySFX(on);
        if (sound)
            for (const auto& source : sound->SFXSource)
                if (platform::AudioSource* s = source.Get()) s->SetVolume(volume);
    } else if (Toggles.size() > 1 && Toggles[1]._toggle.Get() == toggle) {
        if (player) player->IsPlayBGM(on);
        if (sound)
            if (platform::AudioSource* s = sound->BGMSource.Get()) s->SetVolume(volume);
    }
}
