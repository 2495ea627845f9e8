#include "engine/gui/InputField.h"

#include <algorithm>

#include "engine/gui/GuiSystem.h"
#include "engine/localization/Unicode.h"
#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr double blinkPeriod = 1;

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); }

}  // namespace

bool InputField::IsFocused() const { return GetGui().focus.Get() == &object; }

void InputField::Focus() {
    GetGui().focus = object;
    editTime = GetClock().UnscaledTime();
}

void InputField::Unfocus() {
    if (IsFocused()) GetGui().focus = nullptr;
}

void InputField::OnEnable() {
    if (focusOnEnable) Focus();
}

void InputField::OnFrame() {
    if (!IsFocused()) return;
    const Input& input = GetInput();
    const bool eraseLast = input.WasKeyTyped(Key::Backspace);
    if (eraseLast || !input.TypedText().empty()) Edit(eraseLast, input.TypedText());
    if (input.WasKeyPressed(Key::Enter)) {
        Unfocus();
        onSubmit.Raise();
    }
}

// Erasing comes first: a Vietnamese keyboard puts on an accent by erasing the letter and typing it anew.
void InputField::Edit(bool eraseLast, std::string_view typed) {
    std::u32string characters = DecodeUtf8(text);
    if (eraseLast && !characters.empty()) characters.pop_back();
    for (const char32_t character : DecodeUtf8(typed)) {
        if (!IsControl(character) && characters.size() < characterLimit) characters += character;
    }
    editTime = GetClock().UnscaledTime();
    const std::string edited = EncodeUtf8(characters);
    if (std::exchange(text, edited) != edited) onValueChanged.Raise(edited);
}

void InputField::UpdateLayout() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    label->text = text;
    // A text too long for the field slides left, so that its end stays in sight.
    RectTransform& line = label->GetRect();
    line.SetAnchoredPosition({std::min(line.Size().x - label->Layout().end.x, 0.0f), line.AnchoredPosition().y});
    if (!caret) return;
    caret->SetEnabled(IsFocused() && std::fmod(GetClock().UnscaledTime() - editTime, blinkPeriod) < blinkPeriod / 2);
    RectTransform& rect = caret->GetRect();
    float x = label->Layout().end.x;
    // Before the first letter the caret stands where the hint begins, not in the middle of it.
    if (const auto* hint = dynamic_cast<const Text*>(placeholder.Get()); hint && text.empty()) {
        x = std::max(hint->Layout().end.x - hint->Layout().extent.x - rect.Size().x, 0.0f);
    }
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace engine
