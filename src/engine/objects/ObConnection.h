#pragma once
// A rope link: one obstacle block of a rope that runs from cell to cell. Hits wear a link down one
// hit point at a time; the next hit on any link at its last hit point bursts the whole rope, one
// link every 0.09 s along the rope in both directions from the hit link. Each bursting link leaves
// the board and counts for the CONNECTION mission; the turn engine does not wait for the burst.
#include <array>

#include "board/ConnectionLink.h"
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

class ObConnection : public ObstacleBlock, public IConnectionLink {
public:
    static constexpr const char* kTemplate = "ObConnection";
    static constexpr float kChainBombDelay = 0.09f;  // between one link's burst and its neighbours'
    static constexpr int kDamagePieces = 4;

    // One piece of the link's picture that shows wear once the hit points fall to its number.
    struct ConnectionHpSetting {
        platform::Ref<platform::SpriteRenderer> renderer;
        platform::Sprite hpSprite;
    };

    // Scene values of the template.
    platform::Ref<platform::SpriteRenderer> connectionRenderer;           // the link's main picture
    std::array<ConnectionHpSetting, kDamagePieces> connectionHpSettings;  // wear pieces 1 to 4
    // The rope pieces from the cell's middle toward each side.
    platform::Ref<platform::GameObject> leftRope;
    platform::Ref<platform::GameObject> rightRope;
    platform::Ref<platform::GameObject> upRope;
    platform::Ref<platform::GameObject> downRope;
    const platform::AudioClip* destroySound = nullptr;  // a hit above the last hit point
    int DestroySoundCount = 0;                          // no rule reads it

    // The main picture becomes the block's renderer; the burst mark is cleared.
    void Init() override;
    void Setting(EColor colorValue, EID idValue, int hpValue, int etcValue) override;
    // At the last hit point a hit bursts the rope, even on a cell damaged earlier in the pop phase
    // or outside the screen in play; above it the hit wears the link as any obstacle's.
    void SidePop(EColor colorValue, EDirection direction) override;
    void BombPop() override;
    void SetHighlight(bool on) override;

    void SettingConnection(GameTile* tile, const ConnectionOnMatrix& connectionOnMatrix) override;
    const ConnectionOnMatrix& ConnectionProperty() const override { return connectionOnMatrix; }
    ObConnection* PreConnection() const override { return preConnection.Get(); }
    ObConnection* NextConnection() const override { return nextConnection.Get(); }
    void SetPreConnection(IConnectionLink* link) override;
    void SetNextConnection(IConnectionLink* link) override;
    void WrapUpConnection() override;

    // Shows the wear pieces from the current hit points up to 4.
    void SetSprite();
    // Starts this link's burst once; it passes on toward the next and/or the previous link.
    void StartChainBomb(bool isNextDirection, bool isPreDirection);
    void SetAnim() {}

    bool IsChainBomb() const { return isChainBomb; }
    void SetIsChainBomb(bool value) { isChainBomb = value; }
    EDirection NextDirection() const { return nextDirection; }
    EDirection PreDirection() const { return preDirection; }
    // The rope piece toward a straight side; null for any other.
    platform::GameObject* RopeToward(EDirection side) const;

    // Local positions of the wear pieces 1 to 4.
    static constexpr std::array<platform::Vector3, kDamagePieces> kDamagePiecePositions = {
        platform::Vector3{-0.1f, 0.1f, 0.f}, platform::Vector3{0.1f, -0.1f, 0.f}, platform::Vector3{0.1f, 0.1f, 0.f},
        platform::Vector3{-0.1f, -0.1f, 0.f}};

private:
    platform::Routine ChainBomb(bool isNextDirection, bool isPreDirection);
    void PlayDestroySound() const;

    bool isChainBomb = false;
    ConnectionOnMatrix connectionOnMatrix;
    platform::Ref<ObConnection> nextConnection;
    platform::Ref<ObConnection> preConnection;
    EDirection nextDirection = EDirection::NONE;
    EDirection preDirection = EDirection::NONE;
};
