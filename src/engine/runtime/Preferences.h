#pragma once

#include <map>
#include <string>

namespace engine {

// Small settings by key, kept in the data folder and written at every change. Reach it as Slot<Preferences>().
class Preferences {
public:
    Preferences();

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void Remove(const std::string& key);
    void Clear();

private:
    void Save() const;

    std::map<std::string, std::string> values;
};

}  // namespace engine
