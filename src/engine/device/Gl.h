#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/graphics/Texture.h"

namespace engine {

// What a picture cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void operator+=(DrawStats more) {
        drawCalls += more.drawCalls;
        triangles += more.triangles;
    }
    void Count(std::size_t corners) {
        ++drawCalls;
        triangles += static_cast<int>(corners / 3);
    }
};

// Owns one OpenGL object. Like everything here, it needs the context to be current all its life.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &name); }
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

// A linked pair of shaders. The sources come without a version line: GLSL ES 3.00 and high precision are put first.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(GlProgram&& other) noexcept
        : program(std::exchange(other.program, 0)), locations(std::move(other.locations)) {}
    ~GlProgram();

    void Use() const;
    void BindBlock(const char* block, GLuint binding) const;

    // These need the program in use. A uniform that the shaders do not have is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, std::span<const Mat4> values);

private:
    GLint Location(std::string_view uniform);

    GLuint program = 0;
    std::map<std::string, GLint, std::less<>> locations;
};

// An RGBA texture, filtered linearly and clamped at its edges. Its v runs from the image's top row down.
class GlTexture {
public:
    GlTexture(int width, int height, const void* rgba = nullptr);
    explicit GlTexture(const Texture& image);

    void Bind(int unit) const;
    GLuint Name() const { return name; }

private:
    GlName<glGenTextures, glDeleteTextures> name;
};

struct GlAttribute {
    int components;
    GLenum type;  // GL_FLOAT, or GL_UNSIGNED_BYTE for fractions of 255
    std::size_t offset;
};

// Triangles in buffers, with or without indices. The attributes take the locations 0, 1, 2...
class GlGeometry {
public:
    GlGeometry(std::size_t vertexSize, std::initializer_list<GlAttribute> attributes);

    void Upload(std::span<const std::byte> vertexData, std::span<const std::uint32_t> indexData, GLenum usage);
    void Draw(DrawStats& stats) const { Draw(stats, 0, corners); }
    // Only `count` corners, from `first` on.
    void Draw(DrawStats& stats, int first, int count) const;

private:
    GlName<glGenVertexArrays, glDeleteVertexArrays> layout;
    GlBuffer vertices;
    GlBuffer indices;
    std::size_t vertexSize;
    GLsizei corners = 0;
    bool indexed = false;
};

}  // namespace engine
