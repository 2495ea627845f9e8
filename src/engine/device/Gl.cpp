/*
 * Wraps OpenGL programs, textures and triangle buffers in objects that free them. A program is
 * built from two sources in its constructor, which either leaves it linked or throws, and its
 * uniforms are then set by name through a cache of locations. Geometry fixes its vertex layout
 * once, takes its data through Upload, and draws all or part of it while counting the cost.
 * Binding changes the context's state, so the order of calls matters throughout.
 */
#include "engine/device/Gl.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

// Compiles a shader into the program, and returns the compiler's complaint if it has one.
std::string Attach(GLuint program, GLenum kind, std::string_view source) {
    // No length is passed to glShaderSource, so it reads up to the terminating zero. The joined
    // string provides that, which a string_view need not.
    const std::string text = std::string(preamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    std::string complaints = Attach(program, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // A constructor that throws gets no destructor call, so the program has to be deleted by hand.
    // The log was read before this, while the program still existed.
    glDeleteProgram(program);
    throw std::runtime_error("A shader does not compile: " + complaints + log.data());
}

GlProgram::~GlProgram() { glDeleteProgram(program); }

void GlProgram::Use() const { glUseProgram(program); }

void GlProgram::BindBlock(const char* block, GLuint binding) const {
    const GLuint index = glGetUniformBlockIndex(program, block);
    // A block that the shaders do not use may have no index, and is then skipped.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

void GlProgram::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }

void GlProgram::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }

void GlProgram::Set(std::string_view uniform, Vec2 value) { glUniform2f(Location(uniform), value.x, value.y); }

void GlProgram::Set(std::string_view uniform, const Vec4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

// The span must not be empty, since its first element is read for the address. The matrices are
// sent column by column, untransposed.
void GlProgram::Set(std::string_view uniform, std::span<const Mat4> values) {
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

GLint GlProgram::Location(std::string_view uniform) {
    // The lookup takes the string_view as it is, so a string is built only the first time. A
    // missing uniform is remembered as -1, which the glUniform calls ignore.
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string name(uniform);
    return locations[name] = glGetUniformLocation(program, name.c_str());
}

GlTexture::GlTexture(int width, int height, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, name);
    // A row length left over from another upload would skew this image. With null for the pixels,
    // the texture gets storage but no defined contents.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Texture& image) : GlTexture(image.Width(), image.Height(), image.Pixels().data()) {}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // Unit 0 is made active again, so that later calls that bind or change a texture without
    // choosing a unit act there, as the constructor does.
    glActiveTexture(GL_TEXTURE0);
}

GlGeometry::GlGeometry(std::size_t vertexSize, std::initializer_list<GlAttribute> attributes) : vertexSize(vertexSize) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array remembers this binding, so Upload and Draw get the index buffer back just
    // by binding the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    GLuint location = 0;
    for (const GlAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalised: a byte of 255 reaches the shader as 1.0, and 51
        // as 0.2.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

void GlGeometry::Upload(std::span<const std::byte> vertexData, std::span<const std::uint32_t> indexData, GLenum usage) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexData), vertexData.data(), usage);
    indexed = !indexData.empty();
    if (indexed) glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexData.size_bytes(), indexData.data(), usage);
    // Without indices the corners follow from the size: 72 bytes of 24-byte vertices make 3
    // corners, one triangle.
    corners = static_cast<GLsizei>(indexed ? indexData.size() : vertexData.size() / vertexSize);
}

void GlGeometry::Draw(DrawStats& stats, int first, int count) const {
    // Geometry that was never given data has no corners, so it ends here and is not counted as a
    // draw call.
    if (count == 0) return;
    glBindVertexArray(layout);
    if (indexed) {
        // With indices, the start is given in bytes: first = 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    stats.Count(count);
}

}  // namespace engine
