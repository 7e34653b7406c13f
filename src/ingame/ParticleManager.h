#pragma once
// The particle effects the board asks for: the pop particle of a block by kind, colour and hit
// points, the hint arrow beside a block, the star flying to the score bar, and the two time bombs
// going off. Particles are named templates; the pop particles of plain blocks are pooled.
#include <optional>
#include <string>
#include <vector>

#include "board/BoardPresentation.h"
#include "common/Enums.h"
#include "common/Singleton.h"

// One colour of a pop-particle row: a template per hit-point level (index 0 = 0 hit points).
struct ParticleColorMatrix {
    EColor color = EColor::RED;
    std::vector<std::string> particleObj;
};

// The pop particles of one block kind.
struct ParticlePrefab {
    std::string name;
    EID id = EID::NONE;
    std::vector<ParticleColorMatrix> particleColors;
};

class ParticleManager : public Singleton<ParticleManager>, public IBoardEffects, public IBoardParticles {
public:
    // Scene values.
    platform::Ref<platform::GameObject> particleTransform;  // parent of the table particles
    std::optional<std::vector<ParticlePrefab>> particles;   // without a table nothing pops
    std::string hintParticle;
    std::string scoreStarParticle;
    std::string activeTimeBombIce;
    std::string activeTimeBombLava;

    // Plain blocks take a pooled "Particle_Jewel<colour>" and ignore the hit points; other kinds
    // make the first table entry of their kind and colour at index hp.
    void ShowParticle(EID id, EColor color, int hp, platform::Vector3 position) override;
    // The hint arrow: 0.4 beside the block toward the direction, turned to point that way. Any
    // other direction leaves it where it was made, unturned.
    platform::GameObject* CreateParticles(platform::Transform& block, EDirection direction) override;
    void DestroyParticle(platform::GameObject* particle) override;
    platform::GameObject* CreateStarPartice(platform::Vector3 position);
    void CreateActiveTimeIcePartice(platform::Vector3 position) override;
    void CreateActiveTimeLavaPartice(platform::Vector3 position) override;

    // The pooled pop template of a plain block of that colour.
    static std::string JewelTemplate(EColor color);
};

// Removes its particle object Timer seconds after it starts.
class ParticleUnit : public platform::Component {
public:
    float Timer = 0.5f;

    void Start() override;
};
