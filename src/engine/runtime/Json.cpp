/*
 * Turns JSON text into one shared node tree and hands out small handles into it, each a node
 * pointer plus the path that led there. Load passes an asset's text to Parse, which makes the root
 * handle; indexing, Items and Members make handles further down. The Read overloads check a node's
 * type, and its range where needed, before converting it, and failures go through Fail, which puts
 * the path in front of the problem.
 */
#include "engine/runtime/Json.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/runtime/Resources.h"
#include "engine/runtime/Text.h"

namespace engine {

using Node = nlohmann::ordered_json;

struct Json::Place {
    std::shared_ptr<const Node> node;  // keeps the whole document alive
    std::string path;

    // The aliasing shared_ptr points at the child but shares ownership of the root, so nothing is
    // copied. The path grows by one step: "a.json: $" and ".packs" give "a.json: $.packs".
    Place Below(const Node& child, const std::string& step) const { return {{node, &child}, path + step}; }
};

Json::Json(Place place) : place(std::make_shared<Place>(std::move(place))) {}

Json Json::Load(const std::string& assetPath) {
    const std::optional<std::string> text = GetResources().ReadFile(assetPath);
    if (!text) throw DataError(assetPath + ": cannot be read");
    return Parse(*text, assetPath);
}

Json Json::Parse(std::string_view text, std::string sourceName) {
    constexpr int deepest = 64;
    // A DataError is not a Node::exception, so it passes the catch below with its own message.
    // Returning true keeps the parsed value.
    const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
        if (depth > deepest) throw DataError(sourceName + ": nested too deeply");
        return true;
    };
    try {
        return Json(Place{std::make_shared<Node>(Node::parse(text, limitDepth)), sourceName + ": $"});
    } catch (const Node::exception& error) {
        throw DataError(sourceName + ": " + error.what());
    }
}

bool Json::IsNull() const { return place->node->is_null(); }
bool Json::IsBool() const { return place->node->is_boolean(); }
bool Json::IsNumber() const { return place->node->is_number(); }
bool Json::IsString() const { return place->node->is_string(); }
bool Json::IsArray() const { return place->node->is_array(); }
bool Json::IsObject() const { return place->node->is_object(); }
// False on anything but an object. A field holding null counts as present, so Get with a fallback
// still reads it and fails.
bool Json::Has(std::string_view key) const { return place->node->contains(std::string(key)); }

void Json::Fail(std::string_view problem) const { throw DataError(place->path + ": " + std::string(problem)); }

Json Json::operator[](std::string_view key) const {
    const std::string name(key);
    if (!Has(key)) Fail("the field \"" + name + "\" is missing");
    return Json(place->Below(place->node->at(name), "." + name));
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("must be a list");
    std::vector<Json> items;
    // size() is taken before the item is added, so the first path ends in [0].
    for (const Node& item : *place->node)
        items.push_back(Json(place->Below(item, "[" + std::to_string(items.size()) + "]")));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : place->node->items()) {
        members.emplace_back(member.key(), Json(place->Below(member.value(), "." + member.key())));
    }
    return members;
}

void Json::Read(bool& value) const {
    if (!IsBool()) Fail("must be true or false");
    value = place->node->get<bool>();
}

void Json::Read(std::int64_t& value) const {
    if (!place->node->is_number_integer()) Fail("must be a whole number");
    value = place->node->get<std::int64_t>();
    // A whole number beyond int64_t is stored as unsigned and wraps in the conversion:
    // 9223372036854775808 would come out negative.
    if (place->node->is_number_unsigned() && value < 0) Fail("is too large");
}

void Json::Read(int& value) const {
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Fail("is too large");
    value = static_cast<int>(wide);
}

// Whole numbers pass too, so 3 reads as 3.0.
void Json::Read(double& value) const {
    if (!IsNumber()) Fail("must be a number");
    value = place->node->get<double>();
}

void Json::Read(float& value) const {
    const auto wide = As<double>();
    if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("is too large");
    value = static_cast<float>(wide);
}

void Json::Read(std::string& value) const {
    if (!IsString()) Fail("must be a text");
    value = place->node->get<std::string>();
}

void Json::Read(Vec2& value) const {
    // AsList checks each element first, so a wrong one is reported under its own index.
    const auto numbers = AsList<float>();
    if (numbers.size() != 2) Fail("must be two numbers");
    value = {numbers[0], numbers[1]};
}

void Json::Read(Vec3& value) const {
    const auto numbers = AsList<float>();
    if (numbers.size() != 3) Fail("must be three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

void Json::Read(Color& value) const {
    const std::optional<Color> color = ParseHexColor(As<std::string>());
    if (!color) Fail("must be a colour such as \"#E8C98A\"");
    value = *color;
}

}  // namespace engine
