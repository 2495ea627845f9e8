/*
 * Splits a script line into words at once, then hands them out from the front and converts them on
 * demand. The readers of numbers, pairs and triples go through Word, so a missing word fails in
 * one place.
 */
#include "Arguments.h"

#include <charconv>
#include <stdexcept>

Arguments::Arguments(std::string_view line) {
    constexpr std::string_view blanks = " \t\r";
    std::size_t start = line.find_first_not_of(blanks);
    // A # counts only where a word would start: a#b stays one word.
    while (start != line.npos && line[start] != '#') {
        const bool quoted = line[start] == '"';
        if (quoted) ++start;
        const std::size_t end = line.find_first_of(quoted ? "\"" : blanks, start);
        if (quoted && end == line.npos) throw std::runtime_error("a closing quote is missing");
        words.push_back({std::string(line.substr(start, end - start)), quoted});
        start = end == line.npos ? end : line.find_first_not_of(blanks, end + 1);
    }
}

std::string Arguments::Word() {
    if (Empty()) throw std::runtime_error("an argument is missing");
    std::string word = std::move(words.front().text);
    words.pop_front();
    return word;
}

float Arguments::Number() {
    const std::optional<float> number = PeekNumber();
    // Word removes the text that PeekNumber reads, so the peek comes first.
    const std::string word = Word();
    if (!number) throw std::runtime_error(word + " is not a number");
    return *number;
}

// Braces evaluate from left to right, so x is taken before y.
engine::Vec2 Arguments::Pair() { return {Number(), Number()}; }

engine::Vec3 Arguments::Triple() { return {Number(), Number(), Number()}; }

void Arguments::ExpectEnd() const {
    if (!Empty()) throw std::runtime_error("the argument " + words.front().text + " is one too many");
}

std::optional<float> Arguments::PeekNumber() const {
    if (Empty() || NextIsQuoted()) return std::nullopt;
    const std::string& text = words.front().text;
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole word must parse: 5x and inf are refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}
