/*
 * Turns script lines into calls of command methods found in a table, which play the game through
 * its input and let time pass by stepping the app. Run reads a line, Execute looks up its first
 * word and passes the rest to the command, and most waiting ends up in Step. An error in the
 * game's log is stored in firstError and thrown later by Step or Execute, and Run adds the
 * script's name and line. A restart only records a date, which ends Run after that line.
 */
#include "Driver.h"

#include <fmt/format.h>

#include <bit>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "Studio.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Png.h"
#include "engine/gui/GuiQuery.h"
#include "engine/runtime/Enum.h"

using engine::Vec2;

namespace {

constexpr int passingFinger = 0;  // taps and drags; the held fingers count up from it
constexpr float tapSeconds = 0.06f;
constexpr float slideSeconds = 0.1f;
constexpr float defaultPatience = 10;
constexpr int fallbackFrameRate = 60;
constexpr int warmUpFrames = 3;  // they compile shaders and upload meshes

// Ignores case, and lets a digit stand for its key: "1" matches the name Digit1. The letters are
// compared as unsigned char because std::tolower is undefined for negative values.
std::optional<engine::Key> KeyNamed(const std::string& name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const engine::Key key : engine::EnumValues<engine::Key>()) {
        const std::string known = engine::EnumName(key);
        if (std::ranges::equal(known, name, sameLetter) || known == "Digit" + name) return key;
    }
    return std::nullopt;
}

// A label by its text if that is quoted, else an element by its name.
struct ElementQuery {
    explicit ElementQuery(Arguments& arguments) : byText(arguments.NextIsQuoted()), wanted(arguments.Word()) {}

    std::optional<engine::ShownElement> Find() const {
        return byText ? engine::FindElementByText(wanted) : engine::FindElementByName(wanted);
    }
    std::string Description() const { return byText ? "label with \"" + wanted + "\"" : "element named " + wanted; }

    // Must stay declared before wanted: members are initialised in this order, and Word removes
    // the word whose quotes are asked about.
    bool byText;
    std::string wanted;
};

// A mono WAV file of 32-bit floats, which keeps the samples exactly as they were made.
std::string EncodeWav(std::span<const float> samples) {
    std::string bytes;
    // Writes the lowest byte first, as WAV demands, whatever the machine's own order: 0x0102 in
    // two bytes becomes 02 01.
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    constexpr int floatFormat = 3;
    bytes += "RIFF";
    // The size of what follows this field: 4 for WAVE, 8 + 18 for the format chunk, 8 for the head
    // of the data chunk, which makes 38, and then the samples.
    put(38 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(18, 4);
    put(floatFormat, 2);
    put(1, 2);
    put(engine::soundSampleRate, 4);
    put(engine::soundSampleRate * sizeof(float), 4);
    put(sizeof(float), 2);
    put(8 * sizeof(float), 2);
    put(0, 2);  // no extension
    bytes += "data";
    put(dataSize, 4);
    for (const float sample : samples) put(std::bit_cast<std::uint32_t>(sample), 4);
    return bytes;
}

// The nearest rank, rounded up: of 100 values the 99th percentile is at (9900 + 99) / 100 - 1 =
// 98, the second largest, and of 3 values the median is at index 1. There must be at least one
// value, or the index wraps around; Stats sees to that by refusing fewer than one frame.
template <class Number>
Number Percentile(std::vector<Number> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

}  // namespace

Driver::Driver(engine::App& app, Pace pace) : app(app), display(app) {
    if (pace == Pace::RealTime) pacer.emplace();
    // Keeps the message instead of throwing, since this runs inside whatever game code wrote to
    // the log. The first error stays for good, so the steps after it fail too.
    app.log.onLine.Add(this, [this](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Error && firstError.empty())
            firstError = fmt::format("the game logged: {}", text);
    });
}

