/*
 * Implements the value type as a kind tag beside one field for each sort of content. Fields that
 * the kind does not use stay empty or zero, which lets lookups, sizes and comparison skip the kind
 * check. Strict readers go through Require and throw, while the Try readers test the kind first
 * and return an empty optional. Writers turn null into a container through BecomeIfNull and reach
 * members through Edit, which keeps names unique.
 */
#include "engine/formats/Json.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine
{
namespace
{
std::string NameOf(Json::Kind kind)
{
    // The kind's number is the index here, so the order must match the enumerators of Json::Kind.
    constexpr std::array kNames = {"null", "a boolean", "an integer", "a number", "a text", "an array", "an object"};
    return kNames[static_cast<std::size_t>(kind)];
}

template <class T>
std::optional<T> TryMember(const Json* member, std::optional<T> (Json::*read)() const)
{
    // A missing member arrives as a null pointer and reads as empty, just like one of the wrong
    // kind.
    return member ? (member->*read)() : std::nullopt;
}
} // namespace

Json::Json() = default;
Json::Json(double value) : m_kind(Kind::Double), m_double(value) {}
Json::Json(std::string value) : m_kind(Kind::String), m_string(std::move(value)) {}
// Booleans are kept in m_integer as 0 or 1; containers pass 0.
Json::Json(Kind kind, std::int64_t integer) : m_kind(kind), m_integer(integer) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept
{
    m_kind = other.m_kind;
    m_integer = other.m_integer;
    m_double = other.m_double;
    // The old contents move into the parameter and die with it on return, after the new ones are
    // in place.
    m_string.swap(other.m_string);
    m_items.swap(other.m_items);
    m_members.swap(other.m_members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json array(Kind::Array, 0);
    array.m_items = items;
    return array;
}

Json Json::Object()
{
    return Json(Kind::Object, 0);
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object = Object();
    // Set, unlike a plain append, merges repeated names: a=1, b=2, a=3 gives a=3, b=2 in that
    // order.
    for (const Member& member : members)
        object.Set(member.key, member.value);
    return object;
}

bool Json::AsBool() const
{
    Require(Kind::Bool);
    return m_integer != 0;
}

int Json::AsInt() const
{
    // AsLong checks the kind first, so m_integer is meaningful in the message. 2147483648 is the
    // first positive value refused.
    if (!std::in_range<int>(AsLong()))
        throw JsonError(std::to_string(m_integer) + " does not fit 32 bits");
    return static_cast<int>(m_integer);
}

std::int64_t Json::AsLong() const
{
    Require(Kind::Integer);
    return m_integer;
}

double Json::AsDouble() const
{
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (IsInteger())
        return static_cast<double>(m_integer);
    Require(Kind::Double);
    return m_double;
}

const std::string& Json::AsString() const
{
    Require(Kind::String);
    return m_string;
}

const std::vector<Json>& Json::Items() const
{
    Require(Kind::Array);
    return m_items;
}

const std::vector<Json::Member>& Json::Members() const
{
    Require(Kind::Object);
    return m_members;
}

const Json& Json::operator[](std::string_view key) const
{
    Require(Kind::Object);
    if (const Json* member = Find(key))
        return *member;
    throw JsonError("no member \"" + std::string(key) + "\"");
}

const Json& Json::operator[](std::size_t index) const
{
    // Items() throws for anything but an array before the index is compared.
    if (index >= Items().size())
        throw JsonError("no element " + std::to_string(index));
    return m_items[index];
}

std::size_t Json::Size() const
{
    // Scalars and null, strings included, have no members and so give 0.
    return IsArray() ? m_items.size() : m_members.size();
}

const Json* Json::Find(std::string_view key) const
{
    // A linear search; a value that is not an object has no members, so the result is null rather
    // than an error.
    for (const Member& member : m_members)
        if (member.key == key)
            return &member.value;
    return nullptr;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

std::optional<bool> Json::TryBool() const
{
    return IsBool() ? std::optional(AsBool()) : std::nullopt;
}

std::optional<int> Json::TryInt() const
{
    return IsInteger() && std::in_range<int>(m_integer) ? std::optional(AsInt()) : std::nullopt;
}

std::optional<std::int64_t> Json::TryLong() const
{
    return IsInteger() ? std::optional(m_integer) : std::nullopt;
}

std::optional<double> Json::TryDouble() const
{
    return IsNumber() ? std::optional(AsDouble()) : std::nullopt;
}

std::optional<std::string> Json::TryString() const
{
    return IsString() ? std::optional(m_string) : std::nullopt;
}

std::optional<bool> Json::TryBool(std::string_view key) const
{
    // TryBool is overloaded; the parameter type of TryMember picks the version without a key.
    return TryMember<bool>(Find(key), &Json::TryBool);
}

std::optional<int> Json::TryInt(std::string_view key) const
{
    return TryMember<int>(Find(key), &Json::TryInt);
}

std::optional<std::int64_t> Json::TryLong(std::string_view key) const
{
    return TryMember<std::int64_t>(Find(key), &Json::TryLong);
}

std::optional<double> Json::TryDouble(std::string_view key) const
{
    return TryMember<double>(Find(key), &Json::TryDouble);
}

std::optional<std::string> Json::TryString(std::string_view key) const
{
    return TryMember<std::string>(Find(key), &Json::TryString);
}

Json& Json::Set(std::string_view key, Json value)
{
    // The value is already a separate copy, so passing one of this object's own members is fine
    // even though Edit may reallocate m_members.
    Edit(key) = std::move(value);
    return *this;
}

Json& Json::Add(Json item)
{
    BecomeIfNull(Kind::Array);
    m_items.push_back(std::move(item));
    return *this;
}

bool Json::Remove(std::string_view key)
{
    const auto member = std::ranges::find(m_members, key, &Member::key);
    if (member == m_members.end())
        return false;
    m_members.erase(member);
    return true;
}

Json& Json::Edit(std::string_view key)
{
    BecomeIfNull(Kind::Object);
    if (Json* member = Find(key))
        return *member;
    // Growing the vector may move all members, so references and pointers obtained earlier from
    // this object must not be used after a new name is added.
    m_members.push_back({std::string(key), {}});
    return m_members.back().value;
}

Json& Json::Edit(std::size_t index)
{
    // Unlike the overload for names, this one never creates anything: a missing element throws.
    return const_cast<Json&>((*this)[index]);
}

bool Json::operator==(const Json& other) const
{
    // Names are unique within an object, so equal member counts plus a match for each member here
    // prove both sides hold the same set, whatever the order.
    const auto isAlsoInOther = [&other](const Member& member) {
        const Json* counterpart = other.Find(member.key);
        return counterpart && *counterpart == member.value;
    };
    return m_kind == other.m_kind && m_integer == other.m_integer && m_double == other.m_double &&
           m_string == other.m_string && m_items == other.m_items && m_members.size() == other.m_members.size() &&
           std::ranges::all_of(m_members, isAlsoInOther);
}

void Json::Require(Kind kind) const
{
    if (m_kind != kind)
        throw JsonError("expected " + NameOf(kind) + " but found " + NameOf(m_kind));
}

void Json::BecomeIfNull(Kind kind)
{
    if (IsNull())
        m_kind = kind;
    // A value that was null passes this check; one of another kind throws with nothing changed.
    Require(kind);
}

} // namespace engine
