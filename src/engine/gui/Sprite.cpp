/*
 * Makes a sprite from a path, a rounded box or a code-made texture, with an id hashed from that
 * source. Exists and NativeSize go through Resolved first, so a sprite added under a path answers
 * in place of that path's asset file. The size of a file is read from its opening tag or header
 * bytes, without decoding the picture.
 */
#include "engine/gui/Sprite.h"

#include <charconv>

#include "engine/runtime/Resources.h"

namespace engine {
namespace {

// A missing bottom fill counts as the main fill, so a box without one and a box that spells out
// the same colour share an id. 7 measures and 6 colours of 4 make 31 numbers, hashed as raw bytes.
std::uint64_t HashOf(const RoundedBox& box) {
    std::vector<float> numbers{box.radius, box.border, box.lip, box.gloss, box.shadowDrop, box.shadowBlur, box.feather};
    for (const Color& color : {box.fill, box.fillBottom.value_or(box.fill), box.borderColor, box.lipColor,
                               box.glossColor, box.shadowColor}) {
        numbers.insert(numbers.end(), {color.r, color.g, color.b, color.a});
    }
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(numbers.data()), std::span(numbers).size_bytes()});
}

// The numbers of an attribute of the document's root element.
std::vector<float> SvgNumbers(std::string_view document, std::string_view attribute) {
    // Without a root tag, min turns npos into the document's length, since substr would throw on
    // npos; the root is then empty.
    std::string_view root = document.substr(std::min(document.find("<svg"), document.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + std::string(attribute) + "=\"";
    const size_t start = root.find(opening);
    if (start == std::string_view::npos) return {};

    std::vector<float> numbers;
    const char* end = root.data() + root.size();
    // from_chars stops at a separator and the ++ steps over it, so "0 0 24 32" gives four numbers.
    // In "24px" the p is skipped and the x ends the loop, leaving 24.
    for (const char* next = root.data() + start + opening.size(); next < end; ++next) {
        float number = 0;
        const auto result = std::from_chars(next, end, number);
        if (result.ec != std::errc()) break;
        numbers.push_back(number);
        next = result.ptr;
    }
    return numbers;
}

Vec2 SvgSize(std::string_view document) {
    const std::vector<float> width = SvgNumbers(document, "width");
    const std::vector<float> height = SvgNumbers(document, "height");
    if (!width.empty() && !height.empty()) return {width.front(), height.front()};
    const std::vector<float> viewBox = SvgNumbers(document, "viewBox");
    return viewBox.size() == 4 ? Vec2{viewBox[2], viewBox[3]} : Vec2{};
}

// A PNG holds its width at byte 16 and its height at byte 20, high byte first: 0, 0, 1, 44 is 300.
// Fewer than 24 bytes, as when there is no file, give zero.
Vec2 PngSize(std::string_view bytes) {
    constexpr size_t widthOffset = 16;
    constexpr size_t fieldSize = 4;
    if (bytes.size() < widthOffset + 2 * fieldSize) return {};
    const auto field = [bytes](size_t offset) {
        std::uint32_t value = 0;
        for (const unsigned char byte : bytes.substr(offset, fieldSize)) value = value << 8 | byte;
        return value;
    };
    return Vec2(field(widthOffset), field(widthOffset + fieldSize));
}

}  // namespace

Sprite::Sprite(std::string path) {
    if (path.empty()) return;
    // Hashed before the path is moved away; the prefix keeps a path apart from a texture of the
    // same name.
    id = std::hash<std::string>()("path " + path);
    source = std::make_shared<const Source>(std::move(path));
}

Sprite::Sprite(const RoundedBox& box) : source(std::make_shared<const Source>(box)), id(HashOf(box)) {}

Sprite::Sprite(TextureSource texture) : id(std::hash<std::string>()("texture " + texture.name)) {
    source = std::make_shared<const Source>(std::move(texture));
}

// Looks up one step only: what was added is not resolved again, even if it names a path itself.
Sprite Sprite::Resolved() const {
    const std::shared_ptr<Sprite> added = As<std::string>() ? GetResources().Load<Sprite>(*As<std::string>()) : nullptr;
    return added ? *added : *this;
}

std::string Sprite::File() const {
    if (!As<std::string>()) return {};
    for (const char* extension : {".svg", ".png"}) {
        std::string file = *As<std::string>() + extension;
        if (GetResources().HasFile(file)) return file;
    }
    return {};
}

bool Sprite::Exists() const {
    const Sprite resolved = Resolved();
    return resolved && (!resolved.As<std::string>() || !resolved.File().empty());
}

Vec2 Sprite::NativeSize() const {
    const Sprite resolved = Resolved();
    if (const auto* painted = resolved.As<TextureSource>()) {
        if (painted->size != Vec2(0)) return painted->size;
        // With no size given, the texture has to be painted just to be measured.
        const Texture texture = painted->paint();
        return Vec2(texture.Width(), texture.Height());
    }
    const std::string file = resolved.File();
    const std::string bytes = file.empty() ? "" : GetResources().ReadFile(file).value_or("");
    return file.ends_with(".svg") ? SvgSize(bytes) : PngSize(bytes);
}

void AddSprite(Resources& resources, std::string path, Sprite sprite) {
    resources.Add<Sprite>(std::move(path), [sprite = std::move(sprite)] { return std::make_shared<Sprite>(sprite); });
}

}  // namespace engine
