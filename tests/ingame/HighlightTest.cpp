// The tutorial's lift of board objects above the dark layer.
#include "ingame/Highlight.h"
#include "ingame/IngameFixture.h"

namespace ingame_testing {
namespace {

using platform::GameObject;
using platform::SpriteMaskInteraction;
using platform::SpriteRenderer;

// Checks the sorting orders, layers and mask settings that Highlight and DummyObject give to
// sprite renderers. For Highlight the order is a base taken from the depth plus the order
// remembered by Init, with 1000 more while lifted. Init therefore has to come after
// targetRenderers and depth are set and before SetHighlight. DummyObject needs no Init call and
// switches between two fixed orders.
class HighlightTest : public IngameTest {
protected:
    // Without a parent the renderer stands on its own root object. Highlight works from its list,
    // so the renderers need not be its children.
    SpriteRenderer* MakeRenderer(const std::string& name, int order, GameObject* parent = nullptr) {
        auto* renderer = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        renderer->sortingOrder = order;
        return renderer;
    }
};

TEST_F(HighlightTest, LiftedRenderersDrawAboveTheDarkLayerAndDropBackKeepingTheirOrder) {
    GameObject* barricade = GameObject::Create("Barricade");
    auto* highlight = barricade->AddComponent<Highlight>();
    SpriteRenderer* body = MakeRenderer("Body", 5, barricade);
    SpriteRenderer* shadow = MakeRenderer("Shadow", 2, barricade);
    highlight->targetRenderers = {body, shadow};
    highlight->Init();

    highlight->SetHighlight(true);
    // 5 becomes 400 + 1000 + 5 = 1405 and 2 becomes 1402, so the body stays three above its
    // shadow. The layer and the mask setting change along with the order.
    EXPECT_EQ(body->sortingOrder, 1405);
    EXPECT_EQ(shadow->sortingOrder, 1402);
    EXPECT_EQ(body->gameObject().layer, 5);
    EXPECT_EQ(body->maskInteraction, SpriteMaskInteraction::None);

    // Init again while lifted must not take the lifted orders as the remembered ones.
    highlight->Init();
    highlight->SetHighlight(false);
    // Dropping back leads to the base plus the remembered order, 405, and not to the bare 5 set at
    // creation. Had the second Init remembered 1405, this would come out as 1805.
    EXPECT_EQ(body->sortingOrder, 405);
    EXPECT_EQ(shadow->sortingOrder, 402);
    EXPECT_EQ(body->gameObject().layer, 0);
    EXPECT_EQ(body->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
}

TEST_F(HighlightTest, DepthOfTheObjectSetsTheBaseOrder) {
    auto* highlight = GameObject::Create("Rail")->AddComponent<Highlight>();
    SpriteRenderer* rail = MakeRenderer("RailPiece", 3);
    highlight->targetRenderers = {rail};
    highlight->depth = EDepth::OVER_RAIL;
    highlight->Init();
    highlight->SetHighlight(true);
    // OVER_RAIL has a base of 300, a hundred below the default depth: 300 + 1000 + 3 = 1303.
    EXPECT_EQ(rail->sortingOrder, 1303);
}

TEST_F(HighlightTest, RenderersThatAreGoneOrWereNeverRememberedAreLeftAlone) {
    auto* highlight = GameObject::Create("Tunnel")->AddComponent<Highlight>();
    SpriteRenderer* gone = MakeRenderer("Gone", 1);
    SpriteRenderer* kept = MakeRenderer("Kept", 2);
    highlight->targetRenderers = {gone, kept};
    highlight->Init();
    // Added to the list after Init, so no order is remembered for it and SetHighlight has to pass
    // it over.
    SpriteRenderer* late = MakeRenderer("Late", 7);
    highlight->targetRenderers.push_back(late);
    // Destruction takes effect with the frame run below. The dead entry stays first in the list,
    // so the lift of "Kept" to 1402 shows that the loop goes on past it.
    platform::Destroy(&gone->gameObject());
    runner.RunFrame();

    highlight->SetHighlight(true);
    EXPECT_EQ(kept->sortingOrder, 1402);
    EXPECT_EQ(late->sortingOrder, 7);
    EXPECT_EQ(late->gameObject().layer, 0);
}

TEST_F(HighlightTest, SetHighlightBeforeInitChangesNothing) {
    auto* highlight = GameObject::Create("Gear")->AddComponent<Highlight>();
    SpriteRenderer* gear = MakeRenderer("GearPiece", 4);
    highlight->targetRenderers = {gear};
    highlight->SetHighlight(true);
    // With nothing remembered the order stays 4 instead of becoming 1404.
    EXPECT_EQ(gear->sortingOrder, 4);
}

TEST_F(HighlightTest, DummyPictureIsLiftedTo1400AndLoweredTo400InsideTheMask) {
    GameObject* bomb = GameObject::Create("RhombusBomb");
    GameObject* picture = GameObject::Create("Dummy", bomb);
    // Starts at half size so that the first frame's reset of the scale to one can be seen.
    picture->transform().localScale = {0.5f, 0.5f, 1.f};
    auto* dummy = picture->AddComponent<DummyObject>();
    auto* renderer = picture->AddComponent<SpriteRenderer>();
    dummy->dummyRenderer = renderer;
    runner.RunFrame();
    EXPECT_EQ(picture->transform().localScale, platform::Vector3::One());

    // The block reaches it through the board's interface.
    IBlockDummy* seen = bomb->GetComponentInChildren<IBlockDummy>();
    ASSERT_EQ(seen, dummy);
    seen->SetHighlight(true);
    EXPECT_EQ(renderer->sortingOrder, 1400);
    EXPECT_EQ(renderer->maskInteraction, SpriteMaskInteraction::None);
    seen->SetHighlight(false);
    EXPECT_EQ(renderer->sortingOrder, 400);
    EXPECT_EQ(renderer->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);

    seen->Clear();
    // Clear only marks the picture's object, which is why the pointer can still be read here,
    // before another frame runs.
    EXPECT_TRUE(picture->IsMarkedForDestroy());
}

TEST_F(HighlightTest, DummyWithoutARendererIgnoresHighlights) {
    auto* dummy = GameObject::Create("Dummy")->AddComponent<DummyObject>();
    dummy->SetHighlight(true);
    dummy->SetHighlight(false);
    // The fixture sets the error count to 0 before the test, so this shows that the missing
    // renderer is passed over without a report.
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace ingame_testing
