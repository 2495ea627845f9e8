#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

enum class ParticleType { Test1, Test2 };

// Marks the root of an effect's template, beside its particle system.
class BaseParticle final : public engine::Component {
public:
    ParticleType type = ParticleType::Test1;
};

struct BaseParticleData {
    ParticleType type = ParticleType::Test1;
    std::string name;  // of the template, in the manager's folder
};

// Plays the interface's particle effects by kind. Each is made once, under the manager.
class UIParticleManager final : public SceneSingleton<UIParticleManager> {
public:
    std::string path;  // the templates' folder
    std::vector<BaseParticleData> baseParticleDatas;

    // A kind that has no record or no template is logged, and plays nothing.
    void ShowParticle(ParticleType particleType);
    // Null when there is none.
    BaseParticle* GetBaseParticle(ParticleType particleType) const;
    const BaseParticleData* GetBaseParticleData(ParticleType particleType) const;

private:
    BaseParticle* Create(ParticleType particleType);

    std::vector<engine::Ref<BaseParticle>> baseParticles;
};
