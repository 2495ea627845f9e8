/*
 * Stores named files either in a real folder, through POSIX calls, or in a map in memory. On disk
 * a failed call leaves its reason in errno, which has to be turned into text before another call
 * can change it. DiskFiles::Replace depends on its order: write a temporary file, sync it, rename
 * it over the old one, then sync the folder.
 */
#include "engine/runtime/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/runtime/App.h"

namespace engine {
namespace {

// Worded like the system's message for a full disk.
const FileResult refusedWrite{"No space left on device"};

// Owns one descriptor and closes it at the end of the scope. A failed open leaves it negative with
// the reason in errno, so callers check IsOpen first.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    bool Sync() const { return fsync(descriptor) == 0; }

    // One write may take only part of the bytes, so the rest is offered again; an interrupted call
    // is simply repeated.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    // A count of 0 is the end of the file and ends the loop; -1 enters the body, where only an
    // interruption is tried again.
    bool ReadAll(std::string& bytes) const {
        std::array<char, 16384> block;
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(block.data(), count);
        }
        return true;
    }

private:
    int descriptor;
};

// Call it straight after the operation that it reports, while errno still belongs to that.
FileResult Outcome(bool succeeded) { return {succeeded ? "" : std::strerror(errno)}; }

}  // namespace

FileContent ReadWholeFile(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    // Only a file that does not exist is Missing; one that cannot be opened for another reason,
    // such as its permissions, is Failed.
    if (!file.IsOpen() && errno == ENOENT) return {FileStatus::Missing};
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) return {FileStatus::Failed, {}, std::strerror(errno)};
    return {FileStatus::Ok, std::move(bytes)};
}

FileContent DiskFiles::Read(const std::string& name) const { return ReadWholeFile(folder / name); }

bool DiskFiles::Exists(const std::string& name) const { return access(PathOf(name).c_str(), F_OK) == 0; }

void DiskFiles::MakeFolder() const {
    // The error is dropped because opening a file in a folder that could not be made fails too,
    // and that is reported.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);
}

FileResult DiskFiles::Replace(const std::string& name, std::string_view bytes) {
    MakeFolder();
    // Two copies of the game may share the folder, so each has a temporary file of its own.
    const std::string temporary = name + "." + std::to_string(getpid()) + ".tmp";
    const OpenFile file(folder / temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes must be synced before the rename; otherwise a power cut could leave the new name
    // on incomplete content. Until then the old file is untouched, and on failure only the
    // temporary one is removed.
    FileResult result = Outcome(file.IsOpen() && file.WriteAll(bytes) && file.Sync());
    if (result) result = Rename(temporary, name);
    if (!result) unlink(PathOf(temporary).c_str());
    return result;
}

FileResult DiskFiles::Append(const std::string& name, std::string_view bytes) {
    MakeFolder();
    // Unlike Replace, this writes to the file in place and does not sync it.
    const OpenFile file(folder / name, O_WRONLY | O_CREAT | O_APPEND);
    return Outcome(file.IsOpen() && file.WriteAll(bytes));
}

FileResult DiskFiles::Rename(const std::string& name, const std::string& newName) {
    if (rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0) return Outcome(false);
    // The new name is only durable once the folder is. Some file systems refuse this, and the rename stands anyway.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    return {};
}

FileResult DiskFiles::Remove(const std::string& name) {
    // A file that was already gone counts as removed.
    return Outcome(unlink(PathOf(name).c_str()) == 0 || errno == ENOENT);
}

FileContent MemoryFiles::Read(const std::string& name) const {
    // Checked before failReads, so a missing file is still reported as Missing while reads fail.
    if (!Exists(name)) return {FileStatus::Missing};
    if (failReads) return {FileStatus::Failed, {}, "Input/output error"};
    return {FileStatus::Ok, contents.at(name)};
}

FileResult MemoryFiles::Replace(const std::string& name, std::string_view bytes) {
    if (failWrites) return refusedWrite;
    contents[name] = bytes;
    // Counts successful replaces only, not appends or renames.
    ++replaceCount[name];
    return {};
}

FileResult MemoryFiles::Append(const std::string& name, std::string_view bytes) {
    if (failWrites) return refusedWrite;
    contents[name] += bytes;
    return {};
}

FileResult MemoryFiles::Rename(const std::string& name, const std::string& newName) {
    if (failWrites) return refusedWrite;
    auto file = contents.extract(name);
    // Extracting an unknown name gives an empty node, and a file under the new name stays as it
    // was.
    if (!file) return {"No such file or directory"};
    contents[newName] = std::move(file.mapped());
    return {};
}

FileResult MemoryFiles::Remove(const std::string& name) {
    if (failWrites) return refusedWrite;
    contents.erase(name);
    return {};
}

Files& GetFiles() { return *App::Current().files; }

std::filesystem::path UserDataFolder(std::string_view program) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME=/home/user and the program "game" the result
    // is then /home/user/.local/share/game; without HOME it starts at the working directory.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / program;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / program;
}

}  // namespace engine
