#pragma once

#include "engine/gui/RectLayout.h"

// Where an element lies in its parent. A distance from an edge is a margin: it counts inward, to the element's own
// edge. A distance from the middle counts rightward or upward. Every pivot is the centre, as presses and slides need.
namespace content::kit {

using Place = engine::RectLayout;
namespace anchor = engine::anchor;

inline Place At(engine::Vec2 point, float x, float y, float width, float height) {
    const auto centre = [](float side, float distance, float length) {
        if (side == anchor::center.x) return distance;
        return (distance + length / 2) * (side == 0 ? 1 : -1);
    };
    return Place::CenteredAt(point, {centre(point.x, x, width), centre(point.y, y, height)}, {width, height});
}

inline Place TopLeft(float x, float y, float width, float height) { return At(anchor::topLeft, x, y, width, height); }
inline Place Top(float x, float y, float width, float height) { return At(anchor::top, x, y, width, height); }
inline Place TopRight(float x, float y, float width, float height) { return At(anchor::topRight, x, y, width, height); }
inline Place Left(float x, float y, float width, float height) { return At(anchor::left, x, y, width, height); }
inline Place Center(float x, float y, float width, float height) { return At(anchor::center, x, y, width, height); }
inline Place Right(float x, float y, float width, float height) { return At(anchor::right, x, y, width, height); }
inline Place BottomLeft(float x, float y, float width, float height) {
    return At(anchor::bottomLeft, x, y, width, height);
}
inline Place Bottom(float x, float y, float width, float height) { return At(anchor::bottom, x, y, width, height); }
inline Place BottomRight(float x, float y, float width, float height) {
    return At(anchor::bottomRight, x, y, width, height);
}

// In the middle, or wherever its row, column or grid puts it.
inline Place Size(float width, float height) { return Center(0, 0, width, height); }
inline Place Size(float side) { return Size(side, side); }

// The whole parent, less the margins.
inline Place Fill(float margin = 0) { return Place::Fill(engine::Insets::All(margin)); }
inline Place Fill(float left, float top, float right, float bottom) { return Place::Fill({left, top, right, bottom}); }
// Between two shares of the parent's width, at its full height.
inline Place Share(float from, float to, float margin = 0) {
    return Place::Between({from, 0}, {to, 1}, engine::Insets::All(margin));
}

// Strips as long as the parent, less `ends` at either end.
inline Place Strip(engine::Vec2 edge, float distance, float thickness, float ends) {
    const int across = edge.x == anchor::center.x ? 1 : 0;
    const int along = 1 - across;
    Place place = At(edge, distance, distance, thickness, thickness);
    place.anchorMin[along] = 0;
    place.anchorMax[along] = 1;
    place.position[along] = 0;
    place.sizeDelta[along] = -2 * ends;
    return place;
}
inline Place TopStrip(float y, float height, float ends = 0) { return Strip(anchor::top, y, height, ends); }
inline Place BottomStrip(float y, float height, float ends = 0) { return Strip(anchor::bottom, y, height, ends); }
inline Place LeftStrip(float x, float width, float ends = 0) { return Strip(anchor::left, x, width, ends); }
inline Place RightStrip(float x, float width, float ends = 0) { return Strip(anchor::right, x, width, ends); }

}  // namespace content::kit
