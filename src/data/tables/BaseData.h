#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Json.h"
#include "engine/runtime/Slot.h"

// Loads design tables from assets/ by resource path, once each, and keeps them as long as the App lives. A table
// class has `static T Read(const engine::Json&)`, which throws for what it cannot accept, and its own Get().
class BaseData {
public:
    static BaseData& Instance() { return engine::Slot<BaseData>(); }

    // Null when the file is missing or wrong, which is logged, or when the path is known as another type.
    template <class T>
    const T* GetDataFromResources(std::string_view path) {
        return std::any_cast<T>(Load(path, [](const engine::Json& json) { return std::any(T::Read(json)); }));
    }
    // Every table under the folder.
    template <class T>
    std::vector<const T*> GetAllDataFromResources(std::string_view folder) {
        std::vector<const T*> tables;
        for (const std::string& path : PathsUnder(folder)) {
            if (const T* table = GetDataFromResources<T>(path)) tables.push_back(table);
        }
        return tables;
    }
    // For the tables that the game cannot do without: throws rather than give null.
    template <class T>
    static const T& Require(std::string_view path) {
        const T* table = Instance().GetDataFromResources<T>(path);
        if (!table) {
            throw engine::DataError("The table " + std::string(path) + " is missing or broken: the game cannot start");
        }
        return *table;
    }

    // Tables are read anew from now on. Those already handed out stay valid.
    void ClearCache();

private:
    using Cache = std::map<std::string, std::any, std::less<>>;
    using Reader = std::any (*)(const engine::Json&);

    const std::any* Load(std::string_view path, Reader read);
    static std::vector<std::string> PathsUnder(std::string_view folder);

    Cache mapObjectCache;
    std::vector<Cache::node_type> retired;
};
