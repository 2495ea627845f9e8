/*
 * Registers scenes, templates and assets by name or path, reads files below the asset folder, and
 * turns templates into objects. The Instantiate functions go through BuildInactive, which fills a
 * root while it is inactive; activating it is their last step.
 */
#include "engine/runtime/Resources.h"

#include "engine/runtime/App.h"

namespace engine {

void Resources::AddScene(std::string name, std::function<void(Scene&)> build) {
    // A known name is replaced in place, so the scene keeps its build index and those after it do
    // not shift.
    const auto known = std::ranges::find(scenes, name, &SceneRecipe::name);
    (known == scenes.end() ? scenes.emplace_back() : *known) = {std::move(name), std::move(build)};
}

void Resources::AddTemplate(std::string path, Template build) { templates[std::move(path)] = std::move(build); }

const Template* Resources::FindTemplate(std::string_view path) const {
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

std::vector<std::string> Resources::TemplatePaths(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const auto& entry : templates) {
        if (entry.first.starts_with(prefix)) paths.push_back(entry.first);
    }
    return paths;
}

std::shared_ptr<void> Resources::LoadAsset(const AssetKey& key) {
    const auto found = assets.find(key);
    if (found == assets.end()) return nullptr;
    Asset& asset = found->second;
    // Runs make only while nothing is loaded, so a null result is tried again at the next call. An
    // asset stored by Shared alone has no make, hence the second test.
    if (!asset.loaded && asset.make) asset.loaded = asset.make();
    return asset.loaded;
}

std::vector<std::string> Resources::AssetPaths(const AssetKey& prefix) const {
    std::vector<std::string> paths;
    for (const auto& entry : assets) {
        const auto& [type, path] = entry.first;
        // The prefix is compared as plain text, so "ui/a" also matches "ui/ab".
        if (type == prefix.first && path.starts_with(prefix.second)) paths.push_back(path);
    }
    return paths;
}

bool Resources::HasFile(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(FilePath(path), ignored);
}

std::optional<std::string> Resources::ReadFile(std::string_view path) const {
    FileContent file = ReadWholeFile(FilePath(path));
    if (file.status != FileStatus::Ok) return {};
    return std::move(file.bytes);
}

std::vector<std::string> Resources::ListFiles(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FilePath(folder), missing)) {
        // Made relative to the asset folder again, so that the results can be passed to ReadFile.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(assetFolder).string());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(paths);
    return paths;
}

Resources& GetResources() { return App::Current().resources; }

std::filesystem::path DefaultAssetFolder() {
    std::error_code ignored;
    // For /opt/game/bin/run this gives /opt/game/assets. If the link cannot be read, the result is
    // the relative path "assets".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

Object& BuildInactive(const Template& build, std::string name, Object* parent) {
    Object& root = CreateObject(std::move(name), parent);
    // Must come before build, so that components are added under an inactive root.
    root.SetActive(false);
    build(root);
    return root;
}

Object* BuildInactive(std::string_view path, Object* parent) {
    const Template* build = GetResources().FindTemplate(path);
    if (!build) {
        LogError("No such template: " + std::string(path));
        return nullptr;
    }
    // "props/crate" gives "crate". Without a slash, rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole path.
    return &BuildInactive(*build, std::string(path.substr(path.rfind('/') + 1)), parent);
}

Object& Instantiate(const Template& build, std::string name, Object* parent) {
    Object& root = BuildInactive(build, std::move(name), parent);
    root.SetActive(true);
    return root;
}

Object* Instantiate(std::string_view path, Object* parent) {
    Object* root = BuildInactive(path, parent);
    if (root) root->SetActive(true);
    return root;
}

Object* Instantiate(std::string_view path, Vec3 position, Quat rotation, Object* parent) {
    Object* root = BuildInactive(path, parent);
    if (!root) return nullptr;
    // Placed before activation, so that whatever activation triggers finds the object in its final
    // position.
    root->transform.SetPosition(position);
    root->transform.SetRotation(rotation);
    root->SetActive(true);
    return root;
}

}  // namespace engine
