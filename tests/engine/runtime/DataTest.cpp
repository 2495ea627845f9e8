/*
 * Checks how the runtime carries values through text and storage: enum names and floats, JSON read
 * by type, files on disk, and preferences kept over in-memory files. The cases stand alone, but
 * the disk case lowers a limit that holds for the whole process, so it restores the limit before
 * it checks anything.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/runtime/Json.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Text.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

enum class Fruit { None = -1, Fig, Date = 40 };

TEST(Text, EnumsAndFloatsReadAsPeopleWriteThem) {
    EXPECT_EQ(EnumName(Fruit::None), "None");
    // 7 lies between Fig at 0 and Date at 40, so it has no name and is written as its number.
    EXPECT_EQ(EnumName(static_cast<Fruit>(7)), "7");
    EXPECT_EQ(ParseEnum<Fruit>("Date"), Fruit::Date);
    EXPECT_FALSE(ParseEnum<Fruit>(""));
    EXPECT_FALSE(EnumFromInt<Fruit>(1000));
    EXPECT_EQ(EnumValues<Fruit>().size(), 3u);
    for (const auto& [value, text] : {std::pair{12.5f, "12.5"}, {100.0f, "100"}, {0.1f, "0.1"}, {-0.0f, "0"}}) {
        EXPECT_EQ(FloatText(value), text);
    }
}

TEST(Json, AnErrorNamesTheFileAndTheField) {
    const Json json = Json::Parse(R"({"rows": [{"kind": "Fig", "big": 5000000000}, {"kind": "Pear"}]})", "Shop.json");
    const std::vector<Json> rows = json["rows"].Items();
    EXPECT_EQ(rows[0].Get<Fruit>("kind"), Fruit::Fig);
    // 5000000000 is above 2147483647, the largest 32-bit int, and must be refused rather than
    // wrapped.
    EXPECT_THROW(rows[0].Get<int>("big"), DataError);
    // Nesting this deep has to end in a DataError; unbounded recursion per bracket could exhaust
    // the stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '['), "Deep.json"), DataError);
    try {
        rows[1].Get<Fruit>("kind");
        ADD_FAILURE();
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "Shop.json: $.rows[1].kind: unknown name \"Pear\"");
    }
}

TEST(Files, AReplaceThatRunsOutOfSpaceSaysSoAndLeavesTheOldFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("harena-files-" + std::to_string(getpid()));
    DiskFiles files(folder);
    EXPECT_EQ(files.Read("save").status, FileStatus::Missing);
    ASSERT_TRUE(files.Replace("save", "old"));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Eight bytes hold "old" but not the 100 that follow. The hard limit stays as it was, so the
    // soft one can be raised again.
    const rlimit tiny{8, limit.rlim_max};
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write fails
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const FileResult result = files.Replace("save", std::string(100, 'n'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(result);
    EXPECT_EQ(files.Read("save").bytes, "old");
    // The count is the folder plus "save"; a leftover temporary file would make it three.
    EXPECT_EQ(std::filesystem::remove_all(folder), 2u);
}

TEST(Preferences, OutliveARestartAndABrokenFile) {
    const auto files = std::make_shared<MemoryFiles>();
    files->contents["Preferences.json"] = "{broken";
    {
        // This app ends with the block, so the second one can learn the volume only from the
        // shared files.
        TestApp app(1, files);
        Slot<Preferences>().SetInt("volume", 7);
    }
    TestApp app(1, files);
    EXPECT_EQ(Slot<Preferences>().GetInt("volume"), 7);
    EXPECT_EQ(Slot<Preferences>().GetInt("absent", 3), 3);
}

}  // namespace
