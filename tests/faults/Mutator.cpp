/*
 * Makes damaged copies of JSON trees, texts, byte strings and replays, taking its choices from
 * m_chance and leaving the input as it was. Structure, Bytes and Replay repeat small damage until
 * the result differs from the input, then may go on by chance; Text picks a method by whether its
 * input parses as JSON. Descriptions of the damage gather in m_notes over several calls, until
 * TakeNotes hands them out and empties it.
 */
#include "faults/Mutator.h"

#include "engine/formats/Strings.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

using engine::Json;

namespace
{

// Held in 64 bits, so that kIntMax + 1 and the shifts in kExtremes do not overflow: 2147483647 + 1
// gives 2147483648.
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kOddIntegers[] = {0,           1,        -1,           2,    7,       8,           9,
                                         119,         120,      6007,         9999, kIntMax, kIntMax - 1, -kIntMax - 1,
                                         kIntMax + 1, kLongMax, -kLongMax - 1};
constexpr double kOddDoubles[] = {0.5, -0.5, 1e-300, 3e9, 1e30, 1e39, -1e308, 1e308};
constexpr const char* kOddTexts[] = {"",           " ",
                                     "0",          "-1",
                                     "119",        "2147483648",
                                     "1e30",       "-1e30",
                                     "NaN",        "{0}{9}{",
                                     "%s%n",       ",,",
                                     ":",          "../../x",
                                     "a\nb",       "李\U0001F600\u202E",
                                     "<b><color=", "file:///dev/zero",
                                     "http://",    "30001",
                                     "10002",      "20002"};
// Each must be valid JSON, since Replacement calls value() on the parsed result, which throws when
// there is none.
constexpr const char* kOtherKinds[] = {"null",   "true", "0",  "-1",     "1.5",  R"("")",
                                       R"("7")", "[]",   "{}", "[null]", "[[]]", R"({"":{}})"};

// The flips take a masked number of the save to the ends of its range.
constexpr Mutator::Extreme kExtremes[] = {{kIntMax},
                                          {-kIntMax - 1},
                                          {-1},
                                          {kLongMax},
                                          {-kLongMax - 1},
                                          {kIntMax << 1, true},
                                          {kIntMax << 1, true},
                                          {(kIntMax + 1) << 1, true},
                                          {-1, true}};

constexpr int kLongList = 300;
constexpr int kLongText = 5000;

} // namespace

Json Mutator::Structure(const Json& sound)
{
    // One Descend may change nothing, for instance when a flood picks no integer, so it repeats
    // until the copy differs.
    Json damaged = sound;
    while (damaged == sound || m_chance.OneIn(4))
        Descend(damaged, "");
    return damaged;
}

// Most damage goes deep: a reply that is refused at the door never reaches a screen.
void Mutator::Descend(Json& value, const std::string& path)
{
    // A value without children has to be replaced here. Others are replaced one time in 15 at the
    // root and at /data, one in 6 elsewhere.
    if (value.Size() == 0 || m_chance.OneIn(path.empty() || path == "/data" ? 15 : 6))
    {
        value = Replacement(value);
        m_notes += fmt::format(" {}={:.60}", path, value.Dump());
    }
    else if (m_chance.OneIn(path.empty() && value.Has("data") ? 30 : 4))
    {
        const Extreme extreme = m_chance.Pick(kExtremes);
        m_notes += fmt::format(" {}/*={}{}", path, extreme.isFlip ? "^" : "", extreme.bits);
        Flood(value, extreme);
    }
    else if (value.IsArray())
    {
        const std::size_t index = m_chance.Below(value.Size());
        Descend(value.Edit(index), fmt::format("{}/{}", path, index));
    }
    else
    {
        // At the root a data member with content is entered seven times in eight; otherwise any
        // member may be picked, data included.
        const bool takesData = path.empty() && value.Has("data") && value["data"].Size() > 0 && !m_chance.OneIn(8);
        const std::string key = takesData ? "data" : m_chance.Pick(value.Members()).key;
        if (takesData || !m_chance.OneIn(8))
            return Descend(value.Edit(key), path + "/" + key);

        const Json member = value[key];
        value.Remove(key);
        // An empty newKey means that the member is lost; otherwise its saved copy comes back under
        // the odd name.
        const std::string newKey = m_chance.OneIn(3) ? m_chance.Pick(kOddTexts) : "";
        if (!newKey.empty())
            value.Set(newKey, member);
        m_notes += fmt::format(" {}/{}->{}", path, key, Json(newKey).Dump());
    }
}

// Numbers that keep their kind get past the readers and into the game's sums.
void Mutator::Flood(Json& value, Extreme extreme)
{
    // One extreme serves the whole flood, and each integer takes it one time in three. A flip is
    // an exclusive or: with kIntMax << 1, bits 1 to 31 turn over and 10 becomes 4294967284.
    if (value.IsInteger() && m_chance.OneIn(3))
        value = extreme.isFlip ? value.AsLong() ^ extreme.bits : extreme.bits;
    else if (value.IsArray())
        for (std::size_t index = 0; index < value.Size(); ++index)
            Flood(value.Edit(index), extreme);
    else if (value.IsObject())
        for (const Json::Member& member : value.Members())
            Flood(*value.Find(member.key), extreme);
}

