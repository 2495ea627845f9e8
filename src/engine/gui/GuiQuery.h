#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Math.h"

// What the player sees of the current App's GUI, for scripts and tests.
namespace engine {

class Object;

struct ShownElement {
    Object* object = nullptr;
    std::string path;          // the names from its root object down, joined by '/'
    std::string text;          // a label's own; a button's is that of the labels in it
    Rect rect;                 // the part that shows, in window pixels from the bottom left
    bool isButton = false;     // anything that takes presses
    bool interactable = true;  // false for a Button that is switched off
    bool covered = false;      // a touch on its centre goes to something unrelated that lies on top
    bool overflows = false;    // a label whose text does not fit its rectangle
};

// The visible labels and buttons, from back to front.
std::vector<ShownElement> ListLabelsAndButtons();

// Of several matches these take an uncovered one before a covered one, and then the first in drawing order.
// By an element's name, or the last names of its path: "Close", "PopupPause/Close" (names between may be left out).
std::optional<ShownElement> FindElementByName(std::string_view name);
// A label that contains the text; one that is exactly that text is preferred, and then one on a button.
std::optional<ShownElement> FindElementByText(std::string_view text);

// One line, with the rectangle as in a picture (x, y from the top left, width, height):
//     button Menu/Battle "BATTLE" 1020 590 230 100 covered
std::string Describe(const ShownElement& element);

}  // namespace engine
