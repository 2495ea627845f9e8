#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

class Object;
class Scene;

// Fills an inactive root object with components and children. Whoever asked for it activates it afterwards.
using Template = std::function<void(Object& root)>;

struct SceneRecipe {
    std::string name;
    std::function<void(Scene&)> build;
};

// What an App can load by path: scenes, templates, assets made by code, and the files under assets/.
class Resources {
public:
    explicit Resources(std::filesystem::path assetFolder) : assetFolder(std::move(assetFolder)) {}

    // The order of adding gives the build indices.
    void AddScene(std::string name, std::function<void(Scene&)> build);
    const std::vector<SceneRecipe>& Scenes() const { return scenes; }

    void AddTemplate(std::string path, Template build);
    const Template* FindTemplate(std::string_view path) const;
    // The paths that begin with the prefix, sorted.
    std::vector<std::string> TemplatePaths(std::string_view prefix = {}) const;

    // An asset that is made when first loaded, and then shared. One path can hold one asset of each type.
    template <class T>
    void Add(std::string path, std::function<std::shared_ptr<T>()> make) {
        assets[{typeid(T), std::move(path)}] = {std::move(make), nullptr};
    }
    // Null when nothing of that type was added there.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset({typeid(T), path}));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> loaded;
        for (const std::string& path : AssetPaths({typeid(T), folder})) loaded.push_back(Load<T>(path));
        return loaded;
    }
    // The asset at the path, made now if this is the first call: how templates share a mesh or a clip.
    template <class T, class Make>
    std::shared_ptr<T> Shared(const std::string& path, Make make) {
        if (std::shared_ptr<T> known = Load<T>(path)) return known;
        std::shared_ptr<T> made = make();
        assets[{typeid(T), path}].loaded = made;
        return made;
    }

    // Files, by their path under assets/ with its extension.
    std::filesystem::path FilePath(std::string_view path) const { return assetFolder / path; }
    bool HasFile(std::string_view path) const;
    std::optional<std::string> ReadFile(std::string_view path) const;
    // At any depth, sorted.
    std::vector<std::string> ListFiles(std::string_view folder) const;

private:
    using AssetKey = std::pair<std::type_index, std::string>;
    struct Asset {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> loaded;
    };

    std::shared_ptr<void> LoadAsset(const AssetKey& key);
    std::vector<std::string> AssetPaths(const AssetKey& prefix) const;

    std::filesystem::path assetFolder;
    std::vector<SceneRecipe> scenes;
    std::map<std::string, Template, std::less<>> templates;
    std::map<AssetKey, Asset> assets;
};

// The current App's.
Resources& GetResources();
// The folder "assets" beside the folder of the running program.
std::filesystem::path DefaultAssetFolder();

// Builds an object and leaves it inactive, for the caller to finish and activate.
Object& BuildInactive(const Template& build, std::string name, Object* parent = nullptr);
// The same by path, named after the path's last part. An unknown path is logged as an error and gives null.
Object* BuildInactive(std::string_view path, Object* parent = nullptr);
// Builds and activates.
Object& Instantiate(const Template& build, std::string name, Object* parent = nullptr);
Object* Instantiate(std::string_view path, Object* parent = nullptr);
Object* Instantiate(std::string_view path, Vec3 position, Quat rotation = {}, Object* parent = nullptr);

}  // namespace engine
