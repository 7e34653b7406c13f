// The first scene and the start-up loader's scene.
#include "app/scenes/Scenes.h"
#include "app/templates/UiBuilders.h"
#include "board/DataContainer.h"
#include "meta/LoadManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/DontDestroy.h"
#include "services/PlayerData.h"

using platform::GameObject;
namespace ui = templates::ui;

namespace scenes {

// Makes a single object and no camera or canvas, so this scene has nothing of its own to draw.
void BuildStartScene(platform::Scene& /*scene*/) { GameObject::Create("LoadDummy")->AddComponent<LoadDummy>(); }

void BuildLoadScene(platform::Scene& /*scene*/) {
    // The long-lived services live on objects that outlast this scene; the loader brings them up.
    if (!PlayerData::GetInstance()) {
        // Made only while no instance exists, so entering this scene again does not add a second
        // one.
        GameObject* player = GameObject::Create("PlayerData");
        player->AddComponent<DontDestroy>();
        player->AddComponent<PlayerData>();
    }
    if (!DataContainer::GetInstance()) {
        GameObject* data = GameObject::Create("DataContainer");
        data->AddComponent<DontDestroy>();
        data->AddComponent<DataContainer>();
    }
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<platform::Camera>()->backgroundColor = {0.12f, 0.08f, 0.25f, 1.f};

    GameObject* canvas = GameObject::Create("LoadCanvas");
    canvas->AddComponent<platform::Canvas>();
    ui::AddImage(*ui::Stretch("Background", canvas), "Load_Background");
    GameObject* logo = ui::Rect("Logo", canvas, {0.5f, 0.62f}, {0.f, 0.f}, {420.f, 420.f});
    ui::AddImage(*logo, "Intro_Logo");
    GameObject* title = ui::Rect("Title", canvas, {0.5f, 0.45f}, {0.f, 0.f}, {1000.f, 140.f});
    ui::AddText(*title, "Fizzle Bramble", 110);

    // The 820 by 70 frame is larger than the 800 by 50 fill centred in it, which leaves a rim of
    // 10 units on each side.
    GameObject* frame = ui::Rect("LoadingBar", canvas, {0.5f, 0.22f}, {0.f, 0.f}, {820.f, 70.f});
    ui::AddImage(*frame, "Load_BarFrame");
    GameObject* fillObject = ui::Rect("Fill", frame, {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 50.f});
    platform::Image* fill = ui::AddImage(*fillObject, "Load_BarFill");
    // A filled image shows only a share of its width: an amount of 0.5 would show 400 of the 800
    // units. It starts at 0, an empty bar.
    fill->type = platform::ImageType::Filled;
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->SetFillAmount(0.f);
    auto* bar = frame->AddComponent<LoadingBarController>();
    bar->_mImage = fill;
    // Uses the bar's anchor with an offset of 90 units down, so label and bar keep together when
    // the canvas changes size.
    GameObject* label = ui::Rect("Label", canvas, {0.5f, 0.22f}, {0.f, -90.f}, {800.f, 70.f});
    ui::AddText(*label, "Loading...", 44);

    // Comes last because the loader is given the finished bar to report its progress on.
    GameObject::Create("LoadManager")->AddComponent<LoadManager>()->LoadingGauge = bar;
}

}  // namespace scenes
