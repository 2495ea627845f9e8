/*
 * Spawns effects by name and starts them with their data.
 */
#include "combat/effects/EffectPool.h"

#include "core/Constants.h"

IEffect* EffectPool::Play(const std::string& name, const EffectData& data, SourceEffectType source) {
    EffectPool* pool = name.empty() ? nullptr : Instance();
    IEffect* effect = pool ? pool->Spawn(name) : nullptr;
    if (!effect) return nullptr;
    // Set before Init, so that listeners of the victim's check can already read it.
    effect->sourceEffectType = source;
    effect->SetData(data);
    effect->Init();
    // A refused DynamicEffect has disposed itself inside Init.
    return effect->IsLive() ? effect : nullptr;
}

void EffectPool::Flash(const std::string& name, engine::Vec3 position) {
    Play(name, {nullptr, nullptr, ConfigConstants::DefaultEffectDuration, position});
}
