// Reading and writing JSON text. The library's header is slow to compile, so only this file includes it.

#include "engine/formats/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <utility>

namespace engine
{

// Builds a value from the parser's events; the lower-case names are the library's.
class JsonBuilder
{
public:
    explicit JsonBuilder(int maxDepth) : m_maxDepth(maxDepth) {}

    // Empties the builder's result, so it is to be called once, after a successful parse.
    Json TakeResult() { return std::move(m_result); }

    // The parser stops as soon as one of these handlers returns false, and sax_parse then returns
    // false too.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value)
    {
        // Values above 9223372036854775807 do not fit the signed field and are kept as doubles,
        // possibly rounded.
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool end_object() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

    bool key(std::string& name)
    {
        // The parser reports names only inside an object, so the innermost open level exists and
        // is one.
        Level& level = m_open.back();
        // The candidate index is the place the next new member will take. For {"a":1,"b":2,"a":3}
        // the second "a" finds index 0 again, so 3 replaces 1 in the first place. The map copies
        // the name, which leaves it free to be moved below.
        const auto [entry, isNew] = level.indexOfKey.try_emplace(name, level.value.m_members.size());
        if (isNew)
            level.value.m_members.push_back({std::move(name), {}});
        level.currentMember = entry->second;
        return true;
    }

private:
    struct Level
    {
        Json value;
        std::unordered_map<std::string, std::size_t> indexOfKey; // keeps a huge object from costing quadratic time
        // Set by key() and used by the next Put at this level. Each level has its own, so a nested
        // object does not disturb the member its parent is waiting to fill.
        std::size_t currentMember = 0;
    };

    bool Put(Json value)
    {
        // With no container open, the value is the whole document.
        if (m_open.empty())
            m_result = std::move(value);
        else if (Level& level = m_open.back(); level.value.IsArray())
            level.value.Add(std::move(value));
        else
            level.value.m_members[level.currentMember].value = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        m_open.push_back({std::move(container)});
        // The new level is counted too: a limit of 1 accepts [1] but refuses [[1]]. Scalars are
        // not counted, and a negative limit refuses every container.
        return std::cmp_less_equal(m_open.size(), m_maxDepth);
    }

    bool Close()
    {
        // A container joins its parent only once complete. Its level must be popped before Put,
        // which would otherwise store it into the emptied level itself.
        Json container = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(container));
    }

    int m_maxDepth;
    std::vector<Level> m_open;
    Json m_result;
};

namespace
{
class JsonWriter
{
public:
    explicit JsonWriter(int indent) : m_indent(indent) {}

    std::string TakeText() { return std::move(m_text); }

    void Write(const Json& value)
    {
        if (value.IsArray())
            WriteList('[', value.Items(), ']');
        else if (value.IsObject())
            WriteList('{', value.Members(), '}');
        else if (value.IsString())
            WriteScalar(value.AsString());
        else if (value.IsDouble())
            WriteScalar(value.AsDouble());
        else if (value.IsInteger())
            m_text += std::to_string(value.AsLong());
        else if (value.IsBool())
            m_text += value.AsBool() ? "true" : "false";
        else
            m_text += "null";
    }

private:
    void Write(const Json::Member& member)
    {
        WriteScalar(member.key);
        m_text += m_indent < 0 ? ":" : ": ";
        Write(member.value);
    }

    // The library does the quoting, escaping and number formatting. The replace handler matters
    // because the default one throws on invalid UTF-8.
    void WriteScalar(const nlohmann::json& scalar)
    {
        m_text += scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Serves arrays and objects alike: the entry type selects the Write overload for a plain value
    // or for a named member.
    template <class Entry>
    void WriteList(char open, const std::vector<Entry>& entries, char close)
    {
        m_text += open;
        ++m_depth;
        for (const Entry& entry : entries)
        {
            // Compares addresses, not values, so an entry equal to the first still gets its comma.
            if (&entry != &entries.front())
                m_text += ',';
            BreakLine();
            Write(entry);
        }
        // Lowered before the last break so that the closing bracket lines up with the line that
        // opened the list. An empty list stays on one line as [] or {}.
        --m_depth;
        if (!entries.empty())
            BreakLine();
        m_text += close;
    }

    void BreakLine()
    {
        // An indent of 0 still breaks lines, just without spaces; with an indent of 4, depth 2
        // gives 8 spaces.
        if (m_indent >= 0)
            m_text.append("\n").append(m_depth * m_indent, ' ');
    }

    int m_indent;
    int m_depth = 0;
    std::string m_text;
};
} // namespace

std::optional<Json> Json::Parse(std::string_view text, int maxDepth)
{
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    JsonBuilder builder(maxDepth);
    // Text left over after the first value is a parse error as well, so "1 2" gives an empty
    // result.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return builder.TakeResult();
}

std::string Json::Dump(int indent) const
{
    JsonWriter writer(indent);
    writer.Write(*this);
    return writer.TakeText();
}

} // namespace engine
