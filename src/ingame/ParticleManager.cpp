/*
 * Turns requests from the board into particle objects at a given place. Plain blocks draw from the
 * object pool, other blocks are looked up in a table by kind, colour and hit points, and the
 * single effects are made from named templates. ParticleUnit removes the object it sits on after a
 * delay, while a hint arrow is returned to the caller, who can end it through DestroyParticle.
 */
#include "ingame/ParticleManager.h"

#include "common/DynamicObjectPool.h"
#include "platform/loop/Engine.h"
#include "platform/routines/Routine.h"

using platform::GameObject;
using platform::Vector3;

namespace {
GameObject* MakeAt(const std::string& templateName, Vector3 position, GameObject* parent = nullptr) {
    // An effect without a template name is skipped quietly.
    if (templateName.empty()) return nullptr;
    GameObject* object = platform::Instantiate(templateName, parent);
    if (object) object->transform().SetPosition(position);
    return object;
}
}  // namespace

std::string ParticleManager::JewelTemplate(EColor color) {
    // The colour's numeric value is part of the name, so renumbering EColor would ask for other
    // templates.
    return "Particle_Jewel" + std::to_string(static_cast<int>(color));
}

void ParticleManager::ShowParticle(EID id, EColor color, int hp, Vector3 position) {
    // This comes before the plain-block case, so a missing table also stops the pooled jewels,
    // although they do not read it.
    if (!particles) return;
    if (id == EID::NORMAL) {
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        if (!pool) return;
        if (GameObject* jewel = pool->GetObjectForType(JewelTemplate(color), true))
            jewel->transform().SetPosition(position);
        return;
    }
    if (hp < 0) return;
    for (const ParticlePrefab& row : *particles) {
        if (row.id != id) continue;
        for (const ParticleColorMatrix& cell : row.particleColors) {
            // A list too short for hp does not end the search: with two templates, hp 0 and 1
            // match, while hp 2 goes on to later entries of the same kind and colour.
            if (cell.color != color || static_cast<std::size_t>(hp) >= cell.particleObj.size()) continue;
            MakeAt(cell.particleObj[static_cast<std::size_t>(hp)], position, particleTransform.Get());
            // The first match ends the search even if its template name is empty and nothing was
            // made.
            return;
        }
    }
}

GameObject* ParticleManager::CreateParticles(platform::Transform& block, EDirection direction) {
    if (hintParticle.empty()) return nullptr;
    GameObject* arrow = platform::Instantiate(hintParticle);
    if (!arrow) return nullptr;
    Vector3 offset;
    float turn = 0.f;
    switch (direction) {
        case EDirection::UP:
            offset = {0.f, 0.4f};
            break;
        case EDirection::LEFT:
            offset = {-0.4f, 0.f};
            turn = 90.f;
            break;
        case EDirection::RIGHT:
            offset = {0.4f, 0.f};
            turn = -90.f;
            break;
        case EDirection::DOWN:
            offset = {0.f, -0.4f};
            turn = 180.f;
            break;
        default:
            return arrow;
    }
    arrow->transform().SetPosition(block.position() + offset);
    // Added to the template's own rotation. UP adds nothing, so the template has to point up by
    // itself.
    arrow->transform().localRotationZ += turn;
    return arrow;
}

void ParticleManager::DestroyParticle(GameObject* particle) {
    if (particle) platform::Destroy(particle);
}

GameObject* ParticleManager::CreateStarPartice(Vector3 position) { return MakeAt(scoreStarParticle, position); }

void ParticleManager::CreateActiveTimeIcePartice(Vector3 position) { MakeAt(activeTimeBombIce, position); }

void ParticleManager::CreateActiveTimeLavaPartice(Vector3 position) { MakeAt(activeTimeBombLava, position); }

void ParticleUnit::Start() {
    Invoke(
        [this] {
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            // The object is destroyed if there is no pool or the pool does not take it, so it does
            // not stay in the scene either way.
            if (pool && pool->PoolObject(&gameObject(), false)) return;
            platform::Destroy(&gameObject());
        },
        Timer);
}
