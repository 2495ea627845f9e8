/*
 * Works out which particles are in the air from the recorded runs of emission alone, so nothing is
 * stepped from picture to picture. Begin appends a run, Stop and Clear trim the runs, and Draw
 * turns each into a window of births that ForEachBirth lists for the painter. While the style
 * stays as it is, a particle gets the same index and seed in each picture, which keeps its look
 * steady. World-space systems also use a path, which PathRecorder extends in the Presentation
 * phase and MatrixAt reads.
 */
#include "engine/graphics/ParticleSystem.h"

#include <limits>
#include <set>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticlePainter.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

constexpr float farthestParticle = 15;  // from its emitter, in the emitter's units; for culling

// Calls born(index, seconds into the run) for each particle born from `from` to `to`. No two share an index.
template <class Born>
void ForEachBirth(const ParticleSystem& system, double from, double to, Born born) {
    const ParticleStyle& style = system.style;
    if (style.rate > 0) {
        // At a rate of 10, the window from 0.25 to 0.5 gives indices 3, 4 and 5, born at 0.3, 0.4
        // and 0.5.
        for (auto index = static_cast<std::uint32_t>(std::ceil(from * style.rate)); index <= to * style.rate; ++index) {
            born(index, index / static_cast<double>(style.rate));
        }
    }

    constexpr std::uint32_t firstBurstIndex = 1u << 30;
    std::uint32_t perCycle = 0;
    for (const ParticleBurst& burst : style.bursts) perCycle += burst.count;
    const bool cycles = system.loop && system.duration > 0;
    const auto cycleAt = [&](double time) { return cycles ? static_cast<std::uint32_t>(time / system.duration) : 0; };
    for (std::uint32_t cycle = cycleAt(from); cycle <= cycleAt(to); ++cycle) {
        // Each cycle owns a block of perCycle indices: with bursts of 5 and 3, cycle 2 starts 16
        // past firstBurstIndex.
        std::uint32_t index = firstBurstIndex + cycle * perCycle;
        for (const ParticleBurst& burst : style.bursts) {
            const double time = static_cast<double>(cycle) * system.duration + burst.time;
            for (int i = 0; i < burst.count; ++i, ++index) {
                // The index advances outside the window too, so a particle's number does not
                // depend on when the picture is made.
                if (time >= from && time <= to) born(index, time);
            }
        }
    }
}

}  // namespace

class ParticleSystem::PathRecorder {
public:
    PathRecorder() {
        OnPhase(Phase::Presentation, [this] {
            std::erase_if(systems, [](const auto& system) { return !system || !system->IsPlaying(); });
            for (const auto& system : systems) system->RecordWaypoint();
        });
    }

    std::set<Ref<ParticleSystem>> systems;
};

void ParticleSystem::RecordPaths() { Slot<PathRecorder>(); }

void ParticleSystem::Play() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) {
        if (system->IsActiveAndEnabled()) {
            system->Begin();
        } else {
            system->playPending = true;
        }
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>(Search::All)) {
        system->playPending = false;
        const double now = system->Now();
        std::erase_if(system->runs, [now](const Run& run) { return run.start > now; });
        // A run that ended earlier keeps its end; moving it up to now would add births.
        for (Run& run : system->runs) run.end = std::min(run.end, now);
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>(Search::All)) {
        const double now = system->Now();
        // Ended runs can go whole, but one still emitting must stay, so Draw skips its births up
        // to clearedAt instead.
        std::erase_if(system->runs, [now](const Run& run) { return run.end <= now; });
        for (Run& run : system->runs) run.clearedAt = now;
    }
}

bool ParticleSystem::IsPlaying() const {
    return playPending || (!runs.empty() && Now() < runs.back().end + style.lifetime.high);
}

void ParticleSystem::OnEnable() {
    const bool pending = std::exchange(playPending, false);
    if (playOnEnable) {
        Play();
    } else if (pending) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    runs.clear();
    path.clear();
}

double ParticleSystem::Now() const { return overlay ? GetClock().UnscaledTime() : GetClock().Time(); }

void ParticleSystem::Begin() {
    const double now = Now();
    if (!runs.empty() && runs.back().end > now) {
        if (loop) return;
        runs.back().end = now;
    }
    // Drops runs that never got to emit, so playing twice at the same instant replaces the first
    // run rather than doubling it.
    std::erase_if(runs, [&](const Run& run) { return run.start >= now || run.end + style.lifetime.high < now; });
    const double start = now + startDelay;
    const double end = loop ? std::numeric_limits<double>::infinity() : start + duration;
    runs.push_back({.start = start, .end = end, .seed = static_cast<std::uint32_t>(Id() << 12) + runCount++});
    if (auto* recorder = style.worldSpace ? FindSlot<PathRecorder>() : nullptr) recorder->systems.insert(this);
}

void ParticleSystem::RecordWaypoint() {
    const double now = Now();
    // Times must strictly increase, for the search and the division in MatrixAt.
    std::erase_if(path, [&](const Waypoint& old) { return old.time >= now || old.time < now - style.lifetime.high; });
    path.push_back({now, transform.Matrix()});
}

Mat4 ParticleSystem::MatrixAt(double time) const {
    // Takes the first waypoint at or after the time, and the present transform if there is none.
    // Only the position is blended: between waypoints at 1.0 and 1.1, a birth at 1.025 lies a
    // quarter of the way along.
    const auto after = std::ranges::lower_bound(path, time, {}, &Waypoint::time);
    if (after == path.end()) return transform.Matrix();
    Mat4 matrix = after->matrix;
    if (after != path.begin()) {
        const Waypoint& before = *std::prev(after);
        const auto blend = static_cast<float>((time - before.time) / (after->time - before.time));
        matrix[3] = glm::mix(before.matrix[3], matrix[3], blend);
    }
    return matrix;
}

void ParticleSystem::Draw(DrawList& list) {
    if (runs.empty() || !IsPlaying()) return;
    const View view = overlay ? OverlayView() : list.view;
    if (!overlay && !view.Sees(transform.Position(), (farthestParticle + style.radius) * transform.Scale().x)) return;
    if (!mesh && style.mesh.build) mesh = SharedMesh(style.mesh);

    const ParticlePainter painter{style, mesh.get(), view, overlay ? list.overlay : list.particles};
    const double now = Now();
    for (const Run& run : runs) {
        // For a run from 2 to 3 and a longest lifetime of 0.5, a picture at 3.2 asks for births
        // from 0.7 to 1. A run still waiting out its delay gets a negative `to` and is skipped.
        const double from = std::max(now - style.lifetime.high, run.start) - run.start;
        const double to = std::min(now, run.end) - run.start;
        if (to < from) continue;
        ForEachBirth(*this, from, to, [&](std::uint32_t index, double sinceStart) {
            const double birth = run.start + sinceStart;
            if (birth > run.clearedAt) painter.Paint(run.seed, index, static_cast<float>(now - birth), MatrixAt(birth));
        });
    }
}

}  // namespace engine