std::span<const Driver::Command> Driver::Commands() {
    // Static, so that the span outlives the call and Execute can compare iterators from separate
    // calls of Commands.
    static constexpr Command commands[] = {
        {"wait", "SECONDS", "let time pass", &Driver::Wait},
        {"until", "NAME | \"TEXT\" [SECONDS]", "wait for an element, or a label that contains TEXT", &Driver::Until},
        {"absent", "NAME | \"TEXT\" [SECONDS]", "fail unless it is gone by then (at once)", &Driver::Absent},
        {"tap", "NAME | \"TEXT\" | X Y", "a finger there; whatever lies on top gets it", &Driver::Tap},
        {"drag", "X1 Y1 X2 Y2 SECONDS", "window pixels, from the top left as in a picture", &Driver::Drag},
        {"hold", "NAME | \"TEXT\" | X Y [DX DY]", "one more finger goes down, slides and stays", &Driver::Hold},
        {"release", "", "lift the finger that was held last", &Driver::Release},
        {"key", "NAME [SECONDS]", "Escape, Space, Enter, Left, W, 1...", &Driver::Key},
        {"type", "\"TEXT\"", "as from a keyboard", &Driver::Type},
        {"shot", "FILE.png", "take a picture", &Driver::Shot},
        {"ui", "", "print the visible labels and buttons", &Driver::Ui},
        {"sound", "CLIP FILE.wav", "write a sound as its recipe makes it", &Driver::Sound},
        {"stats", "[FRAMES]", "draw that many frames and print their cost as JSON", &Driver::Stats},
        {"spawn", "TEMPLATE [X Y Z [YAW]]", "add a template to the scene and play its particles", &Driver::Spawn},
        {"look", "X Y Z [DISTANCE [YAW [PITCH [FOV]]]]", "look at a point through a new camera", &Driver::Look},
        {"restart", "[DAYS]", "kill the game, and start it on the same files so many days later", &Driver::Restart},
    };
    return commands;
}

std::string Driver::Help() {
    std::string help;
    for (const Command& command : Commands()) {
        // The longest name has 7 characters and the longest arguments 36, so the columns never
        // touch. A longer entry would push its help text to the right.
        help += fmt::format("  {:<8}{:<38}{}\n", command.name, command.arguments, command.help);
    }
    return help;
}

void Driver::Open(const std::string& sceneName) {
    app.Open(sceneName);
    // Runs the first frame, so an error logged while the scene opens is thrown here and not by the
    // first command.
    Step();
}

std::optional<std::int64_t> Driver::Run(Script& script) {
    std::string line;
    // The date is tested before getline, so a restart leaves the next line unread for the Driver
    // that goes on with the same Script. linesRead lives in the Script too, which keeps the line
    // numbers in messages right across restarts.
    while (!restartDate && std::getline(script.lines, line)) {
        ++script.linesRead;
        try {
            Execute(line);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", script.name, script.linesRead, line, failure.what()));
        }
        std::fflush(stdout);
    }
    return restartDate;
}

void Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.Empty()) return;
    const auto command = std::ranges::find(Commands(), arguments.Word(), &Command::name);
    if (command == Commands().end()) throw std::runtime_error("there is no such command");
    (this->*command->run)(arguments);
    // Surplus arguments are noticed only after the command has run, so its effects on the game
    // remain.
    arguments.ExpectEnd();
    // Catches what was logged by commands that never call Step, such as spawn and look.
    if (!firstError.empty()) throw std::runtime_error(firstError);
}

void Driver::Wait(Arguments& arguments) { StepFor(arguments.Number()); }

void Driver::Until(Arguments& arguments) {
    const ElementQuery query(arguments);
    // The condition is tested before the first step, so an element already in sight costs no time.
    StepUntil([&] { return query.Find().has_value(); }, arguments.Number(defaultPatience),
              "the " + query.Description() + " did not appear");
}

void Driver::Absent(Arguments& arguments) {
    const ElementQuery query(arguments);
    StepUntil([&] { return !query.Find(); }, arguments.Number(0), "the " + query.Description() + " is still there");
}

