/*
 * Turns the laid-out GUI into plain records that scripts and tests can search and print. Each
 * query hands Select a predicate; Select lays the GUI out once, drops what does not show and has
 * Inspect fill in a record for each match. The finders then rank the records and keep the best. A
 * record owns its text and path, but its object is a bare pointer into the scene.
 */
#include "engine/gui/GuiQuery.h"

#include <fmt/format.h>

#include "engine/gui/Button.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/Text.h"
#include "engine/runtime/Screen.h"

namespace engine {
namespace {

constexpr float faintestAlpha = 0.02f;

const Text* LabelOf(const GuiElement& element) {
    const auto* label = dynamic_cast<const Text*>(element.graphic);
    return label && !label->text.empty() && label->color.a >= faintestAlpha ? label : nullptr;
}

bool IsShown(const GuiView& view, const GuiElement& element) {
    return element.appearance.alpha >= faintestAlpha && !view.ShownBounds(element).IsEmpty();
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

// The last name must be the object's own; each earlier one may match an ancestor at any height.
// For "PopupPause/Close" on a Close in a Panel in PopupPause, Close matches, Panel is passed over
// and PopupPause ends the search.
bool MatchesName(const Object& object, std::string_view names) {
    const size_t slash = names.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole of `names` is compared.
    if (object.name != names.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (MatchesName(*above, names.substr(0, slash))) return true;
    }
    return false;
}

std::string TextWithin(const GuiView& view, const Object& object) {
    std::string text;
    for (const GuiElement& element : view.Visible()) {
        if (!element.object->IsChildOf(object) || !LabelOf(element) || !IsShown(view, element)) continue;
        text += (text.empty() ? "" : " ") + LabelOf(element)->ShownText();
    }
    return text;
}

// Needs the element in the view's own list, not a copy, because `above` runs from its address to
// the list's end. A hit with the same press handler is no cover, as with a label and the button it
// belongs to.
bool IsCovered(const GuiView& view, const GuiElement& element) {
    const Object* hit = view.Raycast(view.ShownBounds(element).Center());
    if (!hit || hit->IsChildOf(*element.object)) return false;
    const auto* pressed = hit->GetInParents<PressHandler>();
    if (pressed && pressed == element.object->GetInParents<PressHandler>()) return false;
    const std::span above(&element, std::to_address(view.Visible().end()));
    // If the element takes no touches, the ray may land on something behind it; only a hit later
    // in the list lies on top.
    return std::ranges::find(above, hit, &GuiElement::object) != above.end();
}

ShownElement Inspect(const GuiView& view, const GuiElement& element) {
    const Text* label = LabelOf(element);
    const auto* button = element.object->Get<Button>();
    const bool isButton = element.object->Get<PressHandler>() != nullptr;
    return {.object = element.object,
            .path = PathOf(*element.object),
            .text = isButton ? TextWithin(view, *element.object)
                    : label  ? label->ShownText()
                             : "",
            .rect = view.ShownBounds(element),
            .isButton = isButton,
            .interactable = !button || button->interactable,
            .covered = IsCovered(view, element),
            .overflows = label && !label->Layout().fits};
}

template <class Predicate>
std::vector<ShownElement> Select(Predicate wanted) {
    const GuiView view = GetGui().View();
    std::vector<ShownElement> found;
    for (const GuiElement& element : view.Visible()) {
        if (IsShown(view, element) && wanted(element)) found.push_back(Inspect(view, element));
    }
    return found;
}

// The first of those with the lowest rank.
template <class Rank>
std::optional<ShownElement> Best(const std::vector<ShownElement>& found, Rank rank) {
    // ranges::min must not be given an empty list; among equal ranks it returns the first, which
    // keeps the drawing order.
    return found.empty() ? std::nullopt : std::optional(std::ranges::min(found, {}, rank));
}

}  // namespace

std::vector<ShownElement> ListLabelsAndButtons() {
    return Select([](const GuiElement& element) { return LabelOf(element) || element.object->Get<PressHandler>(); });
}

std::optional<ShownElement> FindElementByName(std::string_view name) {
    return Best(Select([name](const GuiElement& element) { return MatchesName(*element.object, name); }),
                &ShownElement::covered);
}

std::optional<ShownElement> FindElementByText(std::string_view text) {
    const auto contains = [text](const GuiElement& element) {
        return LabelOf(element) && LabelOf(element)->ShownText().find(text) != std::string::npos;
    };
    return Best(Select(contains), [text](const ShownElement& element) {
        // Tuples compare from the left, and false comes before true. In a search for "PLAY", an
        // uncovered "PLAY" off any button ranks (0, 0, 1) and beats an uncovered "PLAY AGAIN" on a
        // button at (0, 1, 0).
        return std::tuple(element.covered, element.text != text, !element.object->GetInParents<PressHandler>());
    });
}

std::string Describe(const ShownElement& element) {
    std::string text = element.text;
    std::ranges::replace(text, '\n', ' ');
    const Rect& rect = element.rect;
    // The y axis is turned over by taking the top edge from the window's height: in a window 720
    // high, a top at 130 prints as 590.
    return fmt::format("{} {} \"{}\" {:.0f} {:.0f} {:.0f} {:.0f}{}{}{}", element.isButton ? "button" : "label",
                       element.path, text, rect.min.x, GetScreen().Size().y - rect.max.y, rect.Width(), rect.Height(),
                       element.interactable ? "" : " disabled", element.covered ? " covered" : "",
                       element.overflows ? " OVERFLOWS" : "");
}

}  // namespace engine
