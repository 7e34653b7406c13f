// The HUD's companions: the floating score, the sound toggles and the table of flight pictures.
#include <gtest/gtest.h>

#include <array>

#include "app/templates/HudTemplates.h"
#include "board/GameTile.h"
#include "board/MissionCollectContainer.h"
#include "common/DynamicObjectPool.h"
#include "ingame/HudParts.h"
#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {

using platform::GameObject;

// Covers three separate helpers of the HUD, each built by hand from the few objects it needs. The
// HUD templates are registered in the constructor because the pool creates the floating score by
// template name. GoogleTest makes a new fixture for each test, so the registration is repeated for
// each engine.
class HudParts : public platform::testing::EngineTest {
protected:
    HudParts() { templates::RegisterHudTemplates(engine); }
    platform::testing::ScopedPrefs prefs;
};

TEST_F(HudParts, AFloatingScoreRisesFromItsCellInItsBlockColourAndIsGoneAfterHalfASecond) {
    GameObject* board = GameObject::Create("Board");
    auto* pool = GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
    // The three lists are parallel: entry 0 gives the template, the parent for its copies and the
    // number to prepare. They have to be filled before Init. With 0 prepared, the request below
    // has to make a new copy.
    pool->_objectTemplates = {ScoreMovement::kTemplateName};
    pool->_objectParents = {board};
    pool->_amountToBuffer = {0};
    pool->Init();
    GameObject* cellObject = GameObject::Create("Cell", board);
    // The board stays at the origin, so this local position is also the world position (2, 3)
    // expected of the score.
    cellObject->transform().localPosition = {2.f, 3.f, 0.f};
    GameTile* cell = cellObject->AddComponent<GameTile>();

    GameObject* text = pool->GetObjectForType(ScoreMovement::kTemplateName, true);
    ASSERT_NE(text, nullptr);
    auto* score = text->GetComponent<ScoreMovement>();
    score->Setting(cell, EDirection::DOWN, 120, EColor::YELLOW);
    EXPECT_EQ(score->_score->text, "120");
    // Written as the same divisions by 255 so that the comparison can be exact.
    const platform::Color yellow{255 / 255.f, 254 / 255.f, 140 / 255.f, 1.f};
    EXPECT_EQ(score->_score->color, yellow);
    EXPECT_EQ(text->transform().position().XY(), platform::Vector2(2.f, 3.f));
    EXPECT_FLOAT_EQ(score->_rectTransform->anchoredPosition.y, score->heightValue);

    // The Ref turns false once the object is destroyed. The raw pointer does not, so it is used
    // again only after the Ref has been checked.
    const platform::Ref<GameObject> alive = text;
    // Fifteen frames are 0.25 s, halfway through the life, when the text has risen and begun to
    // fade. The 20 frames further down bring the total to 35, about 0.58 s, past the half second.
    runner.RunFrames(15);
    ASSERT_TRUE(alive);
    EXPECT_GT(text->transform().position().y, 3.f) << "it rises, whatever direction it was given";
    EXPECT_LT(score->_score->color.a, 1.f);
    runner.RunFrames(20);
    EXPECT_FALSE(alive);
}

TEST_F(HudParts, ScoreColoursFollowTheBlockColour) {
    const std::pair<EColor, std::array<int, 3>> cases[] = {
        {EColor::RED, {241, 162, 159}},  {EColor::YELLOW, {255, 254, 140}}, {EColor::GREEN, {234, 254, 143}},
        {EColor::BLUE, {96, 204, 231}},  {EColor::PURPLE, {189, 70, 246}},  {EColor::ORANGE, {232, 109, 46}},
        {EColor::NONE, {254, 238, 192}},
    };
    for (const auto& [color, rgb] : cases) {
        const platform::Color c = ScoreMovement::ScoreColor(color);
        // Adding 0.5 before the cast rounds to the nearest whole number. Without it a channel that
        // comes back as 240.99 would be cut to 240 instead of 241.
        const std::array<int, 3> got = {static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f),
                                        static_cast<int>(c.b * 255.f + 0.5f)};
        EXPECT_EQ(got, rgb) << static_cast<int>(color);
    }
}

