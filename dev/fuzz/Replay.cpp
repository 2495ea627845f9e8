// Runs a fuzz target on the files of a corpus folder, for the builds that have no libFuzzer.

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: {} CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::directory_iterator folder(argv[1]);
    const std::set<std::filesystem::path> inputs(begin(folder), end(folder));
    for (const std::filesystem::path& path : inputs) {
        // Named first, so that the last line of a crashed run is the culprit.
        fmt::print(stderr, "{}\n", path.filename().string());
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    fmt::print("replayed {} inputs\n", inputs.size());
    return inputs.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
