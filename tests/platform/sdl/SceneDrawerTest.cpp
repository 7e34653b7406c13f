/*
 * Checks the drawing of a scene into a pixel buffer by looking at single pixels. A test places
 * sprites or canvas images, calls Draw and compares colours at points where a wrong position,
 * order or clip would give a different one. A painter of plain colours stands in for real art,
 * which keeps the results exact and lets paint counts reveal what the drawer caches. The last
 * drawing test covers the letterboxed window, and two more write and read PNG files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TempPath.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteArt.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform::sdl {
namespace {

// Pixels are words of alpha, red, green and blue, from the highest byte to the lowest.
constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

// Sprites named after a colour are painted solid in it; anything else is clear.
Picture SolidPainter(const Sprite& sprite, int w, int h) {
    // An unknown name gives clear, so a misspelt sprite shows the background instead of a colour.
    const Color c = sprite.name == "red"     ? Color{1, 0, 0, 1}
                    : sprite.name == "blue"  ? Color{0, 0, 1, 1}
                    : sprite.name == "white" ? Color::White()
                                             : Color::Clear();
    return Picture(w, h, c);
}

// A 100 x 100 screen looking at a 10 x 10 world square centred on the origin (10 px a unit),
// cleared to black.
class SceneDrawerTest : public ::testing::Test {
protected:
    // The engine member exists before this body runs, so objects can be created here. The painter,
    // the sorting layers and the quiet log are shared by the whole program, which is why the
    // destructor resets them.
    SceneDrawerTest() {
        Log::SetQuiet(true);
        SetSpritePainter(SolidPainter);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0.f, 0.f, -10.f};
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        picture.Resize(100, 100);
    }
    ~SceneDrawerTest() override {
        SetSpritePainter(nullptr);
        SortingLayers::Set({SortingLayers::kDefault});
        Log::SetQuiet(false);
    }

    // A sprite made from a name alone is one world unit square, so 10 x 10 pixels on this screen.
    // The returned renderer lets a test change it before drawing.
    SpriteRenderer* AddSprite(const std::string& name, Vector3 at, int order = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = at;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprite(name);
        r->sortingOrder = order;
        return r;
    }
    // The pixel at a world point.
    std::uint32_t At(float x, float y) const {
        // World y goes up and picture rows go down, hence the minus: world (2, 2) is column 70,
        // row 30.
        return picture.At(static_cast<int>(50.f + x * 10.f), static_cast<int>(50.f - y * 10.f));
    }

    Engine engine;
    Runner runner{engine};
    Camera* camera = nullptr;
    Framebuffer picture;
    SceneDrawer drawer;
};

TEST_F(SceneDrawerTest, CameraBackgroundFillsWhatNoSpriteCovers) {
    camera->backgroundColor = {0, 0, 1, 1};
    AddSprite("red", {2.f, 2.f});
    drawer.Draw(picture);
    EXPECT_EQ(picture.At(0, 0), kBlue);
    EXPECT_EQ(picture.At(99, 99), kBlue);
    EXPECT_EQ(At(2.f, 2.f), kRed);
    // One unit is ten pixels: the sprite covers world 1.5 to 2.5.
    EXPECT_EQ(At(1.55f, 2.45f), kRed);
    // Column 63, just left of the sprite, which starts at column 65.
    EXPECT_EQ(At(1.3f, 2.f), kBlue);
}

TEST_F(SceneDrawerTest, CameraPositionAndSizeDecideWhatShows) {
    AddSprite("red", {2.f, 2.f});
    camera->transform().localPosition = {2.f, 2.f, -10.f};
    // The size is half the height in view: 5 units over 100 pixels. The sprite is then 20 pixels
    // wide around the centre, columns 40 to 59, so 59 is red and 62 is not.
    camera->orthographicSize = 2.5f;  // 20 px a unit
    drawer.Draw(picture);
    EXPECT_EQ(picture.At(50, 50), kRed);
    EXPECT_EQ(picture.At(50 + 9, 50 - 9), kRed);
    EXPECT_EQ(picture.At(50 + 12, 50), kBlack);
}

TEST_F(SceneDrawerTest, HigherLayerAndOrderDrawOnTopWhateverTheCreationOrder) {
    // Listed from back to front. The sprites without a layer name belong to Default and so lie
    // below Effect.
    SortingLayers::Set({"Background", "Default", "Effect"});
    SpriteRenderer* top = AddSprite("red", {0.f, 0.f}, -5);
    top->sortingLayerName = "Effect";
    // Created later and with a far higher order, so it would win if the layer were not compared
    // first.
    AddSprite("blue", {0.f, 0.f}, 100);
    // Created before the blue one, so drawing in order of creation would leave blue on top.
    AddSprite("white", {3.f, 0.f}, 2);
    AddSprite("blue", {3.f, 0.f}, 1);
    drawer.Draw(picture);
    EXPECT_EQ(At(0.f, 0.f), kRed) << "the higher layer wins over a higher order";
    EXPECT_EQ(At(3.f, 0.f), kWhite) << "within a layer the higher order wins";
}

TEST_F(SceneDrawerTest, TintMultipliesThePicture) {
    SpriteRenderer* r = AddSprite("white", {0.f, 0.f});
    r->color = {0.f, 1.f, 0.f, 1.f};
    SpriteRenderer* half = AddSprite("white", {3.f, 0.f});
    half->color = {1.f, 1.f, 1.f, 0.5f};
    drawer.Draw(picture);
    EXPECT_EQ(At(0.f, 0.f), 0xFF00FF00u);
    // Half of 255 is 127.5, rounded to 128 or 0x80. The picture itself stays opaque: its alpha
    // remains FF.
    EXPECT_EQ(At(3.f, 0.f), 0xFF808080u) << "half-transparent white over black";
}

TEST_F(SceneDrawerTest, MasksClipSpritesThatInteractWithThem) {
    SpriteRenderer* inside = AddSprite("red", {0.f, 0.f});
    // Each strip is wider than the mask added later, so it has points on both sides of the mask's
    // edge.
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    inside->transform().localScale = {4.f, 1.f, 1.f};  // world -2 to 2 across
    SpriteRenderer* outside = AddSprite("blue", {0.f, 2.f});
    outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    outside->transform().localScale = {4.f, 1.f, 1.f};
    AddSprite("white", {0.f, -2.f})->transform().localScale = {4.f, 1.f, 1.f};  // no interaction

    drawer.Draw(picture);
    EXPECT_EQ(At(-1.5f, 0.f), kRed) << "with no mask in the scene nothing is clipped";

    GameObject* m = GameObject::Create("Mask");
    // The second argument is the sprite's size in world units.
    m->AddComponent<SpriteMask>()->sprite = Sprite("white", {2.f, 10.f});  // world x -1 to 1, any y
    drawer.Draw(picture);
    EXPECT_EQ(At(0.f, 0.f), kRed);
    // Red is cut away outside the mask and, below, blue inside it; the white strip shows on both
    // sides, since it does not interact.
    EXPECT_EQ(At(-1.5f, 0.f), kBlack);
    EXPECT_EQ(At(0.f, 2.f), kBlack);
    EXPECT_EQ(At(1.5f, 2.f), kBlue);
    EXPECT_EQ(At(-1.5f, -2.f), kWhite);
    EXPECT_EQ(At(0.f, -2.f), kWhite);
}

TEST_F(SceneDrawerTest, ATurnedMaskClipsAlongItsOwnEdges) {
    SpriteRenderer* inside = AddSprite("red", {0.f, 0.f});
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // Covers the whole screen, so a black pixel can come from the mask alone.
    inside->transform().localScale = {10.f, 10.f, 1.f};
    GameObject* m = GameObject::Create("Mask");
    m->transform().localRotationZ = 45.f;  // a square on its corner: |x| + |y| below 1.41
    m->AddComponent<SpriteMask>()->sprite = Sprite("white", {2.f, 2.f});
    drawer.Draw(picture);
    EXPECT_EQ(At(0.f, 0.f), kRed);
    // Beyond the edge of the unturned square at 1, yet inside the turned one, whose corner lies at
    // 1.41.
    EXPECT_EQ(At(1.2f, 0.f), kRed);
    EXPECT_EQ(At(0.f, -1.2f), kRed);
    // Inside the unturned square, but 0.9 + 0.9 = 1.8 is past the turned edge. Clipping to the
    // mask's bounding box would wrongly leave this red.
    EXPECT_EQ(At(0.9f, 0.9f), kBlack);
    EXPECT_EQ(At(-0.9f, -0.9f), kBlack);
}

TEST_F(SceneDrawerTest, RotationAndFlipsTurnThePicture) {
    // A sprite half red (left) and half clear: one painter pixel column each.
    SetSpritePainter([](const Sprite&, int w, int h) {
        // Starts clear; the loop fills the left half.
        Picture p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x) p.Set(x, y, {1, 0, 0, 1});
        return p;
    });
    AddSprite("half", {-3.f, 0.f});
    AddSprite("half", {0.f, 0.f})->flipX = true;
    AddSprite("half", {3.f, 0.f})->transform().localRotationZ = 90.f;  // left half turns to the bottom
    drawer.Draw(picture);
    // Samples a quarter unit to each side of a centre, the middle of each half. The flipped sprite
    // has red on the right, and a positive quarter turn runs counter-clockwise, taking left to
    // bottom.
    EXPECT_EQ(At(-3.25f, 0.f), kRed);
    EXPECT_EQ(At(-2.75f, 0.f), kBlack);
    EXPECT_EQ(At(0.25f, 0.f), kRed);
    EXPECT_EQ(At(-0.25f, 0.f), kBlack);
    EXPECT_EQ(At(3.f, -0.25f), kRed);
    EXPECT_EQ(At(3.f, 0.25f), kBlack);
}

TEST_F(SceneDrawerTest, ScreenCanvasImagesDrawOverTheWorldInTheirRects) {
    // A blue backdrop over the whole screen: blue in the checks means the canvas drew nothing
    // there.
    AddSprite("blue", {0.f, 0.f})->transform().localScale = {10.f, 10.f, 1.f};
    GameObject* canvasObject = GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->referenceResolution = {200.f, 200.f};  // half a screen pixel a canvas unit
    GameObject* panel = GameObject::Create("Panel", canvasObject);
    auto* rt = panel->AddComponent<RectTransform>();
    // Both anchors on one point make sizeDelta the full size instead of an addition to the
    // parent's size.
    rt->anchorMin = rt->anchorMax = {0.f, 0.f};
    rt->pivot = {0.f, 0.f};
    rt->sizeDelta = {40.f, 20.f};  // 20 x 10 screen pixels at the bottom-left
    panel->AddComponent<Image>()->sprite = Sprite("red");
    GameObject* bar = GameObject::Create("Bar", canvasObject);
    auto* barRt = bar->AddComponent<RectTransform>();
    barRt->anchorMin = barRt->anchorMax = {1.f, 1.f};
    barRt->pivot = {1.f, 1.f};
    barRt->sizeDelta = {40.f, 40.f};
    auto* fill = bar->AddComponent<Image>();  // no sprite: a plain panel of its colour
    fill->color = {0.f, 1.f, 0.f, 1.f};
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0.5f);

    drawer.Draw(picture);
    EXPECT_EQ(picture.At(5, 95), kRed);
    // The panel's last column and top row: 20 x 10 pixels at the bottom-left are columns 0 to 19
    // and rows 90 to 99.
    EXPECT_EQ(picture.At(19, 90), kRed);
    EXPECT_EQ(picture.At(25, 95), kBlue);
    // The bar is 20 pixels wide at the top-right, columns 80 to 99. Half filled, it is green from
    // 80 to 89.
    EXPECT_EQ(picture.At(85, 5), 0xFF00FF00u) << "the filled half, from the left";
    EXPECT_EQ(picture.At(95, 5), kBlue) << "the unfilled half";
    panel->SetActive(false);
    drawer.Draw(picture);
    EXPECT_EQ(picture.At(5, 95), kBlue) << "an inactive object shows nothing";
}

TEST_F(SceneDrawerTest, ARectMaskShowsItsChildrenOnlyInsideItsRect) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>()->referenceResolution = {100.f, 100.f};
    // Places an object by its bottom-left corner, measured from its parent's bottom-left corner.
    // The canvas has the screen's size, so a unit is a pixel.
    auto place = [](GameObject* o, Vector2 at, Vector2 size) {
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.f, 0.f};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
    };
    GameObject* view = GameObject::Create("Viewport", canvasObject);
    // Shows screen x 20 to 60 and y 20 to 60 from the bottom. Of the row, what remains is x 20 to
    // 60 and y 20 to 30, which is picture rows 70 to 79.
    place(view, {20.f, 20.f}, {40.f, 40.f});
    view->AddComponent<RectMask2D>();
    GameObject* row = GameObject::Create("Row", view);
    place(row, {-10.f, -10.f}, {80.f, 20.f});  // from x 10 to 90 of the screen, y 10 to 30
    row->AddComponent<Image>()->sprite = Sprite("red");
    GameObject* after = GameObject::Create("After", canvasObject);
    // Lies wholly outside the viewport, so it would vanish if the clip were still in force after
    // the mask's children.
    place(after, {70.f, 70.f}, {10.f, 10.f});
    after->AddComponent<Image>();  // a white panel, drawn after the mask's children

    drawer.Draw(picture);
    EXPECT_EQ(picture.At(30, 75), kRed) << "inside the viewport";
    EXPECT_EQ(picture.At(15, 75), kBlack) << "left of the viewport";
    EXPECT_EQ(picture.At(65, 75), kBlack) << "right of it";
    EXPECT_EQ(picture.At(30, 85), kBlack) << "below it";
    EXPECT_EQ(picture.At(75, 25), kWhite) << "what follows the mask is not clipped";
}

TEST_F(SceneDrawerTest, AGrowingImagePaintsItsPictureOnceAndStretchesIt) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>()->referenceResolution = {100.f, 100.f};
    GameObject* panel = GameObject::Create("Panel", canvasObject);
    auto* rt = panel->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = {20.f, 20.f};
    panel->AddComponent<Image>()->sprite = Sprite("red");
    // The picture is 12, 20, 26 and 40 pixels wide in turn. Painting anew for each size would cost
    // four paints in place of one.
    for (const float grown : {0.6f, 1.f, 1.3f, 2.f}) {  // an opening popup
        panel->transform().localScale = {grown, grown, 1.f};
        drawer.Draw(picture);
    }
    EXPECT_EQ(drawer.paintCount(), 1u);
    EXPECT_EQ(picture.At(50 - 19, 50), kRed) << "stretched to 40 pixels";
    EXPECT_EQ(picture.At(50 + 19, 50), kRed);
    // At twice its size the image covers columns 30 to 69, so column 71 is outside.
    EXPECT_EQ(picture.At(50 + 21, 50), kBlack);
}

TEST_F(SceneDrawerTest, EachNameAndSizeIsPaintedOnceAcrossFrames) {
    AddSprite("red", {0.f, 0.f});
    AddSprite("red", {2.f, 0.f});
    // Twice as large on screen, so it needs its own picture of 20 x 20 pixels; the two above share
    // one of 10 x 10.
    AddSprite("red", {-2.f, 0.f})->transform().localScale = {2.f, 2.f, 1.f};
    drawer.Draw(picture);
    drawer.Draw(picture);
    EXPECT_EQ(drawer.paintCount(), 2u);
    EXPECT_EQ(drawer.cachedSpriteCount(), 2u);
    // Setting the painter drops the cached pictures even though the function is the same: the two
    // sizes are painted again, 2 + 2 = 4.
    SetSpritePainter(SolidPainter);  // a new painter starts the cache over
    drawer.Draw(picture);
    EXPECT_EQ(drawer.paintCount(), 4u);
}

TEST_F(SceneDrawerTest, ACacheOverItsBudgetDropsTheLeastRecentlyUsedPicturesButNotTheFramesOwn) {
    // The budget counts pixels.
    drawer.SetCacheBudget(10000);
    SpriteRenderer* r = AddSprite("red", {0.f, 0.f});
    for (const float scale : {5.f, 6.f, 7.f}) {  // 2500, 3600 and 4900 pixels
        r->transform().localScale = {scale, scale, 1.f};
        drawer.Draw(picture);
    }
    // The three pictures add up to 11000 pixels. Dropping the oldest, 2500, leaves 8500, which
    // fits.
    EXPECT_EQ(drawer.cachedSpriteCount(), 2u) << "the oldest went";
    r->transform().localScale = {11.f, 11.f, 1.f};  // 12100 pixels, over the budget alone
    drawer.Draw(picture);
    // Both older pictures are dropped, and the new one stays although it is over the budget by
    // itself.
    EXPECT_EQ(drawer.cachedSpriteCount(), 1u);
    drawer.Draw(picture);
    // Three sizes and the large one make four paints. Dropping a picture still in use would force
    // a fifth on this second draw.
    EXPECT_EQ(drawer.paintCount(), 4u) << "what the frame draws stays painted";
}

TEST_F(SceneDrawerTest, TheLetterboxedWindowGetsBarsAndTheSceneAtItsOwnResolution) {
    camera->backgroundColor = {1, 1, 1, 1};
    AddSprite("red", {0.f, 0.f});  // one unit: 10 pixels on the 100-pixel screen
    // A 300 x 200 window whose rows lie 320 words apart; the picture fills 200 x 200 in the middle.
    constexpr int kPitch = 320;
    // Filled with a colour that neither the bars nor the scene use, so words that were not written
    // can be told apart.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPitch) * 200, kBlue);
    const PixelTarget window{pixels.data(), 300, 200, kPitch};
    const PixelRect view = FitLetterbox(300, 200, 100, 100);
    ASSERT_EQ(view, (PixelRect{50, 0, 200, 200}));
    DesktopWindow::DrawLetterboxed(drawer, window, view);
    // Rows are found by the pitch and not by the window's width, so x 300 to 319 reaches the
    // padding after a row.
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * kPitch + static_cast<std::size_t>(x)]; };
    for (int y : {0, 199}) {
        EXPECT_EQ(at(0, y), kBlack);
        EXPECT_EQ(at(49, y), kBlack);
        EXPECT_EQ(at(50, y), kWhite);
        EXPECT_EQ(at(249, y), kWhite);
        EXPECT_EQ(at(250, y), kBlack);
        EXPECT_EQ(at(299, y), kBlack);
        EXPECT_EQ(at(300, y), kBlue) << "past the window's width the row is left alone";
    }
    // The sprite is drawn twice as large, not enlarged from a small picture: 20 pixels a unit.
    EXPECT_EQ(at(140, 100), kRed);
    EXPECT_EQ(at(159, 100), kRed);
    EXPECT_EQ(at(139, 100), kWhite);
    EXPECT_EQ(at(160, 100), kWhite);
    // Painted straight at the window's size; a small picture painted first would add to the count.
    EXPECT_EQ(drawer.paintCount(), 1u);
}

TEST(PngTest, PictureSurvivesWritingAndReadingBack) {
    Framebuffer picture;
    // Width and height differ, so mixing them up would show.
    picture.Resize(3, 2);
    // Six different pixels reveal a wrong order, and 0xFF123456 has a different value in each
    // colour byte, which reveals swapped channels.
    picture.pixels = {kRed, kBlue, kWhite, kBlack, 0xFF123456u, 0xFF00FF00u};
    const std::string path = testpath::Temp("png_roundtrip.png");
    std::string error;
    ASSERT_TRUE(WritePng(path, picture, &error)) << error;
    Framebuffer back;
    ASSERT_TRUE(ReadPng(path, back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, picture.pixels);
    std::remove(path.c_str());
}

TEST(PngTest, UnwritableOrBrokenFilesGiveAMessageNamingThem) {
    Framebuffer picture;
    picture.Resize(2, 2);
    std::string error;
    // The folder does not exist, so opening the file fails.
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", picture, &error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
    const std::string path = testpath::Temp("not_a_png.png");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A file that exists and can be read but does not begin as a PNG must, so the error comes from
    // its content and not from opening it.
    std::fputs("plain text", f);
    std::fclose(f);
    Framebuffer back;
    EXPECT_FALSE(ReadPng(path, back, &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
    std::remove(path.c_str());
}

}  // namespace
}  // namespace platform::sdl