TEST_F(HudParts, TheSoundTogglesSwitchTheirIconAndTheVolumes) {
    // The toggle manager is given neither the player data nor the sound manager, so it has to find
    // both on its own. They must exist before the first toggle call.
    PlayerData* player = GameObject::Create("PlayerData")->AddComponent<PlayerData>();
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    auto* effects = GameObject::Create("Sfx")->AddComponent<platform::AudioSource>();
    auto* music = GameObject::Create("Bgm")->AddComponent<platform::AudioSource>();
    sound->SFXSource = {effects};
    sound->BGMSource = music;

    auto* manager = GameObject::Create("Toggles")->AddComponent<ToggleManager>();
    std::vector<platform::Toggle*> toggles;
    // The order fixes the meaning of the indices below: toggles[0] is for the effects and
    // toggles[1] for the music. In each pair of sprites the first is for on and the second for
    // off.
    for (const char* name : {"Sfx", "Bgm"}) {
        GameObject* object = GameObject::Create(std::string(name) + "Toggle");
        GameObject::Create("IconToggle", object)->AddComponent<platform::Image>();
        auto* toggle = object->AddComponent<platform::Toggle>();
        toggles.push_back(toggle);
        manager->Toggles.push_back(
            {toggle, {platform::Sprite(std::string(name) + "_On"), platform::Sprite(std::string(name) + "_Off")}});
    }
    auto icon = [](platform::Toggle* t) {
        return t->gameObject().FindChild("IconToggle")->GetComponent<platform::Image>()->sprite.name;
    };

    // The state is changed without telling listeners, so the explicit call that follows is the
    // only thing that can switch the icon, the stored setting and the volume.
    toggles[0]->SetIsOnWithoutNotify(false);
    manager->ToggleVlaueChange(toggles[0]);
    EXPECT_EQ(icon(toggles[0]), "Sfx_Off");
    EXPECT_FALSE(player->IsPlaySFX());
    EXPECT_EQ(effects->volume(), 0.f);
    EXPECT_TRUE(player->IsPlayBGM()) << "the other switch is untouched";

    toggles[1]->SetIsOnWithoutNotify(true);
    manager->ToggleVlaueChange(toggles[1]);
    EXPECT_EQ(icon(toggles[1]), "Bgm_On");
    EXPECT_TRUE(player->IsPlayBGM());
    EXPECT_EQ(music->volume(), 1.f);

    // This toggle is not in the manager's list, so the call has to leave the settings alone. The
    // effects remain off from the first step.
    auto* stranger = GameObject::Create("Other")->AddComponent<platform::Toggle>();
    manager->ToggleVlaueChange(stranger);
    EXPECT_FALSE(player->IsPlaySFX());
}

TEST_F(HudParts, TheFlightPictureIsTheFirstEntryOfTheKindWithEnoughPictures) {
    MissionCollectContainer table;
    table.missionSprites = {
        {"few", EID::TABLET, {platform::Sprite("Tablet_0")}},
        {"many", EID::TABLET, {platform::Sprite("T0"), platform::Sprite("T1"), platform::Sprite("T2")}},
        {"relic", EID::DROP_RELIC1, {platform::Sprite("Relic")}},
    };
    // Index 0 fits the first TABLET entry, which has one picture. Index 2 does not, so the search
    // goes on to the entry with three and gives T2.
    EXPECT_EQ(table.GetSpriteOrNull(EID::TABLET, 0).name, "Tablet_0");
    EXPECT_EQ(table.GetSpriteOrNull(EID::TABLET, 2).name, "T2") << "an entry with too few is passed over";
    // Index 3 is past the end of both TABLET entries, BOX has no entry and -1 is no index. In
    // these cases an empty sprite comes back instead of the nearest picture.
    EXPECT_TRUE(table.GetSpriteOrNull(EID::TABLET, 3).IsNone());
    EXPECT_TRUE(table.GetSpriteOrNull(EID::BOX, 0).IsNone());
    EXPECT_TRUE(table.GetSpriteOrNull(EID::DROP_RELIC1, -1).IsNone());
}

}  // namespace
