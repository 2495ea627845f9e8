#pragma once

#include <vector>

#include "engine/gui/Widget.h"

namespace engine {

// Lines up its active children, left to right or top to bottom, each at its own size. It does so when it starts and
// whenever the GUI is looked at; call UpdateLayout to read the children's places right after a change.
class LayoutGroup final : public Widget {
public:
    Axis axis = Axis::Horizontal;
    float spacing = 0;
    Insets padding;
    Vec2 alignment = anchor::center;  // of the children in its rectangle, and of each across its line
    int childrenPerLine = 0;          // above 0 makes a grid: a new line begins after so many
    float lineSpacing = 0;
    bool fitWidth = false;  // these make its own rectangle as large as its children need
    bool fitHeight = false;

    void UpdateLayout() override;

private:
    struct Line {
        std::vector<RectTransform*> children;
        Vec2 size{};
    };

    void OnStart() override { UpdateLayout(); }
    std::vector<Line> MeasureLines() const;
    void PlaceLine(const Line& line, Vec2 topLeft) const;
};

}  // namespace engine
