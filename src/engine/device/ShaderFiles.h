#pragma once

#include <string_view>

#include "engine/device/Gl.h"

namespace engine {

// The binding point of the Scene block of assets/shaders/scene.glsl.
inline constexpr GLuint sceneBlockBinding = 0;

// Links two files of assets/shaders, each preceded by the defines and by scene.glsl.
GlProgram LoadProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

}  // namespace engine
