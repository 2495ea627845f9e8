// The real programs, as a shell starts them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <regex>

#include "engine/runtime/Resources.h"

namespace {

struct Case {
    std::string command;
    int status;
    std::string line;  // a part of the only line that it prints
};

// Runs the command in a shell that looks first in the bin folder beside the assets, then checks
// its exit status and that it printed exactly one line.
void Check(const Case& expected) {
    SCOPED_TRACE(expected.command);
    const std::filesystem::path programs = engine::DefaultAssetFolder().parent_path() / "bin";
    // The redirection joins errors to the output, so they count towards the one line. In a
    // pipeline it covers the last program only.
    const std::string shell = "PATH='" + programs.string() + "':$PATH; " + expected.command + " 2>&1";
    FILE* pipe = popen(shell.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    // An int keeps EOF apart from the byte 0xFF.
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    const int status = pclose(pipe);
    // A sanitizer that finds no symbolizer says so as the program ends.
    output = std::regex_replace(output, std::regex("==[0-9]+==WARNING: .*symbolizer.*\n"), "");

    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), expected.status);
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_NE(output.find(expected.line), std::string::npos) << output;
}

// Status 2 is for arguments that are refused, 1 for a start that fails after they were accepted.
// The port 99999 is above the largest, 65535.
TEST(Programs, TheGameSaysInOneLineWhyItCannotStart) {
    const Case cases[] = {
        {"harena --version", 0, "harena 1."},
        {"harena --colour", 2, "--colour"},
        {"harena --size 1280", 2, "--size"},
        {"harena --size 1280x720x3", 2, "--size"},
        {"harena --size 0x0", 2, "--size"},
        {"harena --language fr", 2, "--language"},
        {"harena --server host:99999", 2, "--server"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER harena", 1, "display"},
        {"SDL_VIDEODRIVER=dummy harena", 1, "OpenGL"},
    };
    for (const Case& each : cases) Check(each);
}

TEST(Programs, DriveNamesTheLineThatFails) {
    const Case cases[] = {
        {R"(# a comment\n\nwait 1 # another\nstats 2)", 0, R"({"frames": 2, "medianMs": )"},
        {R"(wait 1\njump)", 1, "input:2: jump: there is no such command"},
        {"wait soon", 1, "input:1: wait soon: soon is not a number"},
        {"wait 1 2", 1, "one too many"},
        {R"(until "Two words" 0.5)", 1, R"("Two words" did not appear)"},
        {"tap Nothing", 1, "no element named Nothing"},
        {"shot /dev/null/picture.png", 1, "cannot write"},
    };
    for (const Case& each : cases) {
        // printf turns the backslash-n of the raw strings into line breaks, so the script with
        // jump has two lines and the error names the second. The pipeline's status is that of
        // harena-drive, its last program.
        Check({"printf '" + each.command + "' | harena-drive --scene Studio --size 320x180", each.status, each.line});
    }
    Check({"harena-drive --scene Nowhere </dev/null", 1, "the game logged"});
    // /dev/null is no folder, so no path below it can be opened, whoever runs the test.
    Check({"harena-drive /dev/null/script", 1, "cannot read"});
}

}  // namespace
