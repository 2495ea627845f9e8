#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class FileStatus { Ok, Missing, Failed };

struct FileContent {
    FileStatus status = FileStatus::Missing;
    std::string bytes;
    std::string error;  // why it failed
};

// True when the change was made.
struct [[nodiscard]] FileResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// The App's data folder, by plain file names.
class Files {
public:
    virtual ~Files() = default;

    virtual FileContent Read(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    // Atomic and durable: whatever happens, the file holds all the old bytes or all the new.
    virtual FileResult Replace(const std::string& name, std::string_view bytes) = 0;
    virtual FileResult Append(const std::string& name, std::string_view bytes) = 0;
    // Replaces a file that has the new name.
    virtual FileResult Rename(const std::string& name, const std::string& newName) = 0;
    virtual FileResult Remove(const std::string& name) = 0;
    // Where the file is, for messages.
    virtual std::string PathOf(const std::string& name) const = 0;
};

// A real folder, made at the first write.
class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder(std::move(folder)) {}

    FileContent Read(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    FileResult Replace(const std::string& name, std::string_view bytes) override;
    FileResult Append(const std::string& name, std::string_view bytes) override;
    FileResult Rename(const std::string& name, const std::string& newName) override;
    FileResult Remove(const std::string& name) override;
    std::string PathOf(const std::string& name) const override { return folder / name; }

private:
    void MakeFolder() const;

    std::filesystem::path folder;
};

// A data folder for tests and simulations, which can be told to fail.
class MemoryFiles final : public Files {
public:
    std::map<std::string, std::string> contents;
    std::map<std::string, int> replaceCount;
    bool failReads = false;
    bool failWrites = false;

    FileContent Read(const std::string& name) const override;
    bool Exists(const std::string& name) const override { return contents.contains(name); }
    FileResult Replace(const std::string& name, std::string_view bytes) override;
    FileResult Append(const std::string& name, std::string_view bytes) override;
    FileResult Rename(const std::string& name, const std::string& newName) override;
    FileResult Remove(const std::string& name) override;
    std::string PathOf(const std::string& name) const override { return name; }
};

// The current App's.
Files& GetFiles();
FileContent ReadWholeFile(const std::filesystem::path& path);
// $XDG_DATA_HOME/<program>, or ~/.local/share/<program>.
std::filesystem::path UserDataFolder(std::string_view program);

}  // namespace engine
