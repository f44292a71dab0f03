#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A value was not of the kind asked for, or a member or element was missing.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in insertion order, and integers are told from doubles.
//
//     Json gift = Json::Object({{"id", 3}, {"to", Json::Array({"ann", "bo"})}});
//     gift.Set("sent", true);
//     gift["id"].AsInt();         // throws JsonError when missing or of another kind
//     gift.TryInt("id");          // empty in those cases
class Json
{
public:
    enum class Kind : std::uint8_t
    {
        Null,
        Bool,
        Integer,
        Double,
        String,
        Array,
        Object
    };
    struct Member;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<std::int64_t>(value))
    {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);
    template <class Range>
    static Json ArrayOf(const Range& items)
    {
        Json array = Array();
        for (const auto& item : items)
            array.Add(item);
        return array;
    }

    // Empty for anything but one well-formed value. Of members with the same name the last one holds.
    static std::optional<Json> Parse(std::string_view text, int maxDepth = kMaxDepth);
    // Compact unless an indent is given. Invalid UTF-8 becomes U+FFFD, and a double that is not finite becomes null.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsDouble() const { return m_kind == Kind::Double; }
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    // Strict readers: they throw JsonError. The only conversion is from an integer to a double.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    // Readers that never throw, whatever this value is.
    std::size_t Size() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    std::optional<bool> TryBool() const;
    std::optional<int> TryInt() const;
    std::optional<std::int64_t> TryLong() const;
    std::optional<double> TryDouble() const;
    std::optional<std::string> TryString() const;
    std::optional<bool> TryBool(std::string_view key) const;
    std::optional<int> TryInt(std::string_view key) const;
    std::optional<std::int64_t> TryLong(std::string_view key) const;
    std::optional<double> TryDouble(std::string_view key) const;
    std::optional<std::string> TryString(std::string_view key) const;

    // Writers. Null becomes an object or an array as needed; any other wrong kind throws. A replaced member keeps
    // its place. Set and Add return this value, for chaining.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);
    bool Remove(std::string_view key);
    // The member, added as null when missing, or the element, to be changed in place.
    Json& Edit(std::string_view key);
    Json& Edit(std::size_t index);

    // The order of members does not count; 1 and 1.0 differ.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Json(Kind kind, std::int64_t integer);
    void Require(Kind kind) const;
    void BecomeIfNull(Kind kind);

    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_double = 0;
    std::string m_string;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};

struct Json::Member
{
    std::string key;
    Json value;
};

} // namespace engine
