/*
 * Plays particle effects by kind, making them on first use. ShowParticle asks GetBaseParticle for
 * one made earlier and otherwise has Create look up the record, instantiate its template and keep
 * the result in baseParticles.
 */
#include "ui/effects/UIParticleManager.h"

#include "core/Log.h"
#include "core/Search.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Resources.h"

void UIParticleManager::ShowParticle(ParticleType particleType) {
    BaseParticle* particle = GetBaseParticle(particleType);
    if (!particle) particle = Create(particleType);
    if (particle) particle->object.Require<engine::ParticleSystem>().Play();
}

BaseParticle* UIParticleManager::GetBaseParticle(ParticleType particleType) const {
    for (BaseParticle* particle : baseParticles) {
        // Compares the type set on the template, which must equal its record's: otherwise the
        // effect is not found here and is made again at each show.
        if (particle && particle->type == particleType) return particle;
    }
    return nullptr;
}

const BaseParticleData* UIParticleManager::GetBaseParticleData(ParticleType particleType) const {
    return FindBy(baseParticleDatas, &BaseParticleData::type, particleType);
}

BaseParticle* UIParticleManager::Create(ParticleType particleType) {
    const BaseParticleData* data = GetBaseParticleData(particleType);
    if (!data) Log::Error("[Effect] No interface particle of the kind ", particleType);
    engine::Object* effect = data ? engine::Instantiate(path + "/" + data->name, &object) : nullptr;
    return effect ? baseParticles.emplace_back(effect->Require<BaseParticle>()).Get() : nullptr;
}
