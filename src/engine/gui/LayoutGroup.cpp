#include "engine/gui/LayoutGroup.h"

namespace engine {
namespace {

// Children follow each other rightward and downward.
constexpr Vec2 reading{1, -1};

// The size of two things that follow each other along one axis.
Vec2 Joined(Vec2 first, Vec2 second, int along, float gap) {
    Vec2 size = glm::max(first, second);
    size[along] = first[along] + gap + second[along];
    return size;
}

// How far, in reading direction, something must move to be aligned in a room that is larger by `slack`.
Vec2 AlignedOffset(Vec2 slack, Vec2 alignment) { return slack * Vec2(alignment.x, 1 - alignment.y); }

}  // namespace

void LayoutGroup::UpdateLayout() {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    const std::vector<Line> lines = MeasureLines();
    Vec2 block{};
    for (const Line& line : lines) block = Joined(block, line.size, across, &line == &lines.front() ? 0 : lineSpacing);

    RectTransform& rect = GetRect();
    if (fitWidth || fitHeight)
        rect.SetSize(glm::mix(rect.Size(), block + padding.Total(), glm::bvec2(fitWidth, fitHeight)));

    const Rect own = rect.LocalRect();
    Vec2 offset = Vec2(padding.left, padding.top) + AlignedOffset(own.Size() - padding.Total() - block, alignment);
    for (const Line& line : lines) {
        PlaceLine(line, Vec2(own.min.x, own.max.y) + offset * reading);
        offset[across] += line.size[across] + lineSpacing;
    }
}

std::vector<LayoutGroup::Line> LayoutGroup::MeasureLines() const {
    std::vector<Line> lines;
    for (const Object* child : object.Children()) {
        auto* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr;
        if (!rect) continue;
        // A child may take its size from what is in it.
        for (Widget* widget : child->GetAll<Widget>()) {
            if (widget->IsEnabled()) widget->UpdateLayout();
        }
        if (lines.empty() || std::ssize(lines.back().children) == childrenPerLine) lines.emplace_back();
        Line& line = lines.back();
        line.size = Joined(line.size, rect->Size(), static_cast<int>(axis), line.children.empty() ? 0 : spacing);
        line.children.push_back(rect);
    }
    return lines;
}

void LayoutGroup::PlaceLine(const Line& line, Vec2 topLeft) const {
    const int along = static_cast<int>(axis);
    float travelled = 0;
    for (RectTransform* child : line.children) {
        const Vec2 size = child->Size();
        Vec2 offset = AlignedOffset(line.size - size, alignment);
        offset[along] = travelled;
        child->SetCornerInParent(topLeft + offset * reading - Vec2(0, size.y));
        travelled += size[along] + spacing;
    }
}

}  // namespace engine
