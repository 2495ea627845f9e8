#pragma once

#include <optional>

#include "engine/device/Gl.h"

namespace engine {

// The picture of the 3D view, which may be smaller than the window. Its edges are smoothed by multisampling where
// that is affordable, and by a filter elsewhere.
class ViewTarget {
public:
    ViewTarget();

    // Makes it the framebuffer and the viewport. The frame rate says how much time there is for smoothing.
    void Begin(glm::ivec2 size, int qualityLevel, int frameRate);
    // Stretches the picture over the window, which becomes the framebuffer and the viewport.
    void End(glm::ivec2 windowSize, DrawStats& stats);

private:
    struct Buffers {
        Buffers(glm::ivec2 size, int samples);

        glm::ivec2 size;
        int samples;
        GlTexture raw;  // what is drawn into without multisampling
        GlRenderbuffer multisampled;
        GlRenderbuffer depth;
        GlFramebuffer drawn;
        GlTexture smooth;
        GlFramebuffer smoothed;
    };

    int SamplesFor(int qualityLevel, int frameRate) const;

    GlProgram smoothing;
    GlName<glGenVertexArrays, glDeleteVertexArrays> noVertices;
    bool isSoftware;
    GLint mostSamples = 0;
    std::optional<Buffers> buffers;
};

}  // namespace engine
