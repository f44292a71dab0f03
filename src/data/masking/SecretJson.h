#pragma once

#include "engine/formats/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A JSON object or array of numbers, held and saved masked. An operation of the other kind of container, a missing
// member and an index out of range throw, and change nothing.
class SecretJson
{
public:
    enum class Type
    {
        Object,
        Array
    };

    explicit SecretJson(Type type) : m_type(type) {}

    int Count() const { return static_cast<int>(m_masked.size()); }
    void Clear();

    // As an array
    std::int64_t operator[](int index) const;
    std::int64_t ValueOrZero(int index) const;
    void Set(int index, std::int64_t value);
    void Add(std::int64_t value);
    bool Contains(std::int64_t value) const;

    // As an object
    std::int64_t operator[](std::string_view key) const;
    void Set(std::string_view key, std::int64_t value);
    void Add(std::string_view key, std::int64_t value) { Set(key, value); }
    bool ContainsKey(std::string_view key) const;

    // The container with its numbers still masked.
    engine::Json ToJson() const;
    void FromJson(const engine::Json& json);
    static SecretJson ReadArray(const engine::Json& json);
    // A copy of this object with the members of a saved one laid over it: what the save lacks keeps its value.
    SecretJson OverlaidWith(const engine::Json& json) const;

private:
    void Require(Type type) const;
    std::size_t PositionOf(std::string_view key) const;

    Type m_type;
    std::vector<std::string> m_keys; // empty in an array
    std::vector<std::int64_t> m_masked;
};
