#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Enum.h"
#include "engine/runtime/Math.h"

namespace engine {

// A data file that is missing or wrong. The message names the file and the field.
class DataError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// A read-only place in a JSON document. Asking for what is not there, or is of another type, throws a DataError.
//     const Json table = Json::Load("StoreData/StoreData.json");
//     for (const Json& row : table["packs"].Items()) packs.push_back({row.Get<int>("gems"), row.Get("bonus", 0)});
class Json {
public:
    // From the current App's assets.
    static Json Load(const std::string& assetPath);
    static Json Parse(std::string_view text, std::string sourceName);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    // In the file's order.
    std::vector<std::pair<std::string, Json>> Members() const;

    // bool, int, int64_t, float, double, string, an enum by name, Vec2 or Vec3 as an array, Color as "#RRGGBB[AA]".
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const Json& item : Items()) values.push_back(item.As<T>());
        return values;
    }
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    // Throws a DataError about this place: for the caller's own checks.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Place;
    explicit Json(Place place);

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Color& value) const;
    template <class E>
        requires std::is_enum_v<E>
    void Read(E& value) const {
        const std::optional<E> parsed = ParseEnum<E>(As<std::string>());
        if (!parsed) Fail("unknown name \"" + As<std::string>() + "\"");
        value = *parsed;
    }

    std::shared_ptr<const Place> place;
};

}  // namespace engine
