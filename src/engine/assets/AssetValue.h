#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Enum.h"

/// An asset that cannot be used. The text names the file and the entry.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in an asset file, read with checks: whatever is missing or of the wrong kind throws an `AssetError` that
/// says where, such as "models/zombies.json: Walker.parts[2].box: expected 3 numbers". The JSON must outlive it.
class AssetValue {
public:
    AssetValue(const Json& json, std::string where) : json(&json), where(std::move(where)) {}

    const Json& Raw() const { return *json; }
    const std::string& Where() const { return where; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    /// A member that must be there.
    AssetValue operator[](std::string_view key) const;
    /// Catches misspelt keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::vector<AssetValue> Items() const;
    std::vector<std::pair<std::string, AssetValue>> Members() const;

    /// bool, int, float, std::string, Vec2, Vec3, Vec4, Color ("#rrggbb" or "#rrggbbaa"), or an enumeration by name.
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    /// Empty when the member is absent.
    template <class T>
    std::vector<T> GetList(std::string_view key) const {
        std::vector<T> list;
        if (!Has(key)) return list;
        for (const AssetValue& item : (*this)[key].Items()) list.push_back(item.As<T>());
        return list;
    }

private:
    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(float& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Color& value) const;
    void ReadNumbers(float* numbers, int count) const;

    template <int N>
    void ReadInto(glm::vec<N, float>& value) const {
        std::array<float, N> numbers{};
        ReadNumbers(numbers.data(), N);
        for (int i = 0; i < N; ++i) value[i] = numbers[i];
    }

    template <Enumeration E>
    void ReadInto(E& value) const {
        const auto name = As<std::string>();
        const std::optional<E> member = ParseEnum<E>(name, LetterCase::Ignored);
        if (!member) Fail("unknown choice \"" + name + "\"");
        value = *member;
    }

    const Json* json;
    std::string where;
};
