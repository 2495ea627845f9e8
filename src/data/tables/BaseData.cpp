/*
 * Loads JSON tables by path and caches them under that path, without the extension. The templates
 * in the header supply the reader for the type and receive a pointer into the cache. A failed load
 * stores nothing, so the next request tries again.
 */
#include "data/tables/BaseData.h"

#include "core/Log.h"
#include "engine/runtime/Resources.h"

namespace {

constexpr std::string_view Extension = ".json";

bool CheckPath(std::string_view path) {
    if (path.empty()) Log::Error("[Data] Get data from resources path null");
    return !path.empty();
}

}  // namespace

const std::any* BaseData::Load(std::string_view path, Reader read) {
    if (!CheckPath(path)) return nullptr;
    if (const auto cached = mapObjectCache.find(path); cached != mapObjectCache.end()) return &cached->second;
    try {
        return &mapObjectCache.emplace(path, read(engine::Json::Load(std::string(path).append(Extension))))
                    .first->second;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Log::Error("[LocalData] Path: ", path);
        return nullptr;
    }
}

std::vector<std::string> BaseData::PathsUnder(std::string_view folder) {
    std::vector<std::string> paths;
    if (!CheckPath(folder)) return paths;
    for (const std::string& file : engine::GetResources().ListFiles(folder)) {
        if (file.ends_with(Extension)) paths.push_back(file.substr(0, file.size() - Extension.size()));
    }
    return paths;
}

// Moves whole map nodes, so each table stays at its address and pointers handed out earlier still
// work. Clearing the map would destroy the tables.
void BaseData::ClearCache() {
    while (!mapObjectCache.empty()) retired.push_back(mapObjectCache.extract(mapObjectCache.begin()));
}
