#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Particles.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// Emits particles from its object. Nothing is simulated: it only remembers when it was played and stopped, and a
// picture works out where each particle must be by then. Play, Stop and Clear reach the systems on its children too.
class ParticleSystem final : public Renderer {
public:
    ParticleStyle style;
    float duration = 1;    // seconds of emission, or of one cycle
    float startDelay = 0;  // read when it is played
    bool loop = false;
    bool playOnEnable = false;  // with its children
    // For a system on a screen canvas: drawn over the GUI, in the canvas's units and on unscaled time.
    bool overlay = false;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

    // Starts afresh, except that a looping system that is emitting just goes on. On an inactive object it starts
    // when the object is activated. Deactivating stops and clears it.
    void Play();
    // Emits no more; the particles in the air live out their time.
    void Stop();
    // Removes the particles in the air.
    void Clear();
    // Emitting, about to, or with particles that may still be alive.
    bool IsPlaying() const;

    // From now on the App records where world-space emitters have been, which their trails need. A window asks for it.
    static void RecordPaths();

private:
    class PathRecorder;

    // One stretch of emission, in the App's time.
    struct Run {
        double start;
        double end;
        double clearedAt = -1;
        std::uint32_t seed;
    };
    struct Waypoint {
        double time;
        Mat4 matrix;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    double Now() const;
    void Begin();
    void RecordWaypoint();
    Mat4 MatrixAt(double time) const;

    std::vector<Run> runs;
    std::vector<Waypoint> path;
    std::shared_ptr<const Mesh> mesh;
    std::uint32_t runCount = 0;
    bool playPending = false;
};

}  // namespace engine
