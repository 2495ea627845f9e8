#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct BaseItem;

// The texts that code builds at run time, in the current language. A term is a tab, a slash and a key
// ("ui/start_battle"); one without a translation gives the empty text.
namespace GameLocalize {

std::string GetText(std::string_view key);
std::string GetTextTab(std::string_view key, std::string_view tab = "ui");

// These fill {0}, {1}... with the arguments. A pattern that does not fit them is logged and comes back as it is.
std::string GetTextFormat(std::string_view key, const std::vector<std::string>& args);
std::string GetTextTabFormat(std::string_view key, std::string_view tab, const std::vector<std::string>& args);
std::string StringFormat(std::string_view content, const std::vector<std::string>& args);
// Nothing, and no line in the log, for a pattern that does not fit.
std::optional<std::string> TryFormat(std::string_view content, const std::vector<std::string>& args);

// For a list, one line for each item.
std::string GetItemName(const BaseItem& item);
std::string GetItemName(std::span<const BaseItem> items);
std::string GetRewardDescription(const BaseItem& item);
std::string GetRewardDescription(std::span<const BaseItem> items);

}  // namespace GameLocalize
