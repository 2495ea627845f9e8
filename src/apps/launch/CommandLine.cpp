/*
 * Fills the caller's variables from the arguments, then runs the program and turns whatever comes
 * of it into an exit status. Options are registered first, with references to those variables, and
 * take their values when Run parses. Texts that need a closer look go through callbacks, whose
 * ValidationError is a ParseError and so ends like the parser's own complaints.
 */
#include "apps/launch/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "Version.h"

namespace {

constexpr glm::ivec2 smallestSize{320, 180};
constexpr glm::ivec2 largestSize{8192, 8192};

// For 1280x720 the first read stops at the x and the second at the end. Without a height y stays
// 0, which is too small, and anything after the height leaves next short of the end. The error
// codes need no look: a number that overflows also leaves its side at 0.
glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size(0);
    const char* const end = text.data() + text.size();
    const char* next = std::from_chars(text.data(), end, size.x).ptr;
    if (next != end && *next == 'x') next = std::from_chars(next + 1, end, size.y).ptr;
    // clamp changes a size if either side is out of range: 320x100 becomes 320x180, differs, and
    // is refused.
    if (next != end || size != glm::clamp(size, smallestSize, largestSize)) {
        throw CLI::ValidationError("--size", fmt::format("{} is not a size from {}x{} to {}x{}", text, smallestSize.x,
                                                         smallestSize.y, largestSize.x, largestSize.y));
    }
    return size;
}

engine::ServerAddress ParseServer(const std::string& text) {
    const std::optional<engine::ServerAddress> address = engine::ServerAddress::Parse(text);
    if (!address) throw CLI::ValidationError("--server", text + " is not HOST or HOST:PORT");
    return *address;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
    parser->set_version_flag("--version", fmt::format("{} {}", program, harenaVersion));
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the complete type
// to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddGameOptions(GameOptions& options) {
    // The callback runs when its option is given, so one that is left out keeps the default from
    // GameOptions.
    const auto add = [this](const char* name, const char* valueName, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return parser->add_option_function(name, take, help)->type_name(valueName);
    };
    add("--server", "HOST[:PORT]", "Play online on this room server",
        [&options](const std::string& text) { options.server = ParseServer(text); });
    add("--data-dir", "DIR", "Keep the progress in this folder",
        [&options](const std::string& text) { options.dataFolder = text; });
    add("--size", "WxH", "The size of the window (1280x720)",
        [&options](const std::string& text) { options.size = ParseSize(text); });
    AddFlag("--fullscreen", options.fullscreen, "Fill the screen");
    add("--language", "en|vi", "English or Vietnamese", [&options](const std::string& text) {
        if (text != "en" && text != "vi") throw CLI::ValidationError("--language", text + " is neither en nor vi");
        options.language = text;
    });
    AddFlag("--test-tools", options.settings.testTools, "Show the cheat screen and the tester overlay");
    AddFlag("--verbose", options.verbose, "Print the whole log");
}

void CommandLine::Add(const std::string& name, std::string& value, const std::string& valueName,
                      const std::string& help) {
    parser->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::Add(const std::string& name, std::uint64_t& value, const std::string& help) {
    // The help quotes the value as it is now, so the caller must set the default before this call.
    parser->add_option(name, value, fmt::format("{} ({})", help, value))->type_name("N");
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
    const auto fail = [this](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
        return status;
    };
    try {
        parser->parse(argc, argv);
        // The program runs inside the try as well, so what it throws ends in the last handler,
        // with EXIT_FAILURE instead of badOptionStatus.
        return program();
    } catch (const CLI::Success& request) {
        // --help and --version arrive as Success, and exit prints their text. Success is itself a
        // ParseError and that a std::exception, so the handlers must keep this order.
        return parser->exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(error, badOptionStatus);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
}
