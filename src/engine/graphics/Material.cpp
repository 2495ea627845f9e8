/*
 * Looks up a shader by its name in a short fixed table.
 */
#include "engine/graphics/Material.h"

#include <stdexcept>
#include <utility>

namespace engine {

Shader FindShader(std::string_view name) {
    static constexpr std::pair<std::string_view, Shader> shaders[] = {
        {"Diffuse", Shader::Diffuse}, {"Transparent/Diffuse", Shader::Transparent},
        {"Unlit", Shader::Unlit},     {"Additive", Shader::Additive},
        {"Water", Shader::Water},     {"Storm", Shader::Storm},
    };
    for (const auto& [shaderName, shader] : shaders) {
        if (shaderName == name) return shader;
    }
    // The match is exact, case included, and an unknown name fails here instead of falling back to
    // Diffuse.
    throw std::invalid_argument("No shader is named " + std::string(name));
}

}  // namespace engine