void Driver::Tap(Arguments& arguments) {
    const Vec2 point = Target(arguments);
    app.input.PressFinger(passingFinger, point);
    StepFor(tapSeconds);
    app.input.LiftFinger(passingFinger, point);
    // One more frame, in which the game gets to see the lifted finger.
    Step();
}

void Driver::Drag(Arguments& arguments) {
    const Vec2 from = Point(arguments);
    const Vec2 to = Point(arguments);
    Slide(passingFinger, from, to, arguments.Number());
    app.input.LiftFinger(passingFinger, to);
    Step();
}

void Driver::Hold(Arguments& arguments) {
    const Vec2 from = Target(arguments);
    // The offset is given as in a picture, with y downwards, and the input's y points up, hence
    // the -1: an offset of 30 40 slides 30 to the right and 40 down.
    const Vec2 to = arguments.Empty() ? from : from + arguments.Pair() * Vec2(1, -1);
    // Stored before the finger's number is taken from the size, so the first held finger is 1 and
    // finger 0 stays free for taps and drags. Release relies on the same count and lifts the
    // finger before it removes the entry.
    heldFingers.push_back(to);
    Slide(passingFinger + static_cast<int>(heldFingers.size()), from, to, slideSeconds);
}

void Driver::Release(Arguments&) {
    if (heldFingers.empty()) throw std::runtime_error("no finger is held");
    app.input.LiftFinger(passingFinger + static_cast<int>(heldFingers.size()), heldFingers.back());
    heldFingers.pop_back();
    Step();
}

void Driver::Key(Arguments& arguments) {
    const std::optional<engine::Key> key = KeyNamed(arguments.Word());
    if (!key) throw std::runtime_error("there is no such key");
    app.input.PressKey(*key);
    StepFor(arguments.Number(tapSeconds));
    app.input.ReleaseKey(*key);
    Step();
}

void Driver::Type(Arguments& arguments) {
    app.input.TypeText(arguments.Word());
    Step();
}

void Driver::Shot(Arguments& arguments) {
    const std::string path = arguments.Word();
    // Asked for ahead of the step that draws the frame; the pixels are read once that step is
    // over.
    display.DrawNextFrame();
    Step();
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test, so that a write which fails only when the buffer is emptied
    // is reported as well.
    if (!(file << engine::EncodePng(display.ReadPixels()) << std::flush)) throw std::runtime_error("cannot write it");
}

void Driver::Ui(Arguments&) {
    for (const engine::ShownElement& element : engine::ListLabelsAndButtons()) {
        fmt::print("{}\n", engine::Describe(element));
    }
}

void Driver::Sound(Arguments& arguments) {
    const auto clip = engine::AudioClip::Load("AudioClips/" + arguments.Word());
    std::ofstream file(arguments.Word(), std::ios::binary);
    if (!(file << EncodeWav(clip->recipe.Synthesise()) << std::flush)) throw std::runtime_error("cannot write it");
}

void Driver::Stats(Arguments& arguments) {
    const int frames = static_cast<int>(arguments.Number(100));
    if (frames < 1) throw std::runtime_error("it takes at least one frame");
    std::vector<double> milliseconds;
    std::vector<int> drawCalls;
    std::vector<int> triangles;
    // The frames from -3 to -1 are the warm-up: they are drawn in full, but not recorded.
    for (int frame = -warmUpFrames; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        display.DrawNextFrame();
        // Calls the app directly, because Driver::Step would wait for the pacer within the
        // measured span. Finish is inside the span and the pacer's wait comes after it.
        app.Step(FrameSeconds());
        display.Finish();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (pacer) pacer->Wait(app.clock.targetFrameRate);
        if (frame < 0) continue;
        milliseconds.push_back(spent.count());
        drawCalls.push_back(display.LastStats().drawCalls);
        triangles.push_back(display.LastStats().triangles);
    }
    fmt::print(R"({{"frames": {}, "medianMs": {:.2f}, "p99Ms": {:.2f}, "drawCalls": {}, "triangles": {}}})"
               "\n",
               frames, Percentile(milliseconds, 50), Percentile(milliseconds, 99), std::ranges::max(drawCalls),
               std::ranges::max(triangles));
}

