/*
 * Points blockRenderer at each obstacle's own scene renderer and sets the sorting of the cloud and
 * the gift box in the spotlight. The gift box also switches its tag on in Init and off when it
 * joins a special block's creation.
 */
#include "engine/obstacles/DrawnObstacles.h"

void Cloud::Init() {
    ObstacleBlock::Init();
    if (cloudRender) blockRenderer = cloudRender;
}

void Cloud::SetHighlight(bool on) {
    ObstacleBlock::SetHighlight(on);
    Spotlight(cloudRender.Get(), on, 1600, 600);
}

// Its animation moves it between sorting layers; the board needs nothing of that.
DuckPond::DuckPond() { RegisterAnimationEvent("DuckSortingLayer", [] {}); }

void DuckPond::Init() {
    // Set first: the base keeps a renderer it already knows.
    if (mainRenderer) blockRenderer = mainRenderer;
    ObstacleBlock::Init();
}

void GiftBox::Init() {
    ObstacleBlock::Init();
    if (giftRenderer) blockRenderer = giftRenderer;
    if (platform::SpriteRenderer* tag = giftTagRenderer.Get()) tag->gameObject().SetActive(true);
}

void GiftBox::ItemCreatePop(GameBlock* master) {
    ObstacleBlock::ItemCreatePop(master);
    if (platform::SpriteRenderer* tag = giftTagRenderer.Get()) tag->gameObject().SetActive(false);
}

void GiftBox::SetHighlight(bool on) {
    // Both orders follow the depth: a depth value of 300 would give box 300 and tag 301 on the
    // board, 1300 and 1301 when lifted.
    const int depth = static_cast<int>(property.depth);
    Spotlight(giftRenderer.Get(), on, depth + 1000, depth);
    Spotlight(giftTagRenderer.Get(), on, depth + 1001, depth + 1);
}

bool GiftBox::IsTagShown() const {
    const platform::SpriteRenderer* tag = giftTagRenderer.Get();
    return tag && tag->gameObject().activeSelf();
}
