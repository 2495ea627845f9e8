/*
 * Loads a JSON object of strings into a map at construction and answers lookups from that map. A
 * change goes to the map first, and Save then rewrites the whole file.
 */
#include "engine/runtime/Preferences.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr const char* fileName = "Preferences.json";

}  // namespace

Preferences::Preferences() {
    // With exceptions off, malformed or empty text parses to a discarded value, which is no
    // object, so the map starts empty.
    const auto stored = nlohmann::json::parse(GetFiles().Read(fileName).bytes, nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& entry : stored.items()) {
        if (entry.value().is_string()) values[entry.key()] = entry.value().get<std::string>();
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Has(key) ? values.at(key) : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    // Writes to fallback only on success: "12px" gives 12, while a missing key or an out-of-range
    // number leaves it as it was.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    Save();
}

void Preferences::Remove(const std::string& key) {
    if (values.erase(key) > 0) Save();
}

void Preferences::Clear() {
    values.clear();
    Save();
}

void Preferences::Save() const {
    // The replace handler keeps invalid UTF-8 in a value from making dump throw.
    const std::string text = nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const FileResult result = GetFiles().Replace(fileName, text);
    if (!result) LogWarning("The preferences were not saved: " + result.error);
}

}  // namespace engine