Json Mutator::Replacement(const Json& value)
{
    // Booleans, null, objects and empty lists have no odd form of their own, so they take one of
    // kOtherKinds even when the kind was to be kept.
    const bool keepsKind = !m_chance.OneIn(4);
    if (keepsKind && value.IsNumber())
        return OddNumber(value);
    if (keepsKind && value.IsString())
        return OddText(value.AsString());
    if (keepsKind && value.IsArray() && value.Size() > 0)
        return OddList(value.Items());
    return Json::Parse(m_chance.Pick(kOtherKinds)).value();
}

Json Mutator::OddNumber(const Json& number)
{
    if (m_chance.OneIn(number.IsDouble() ? 2 : 10))
        return m_chance.Pick(kOddDoubles);
    if (number.IsDouble() || m_chance.OneIn(2))
        return m_chance.Pick(kOddIntegers);

    // Turns over one bit: bit 1 makes 8 out of 10. Half the time it is among bits 0 to 9,
    // otherwise anywhere up to bit 62, which leaves the sign alone. Such shifts need a 64-bit 1.
    return number.AsLong() ^ (std::int64_t{1} << m_chance.Below(m_chance.OneIn(2) ? 10 : 63));
}

Json Mutator::OddText(const std::string& text)
{
    if (m_chance.OneIn(8))
        return std::string(kLongText, m_chance.OneIn(2) ? 'W' : '9');
    if (m_chance.OneIn(4))
        return Bytes(text);
    return m_chance.Pick(kOddTexts);
}

Json Mutator::OddList(std::vector<Json> items)
{
    const Json item = m_chance.Pick(items);
    // The list must not be empty, or size() - 1 would wrap; Replacement sees to that. Items whose
    // text reaches 5000 characters get 2 extra copies instead of 300, which bounds the growth.
    const std::size_t sizes[] = {0, items.size() - 1, items.size() + 1,
                                 items.size() + (item.Dump().size() < kLongText ? kLongList : 2)};
    items.resize(m_chance.Pick(sizes), item);
    return Json::ArrayOf(items);
}

std::string Mutator::Bytes(const std::string& sound)
{
    std::string damaged = sound;
    while (damaged == sound || m_chance.OneIn(3))
        DamageBytes(damaged);
    return damaged;
}

void Mutator::DamageBytes(std::string& bytes)
{
    // The end is a valid place too, but only for an insertion, as the other ways need a byte
    // there. An empty string is thus damaged by inserting at 0.
    const std::size_t at = m_chance.Below(bytes.size() + 1);
    const int way = at == bytes.size() ? 0 : m_chance.Below(5);
    if (way == 0)
        bytes.insert(at, 1 + m_chance.Below(4), static_cast<char>(m_chance.Below(256)));
    else if (way == 1)
        bytes.resize(at);
    else if (way == 2)
        bytes.erase(at, 1 + m_chance.Below(8));
    else
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << m_chance.Below(8)));
    m_notes += fmt::format(" bytes@{}", at);
}

std::string Mutator::Text(const std::string& sound)
{
    const std::optional<Json> json = Json::Parse(sound);
    if (m_chance.OneIn(json ? 8 : 2))
        return Bytes(sound);
    if (json)
        return Structure(*json).Dump();

    // OddText may draw the very text it was given; Bytes then makes sure that the result differs.
    const std::string odd = OddText(sound).AsString();
    m_notes += fmt::format(" ={:.60}", Json(odd).Dump());
    return odd == sound ? Bytes(sound) : odd;
}

std::string Mutator::Replay(const std::string& sound)
{
    if (m_chance.OneIn(8))
        return Bytes(sound);
    std::vector<std::string> commands = engine::Split(sound, ';');
    while (engine::Join(commands, ";") == sound || m_chance.OneIn(2))
        DamageCommands(commands);
    return engine::Join(commands, ";");
}

void Mutator::DamageCommands(std::vector<std::string>& commands)
{
    const auto place = commands.begin() + m_chance.Below(commands.size());
    const int way = m_chance.Below(5);
    // The last command is never erased, so the list stays non-empty for the next draw of a place;
    // a lone command has its fields damaged instead.
    if (way == 0 && commands.size() > 1)
        commands.erase(place);
    else if (way == 1)
        commands.insert(place, 1 + m_chance.Below(20), m_chance.Pick(commands));
    else if (way == 2)
        std::iter_swap(place, commands.begin() + m_chance.Below(commands.size()));
    else
    {
        // In a:1,2 the fields start at 2. Without a colon find gives npos, and adding 1 wraps to
        // 0, so the whole command counts as fields.
        const std::size_t start = place->find(':') + 1;
        std::vector<std::string> fields = engine::Split(place->substr(start), ',');
        fields[m_chance.Below(fields.size())] =
            m_chance.OneIn(4) ? m_chance.Pick(kOddTexts) : OddNumber(m_chance.OneIn(2) ? Json(0.0) : Json(0)).Dump();
        *place = place->substr(0, start) + engine::Join(fields, ",");
        m_notes += " " + Json(*place).Dump();
    }
    m_notes += way <= 2 ? " reordered" : "";
}

std::string Mutator::TakeNotes()
{
    return std::exchange(m_notes, {});
}