void Driver::Spawn(Arguments& arguments) {
    const std::string path = arguments.Word();
    // A yaw can be given only after a full position; one or two coordinates fail as a missing
    // argument.
    const engine::Vec3 position = arguments.Empty() ? engine::Vec3(0) : arguments.Triple();
    Exhibit(path, position, arguments.Number(0));
}

void Driver::Look(Arguments& arguments) {
    Viewpoint viewpoint{arguments.Triple()};
    // Filled in the order of the command's arguments. Once these run out, the remaining values
    // keep the defaults of Viewpoint.
    for (float* value : {&viewpoint.distance, &viewpoint.yaw, &viewpoint.pitch, &viewpoint.fieldOfView}) {
        *value = arguments.Number(*value);
    }
    LookFrom(viewpoint);
}

void Driver::Restart(Arguments& arguments) {
    const std::chrono::days absence(engine::RoundToInt(arguments.Number(0)));
    // Counted from the game's own date, in seconds: restart 2 adds 172800. Fractions of a day are
    // rounded.
    restartDate = app.clock.Date() + std::chrono::seconds(absence).count();
}

float Driver::FrameSeconds() const {
    return 1.0f / static_cast<float>(app.clock.targetFrameRate > 0 ? app.clock.targetFrameRate : fallbackFrameRate);
}

void Driver::Step() {
    if (pacer) pacer->Wait(app.clock.targetFrameRate);
    app.Step(FrameSeconds());
    // Thrown after the frame in which the error was logged, so a long wait or slide stops right
    // there.
    if (!firstError.empty()) throw std::runtime_error(firstError);
}

// At least one frame.
void Driver::StepFor(float seconds) {
    // The half frame in the test below rounds to the nearest frame and absorbs small errors in the
    // sum. At 60 frames a second, 0.06 seconds take 4 frames: after 3 the test sees 0.05 + 0.0083,
    // which is still below 0.06.
    const double end = app.clock.UnscaledTime() + seconds;
    do {
        Step();
    } while (app.clock.UnscaledTime() + FrameSeconds() / 2 < end);
}

void Driver::StepUntil(const std::function<bool()>& condition, float timeout, const std::string& failure) {
    const double end = app.clock.UnscaledTime() + timeout;
    while (!condition()) {
        // Tested after the condition, so success in the very last frame still counts, and a
        // timeout of 0 means a single look without a step.
        if (app.clock.UnscaledTime() >= end) throw std::runtime_error(failure);
        Step();
    }
}

// Puts a finger down and moves it evenly.
void Driver::Slide(int finger, Vec2 from, Vec2 to, float seconds) {
    app.input.PressFinger(finger, from);
    // A frame with the finger at its start, so the game sees the touch before any movement.
    Step();
    // 0.1 seconds at 60 frames a second make 6 moves, the last of them exactly at the end point.
    // With 0 seconds the finger gets there in one.
    const int frames = std::max(engine::RoundToInt(seconds / FrameSeconds()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        if (from != to) app.input.MoveFinger(finger, engine::Mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
}

// From a picture's coordinates, whose y points down.
Vec2 Driver::Point(Arguments& arguments) const {
    const Vec2 point = arguments.Pair();
    return {point.x, app.screen.Size().y - point.y};
}

Vec2 Driver::Target(Arguments& arguments) const {
    // A quoted number does not count as a number here, so "5" looks for a label with that text.
    if (arguments.NextIsNumber()) return Point(arguments);
    const ElementQuery query(arguments);
    const std::optional<engine::ShownElement> element = query.Find();
    if (!element) throw std::runtime_error("there is no " + query.Description() + " in sight");
    return element->rect.Center();
}
