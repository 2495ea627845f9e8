#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Math.h"

// The words of one line of a script, to be taken from the front. Double quotes make one word of several, and # begins
// a comment. Whatever is missing or malformed throws std::runtime_error.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool Empty() const { return words.empty(); }
    bool NextIsQuoted() const { return !Empty() && words.front().quoted; }
    bool NextIsNumber() const { return PeekNumber().has_value(); }

    std::string Word();
    float Number();
    float Number(float otherwise) { return Empty() ? otherwise : Number(); }
    engine::Vec2 Pair();
    engine::Vec3 Triple();
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        bool quoted;
    };

    std::optional<float> PeekNumber() const;

    std::deque<Token> words;
};
