/*
 * Builds a program from shader files, putting the defines and the shared scene code in front of
 * both, and ties its Scene block to the common binding; an unreadable file throws.
 */
#include "engine/device/ShaderFiles.h"

#include <stdexcept>

#include "engine/runtime/Resources.h"

namespace engine {
namespace {

std::string ReadShader(std::string_view file) {
    const std::string path = std::string("shaders/").append(file);
    const std::optional<std::string> text = GetResources().ReadFile(path);
    if (!text) throw std::runtime_error("cannot read " + GetResources().FilePath(path).string());
    return *text;
}

}  // namespace

GlProgram LoadProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    // The defines come first so that the shared code can use them too. The #line makes compiler
    // messages count from the top of the shader's own file.
    const std::string common = std::string(defines) + ReadShader("scene.glsl") + "#line 1\n";
    GlProgram program(common + ReadShader(vertexFile), common + ReadShader(fragmentFile));
    program.BindBlock("Scene", sceneBlockBinding);
    return program;
}

}  // namespace engine
