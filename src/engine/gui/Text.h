#pragma once

#include <string>

#include "engine/gui/Widget.h"
#include "engine/gui/text/TextLayout.h"

namespace engine {

// A label. Assign its fields at will: it is laid out again only when it is looked at and something has changed.
class Text final : public Graphic {
public:
    std::string text;  // UTF-8
    TextStyle style;
    TextOutline outline;
    bool sizeToText = false;  // its rectangle follows the text: in height if it wraps, else in width

    Text() { raycastTarget = false; }

    const TextLayout& Layout() const;
    // The text as the player reads it: without markup, and in upper case if the style says so.
    std::string ShownText() const;
    void UpdateLayout() override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box{};
        const FontMetrics* metrics = nullptr;
        TextLayout layout;
    };

    mutable Cache cache;
};

}  // namespace engine
