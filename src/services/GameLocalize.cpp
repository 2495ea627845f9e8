/*
 * Looks up translated texts and fills their numbered placeholders. The lookups all go through
 * GetText, and the variants with a tab first join it to the key. Format does the filling and
 * throws when pattern and arguments do not fit; GetTextFormat and StringFormat then log the error
 * and return the pattern unfilled, while TryFormat returns nothing.
 */
#include "services/GameLocalize.h"

#include <charconv>
#include <stdexcept>

#include "core/BaseItem.h"
#include "core/Log.h"
#include "engine/localization/Localization.h"

namespace GameLocalize {
namespace {

std::string Term(std::string_view key, std::string_view tab) { return std::string(tab) + '/' + std::string(key); }

// The argument that the inside of a placeholder names.
const std::string& Argument(std::string_view number, const std::vector<std::string>& args) {
    std::size_t index = 0;
    const char* end = number.data() + number.size();
    const std::from_chars_result read = std::from_chars(number.data(), end, index);
    // The whole inside must be a number: "1a" stops the reading before the end and is refused, as
    // are an empty placeholder and an index past the last argument.
    if (read.ec != std::errc{} || read.ptr != end || index >= args.size()) {
        throw std::invalid_argument("No argument for the placeholder {" + std::string(number) + "}");
    }
    return args[index];
}

// A doubled brace stands for itself. Throws for a pattern that does not fit the arguments.
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    // Each round copies the text before the next brace and handles that brace. For "x{0}y" with
    // the argument 7 it adds "x", then "7", and the "y" is left for the return.
    for (std::size_t brace; (brace = pattern.find_first_of("{}")) != std::string_view::npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        // Tested before the placeholders, so "{{0}}" gives "{0}" and uses no argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern.find('}');
        // A close of 0 is a single closing brace at the front; npos is an opening one that is
        // never closed.
        if (close == 0 || close == std::string_view::npos) throw std::invalid_argument("A brace has no partner");
        text += Argument(pattern.substr(1, close - 1), args);
        pattern.remove_prefix(close + 1);
    }
    return text += pattern;
}

std::string Lines(std::span<const BaseItem> items, std::string (*describe)(const BaseItem&)) {
    std::string lines;
    for (const BaseItem& item : items) lines += describe(item) + '\n';
    return lines;
}

}  // namespace

std::string GetText(std::string_view key) {
    try {
        return engine::Localization::Get().Translate(key);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        // An empty pattern formats without an error, so GetTextFormat does not log this failure
        // again.
        return {};
    }
}

std::string GetTextTab(std::string_view key, std::string_view tab) { return GetText(Term(key, tab)); }

std::string GetTextFormat(std::string_view key, const std::vector<std::string>& args) {
    std::string pattern = GetText(key);
    try {
        return Format(pattern, args);
    } catch (const std::invalid_argument& exception) {
        // The exception does not know the term, so the key is logged beside it.
        Log::Error("[Localize] Text format error: ", key);
        Log::Exception(exception);
        return pattern;
    }
}

std::string GetTextTabFormat(std::string_view key, std::string_view tab, const std::vector<std::string>& args) {
    return GetTextFormat(Term(key, tab), args);
}

std::string StringFormat(std::string_view content, const std::vector<std::string>& args) {
    try {
        return Format(content, args);
    } catch (const std::invalid_argument& exception) {
        Log::Error(exception.what());
        return std::string(content);
    }
}

std::optional<std::string> TryFormat(std::string_view content, const std::vector<std::string>& args) {
    try {
        return Format(content, args);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string GetItemName(const BaseItem& item) {
    // Type 2 with id 5 looks up "ui/item_name_2_5", so renumbering the item types breaks the
    // terms.
    return GetText("ui/item_name_" + std::to_string(static_cast<int>(item.type)) + '_' + std::to_string(item.id));
}

std::string GetItemName(std::span<const BaseItem> items) { return Lines(items, GetItemName); }

std::string GetRewardDescription(const BaseItem& item) {
    Log::Error("[Localize] Not implement itemType: ", item.type);
    return GetItemName(item);
}

std::string GetRewardDescription(std::span<const BaseItem> items) { return Lines(items, GetRewardDescription); }

}  // namespace GameLocalize
