#pragma once

#include "engine/gui/GuiBuilder.h"
#include "support/TestApp.h"
#include "support/Touches.h"

// An App with an empty canvas, in a window where a canvas unit is one pixel.
class GuiFixture : public testing::Test {
protected:
    GuiFixture() {
        app.screen.size = {1920, 1080};
        engine::MakeCanvas(root);
    }

    // By its bottom left corner.
    static engine::RectLayout Box(float x, float y, float width, float height) {
        return engine::RectLayout::At(engine::anchor::bottomLeft, {x, y}, {width, height});
    }

    // A button that adds its name to `clicks`.
    engine::Button& AddLoggingButton(engine::Object& parent, const std::string& name,
                                     const engine::RectLayout& layout) {
        engine::Button& button = engine::AddButton(parent, name, layout);
        button.onClick.Add(&button, [this, name] { clicks += name; });
        return button;
    }

    TestApp app;
    engine::Object& root = engine::CreateObject("Canvas");
    std::string clicks;
};

inline testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}
