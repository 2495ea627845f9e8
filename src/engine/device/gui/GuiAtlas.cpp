/*
 * Packs pictures onto texture pages and remembers where each one lies. Add pads a picture, has
 * Reserve find it a place in a row of some page, uploads it and returns its texture coordinates.
 * Regions name their page by index, so Reset drops regions and pages together, and a region copied
 * before a Reset no longer points at its picture.
 */
#include "engine/device/gui/GuiAtlas.h"

namespace engine {
namespace {

constexpr int pageSide = 2048;
constexpr int pageArea = pageSide * pageSide;
constexpr int largestSharedArea = pageArea / 8;
constexpr std::int64_t texelBudget = 8 * pageArea;
constexpr int rowHeightStep = 8;

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Texture Padded(const Texture& texture) {
    Texture padded(texture.Width() + 2, texture.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        const int row = std::clamp(y - 1, 0, texture.Height() - 1);
        for (int x = 0; x < padded.Width(); ++x)
            padded.At(x, y) = texture.At(std::clamp(x - 1, 0, texture.Width() - 1), row);
    }
    return padded;
}

}  // namespace

size_t GuiAtlas::KeyHash::operator()(const AtlasKey& key) const {
    constexpr size_t prime = 1'000'003;
    return ((key.subject * prime + key.measures.x) * prime + key.measures.y) * prime + key.measures.z;
}

GuiAtlas::GuiAtlas() { Reset(); }

void GuiAtlas::Trim() {
    std::int64_t texels = 0;
    // Counts whole pages, however full: eight shared pages are still within the budget, and a
    // ninth brings the Reset.
    for (const Page& page : pages) texels += page.size.x * page.size.y;
    if (texels > texelBudget) Reset();
}

void GuiAtlas::Reset() {
    regions.clear();
    pages.clear();
    white = Add({Texture(1, 1, {255, 255, 255, 255})});
}

AtlasRegion GuiAtlas::Add(const AtlasPicture& picture) {
    // An empty picture takes no room, but Get still remembers its zero-sized region and does not
    // paint it again.
    if (picture.texture.Empty()) return {};
    const Texture padded = Padded(picture.texture);
    const auto [page, corner] = Reserve({padded.Width(), padded.Height()});
    Bind(page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, padded.Width(), padded.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.Pixels().data());

    const Vec2 size(picture.texture.Width(), picture.texture.Height());
    // Steps over the padding. Rows are uploaded from the top, so the bottom has the greater v: a
    // 10 by 10 picture in the first corner of a shared page spans 1/2048 to 11/2048.
    const Vec2 topLeft = Vec2(corner) + 1.0f;
    const Vec2 pageSize(pages[page].size);
    return {.page = page,
            .uvBottomLeft = (topLeft + Vec2(0, size.y)) / pageSize,
            .uvTopRight = (topLeft + Vec2(size.x, 0)) / pageSize,
            .size = size,
            .corner = picture.corner,
            .opaque = std::ranges::all_of(padded.Pixels(), [](Color32 pixel) { return pixel.a == 255; })};
}

std::pair<int, glm::ivec2> GuiAtlas::Reserve(glm::ivec2 room) {
    for (size_t page = 0; page < pages.size(); ++page) {
        if (const auto corner = pages[page].Reserve(room)) return {page, *corner};
    }
    // A picture too large or too long to share gets a page of exactly its own size, which it
    // fills.
    const bool shares = room.x * room.y <= largestSharedArea && std::max(room.x, room.y) <= pageSide;
    const glm::ivec2 size = shares ? glm::ivec2(pageSide) : room;
    pages.push_back({GlTexture(size.x, size.y), size, {}});
    return {pages.size() - 1, *pages.back().Reserve(room)};
}

std::optional<glm::ivec2> GuiAtlas::Page::Reserve(glm::ivec2 room) {
    if (room.x > size.x || (room != size && room.x * room.y > largestSharedArea)) return std::nullopt;
    auto row = std::ranges::find_if(rows, [&](const Row& each) {
        // For a height of 20, a row from 20 to 32 high will do; a new one is made 24 high.
        const bool snug = each.height >= room.y && each.height < room.y + room.y / 4 + rowHeightStep;
        return snug && each.used + room.x <= size.x;
    });
    if (row == rows.end()) {
        const int top = rows.empty() ? 0 : rows.back().top + rows.back().height;
        if (top + room.y > size.y) return std::nullopt;
        const int height = (room.y + rowHeightStep - 1) / rowHeightStep * rowHeightStep;
        row = rows.insert(rows.end(), {top, std::min(height, size.y - top)});
    }
    // The row's old fill is the picture's left edge, and the row grows by its width.
    return glm::ivec2{std::exchange(row->used, row->used + room.x), row->top};
}

}  // namespace engine
