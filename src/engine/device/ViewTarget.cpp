/*
 * Draws the 3D view into an offscreen picture, smooths its edges and stretches it over the window.
 * Begin picks the sample count, remakes the buffers when that or the size changes, and binds the
 * framebuffer to draw into. End brings the picture into a single-sampled texture, by a multisample
 * resolve or by a shader pass, and blits that to framebuffer 0. End reads the buffers that Begin
 * made, so a Begin has to come first.
 */
#include "engine/device/ViewTarget.h"

#include <stdexcept>

#include "engine/device/ShaderFiles.h"

namespace engine {
namespace {

constexpr int highestQuality = 2;
constexpr int leisurelyFrameRate = 40;

bool RendersOnCpu() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// With 0 samples this gives plain single-sampled storage, so depth takes the same path in both
// modes.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void AttachTexture(const GlTexture& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace

ViewTarget::Buffers::Buffers(glm::ivec2 size, int samples)
    : size(size), samples(samples), raw(size.x, size.y), smooth(size.x, size.y) {
    glBindFramebuffer(GL_FRAMEBUFFER, smoothed);
    AttachTexture(smooth);
    // Bound last, because the attachments below and the completeness check act on whichever
    // framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    AttachStorage(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (samples > 0) {
        AttachStorage(multisampled, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        AttachTexture(raw);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot make a 3D view of this size");
    }
}

ViewTarget::ViewTarget() : smoothing(LoadProgram("screen.vert", "smooth.frag")), isSoftware(RendersOnCpu()) {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
}

void ViewTarget::Begin(glm::ivec2 size, int qualityLevel, int frameRate) {
    const int samples = SamplesFor(qualityLevel, frameRate);
    if (!buffers || buffers->size != size || buffers->samples != samples) buffers.emplace(size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers->drawn);
    glViewport(0, 0, size.x, size.y);
}

void ViewTarget::End(glm::ivec2 windowSize, DrawStats& stats) {
    if (buffers->samples > 0) {
        // OpenGL ES resolves multisampled pixels only between rectangles of equal size, so the
        // stretching waits for the second blit.
        Blit(buffers->drawn, buffers->size, buffers->smoothed, buffers->size);
    } else {
        constexpr int corners = 3;
        glBindFramebuffer(GL_FRAMEBUFFER, buffers->smoothed);
        smoothing.Use();
        // One pixel in texture coordinates: 1/640 by 1/360 for a view of 640 by 360.
        smoothing.Set("texel", 1.0f / Vec2(buffers->size));
        buffers->raw.Bind(0);
        glBindVertexArray(noVertices);
        glDrawArrays(GL_TRIANGLES, 0, corners);
        stats.Count(corners);
    }
    Blit(buffers->smoothed, buffers->size, 0, windowSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
}

// Any graphics card multisamples for next to nothing. On the CPU it adds a fifth to a frame, for which the lowest
// quality has time only at a leisurely frame rate.
int ViewTarget::SamplesFor(int qualityLevel, int frameRate) const {
    // A frame rate of 0 or less counts as hurried. In software at quality 0, a rate of 40 still
    // gets up to 4 samples, and 60 gets none.
    const bool hurried = frameRate <= 0 || frameRate > leisurelyFrameRate;
    if (isSoftware && qualityLevel == 0 && hurried) return 0;
    return std::min(qualityLevel < highestQuality ? 4 : 8, mostSamples);
}

}  // namespace engine
