/*
 * Parses XML with pugixml into Element trees that own their strings, so nothing refers to the
 * parser's document afterwards. Convert walks the document from top to bottom and stamps each
 * element with its file and line through one shared Origins. Fail puts that origin in front of its
 * message.
 */
#include "engine/mould/Element.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine
{
namespace
{

constexpr int kMaxDepth = 64;

// Turns offsets, asked for in rising order, into "file:line".
class Origins
{
public:
    Origins(std::string_view assetPath, std::string_view xml) : m_assetPath(assetPath), m_xml(xml) {}

    std::string At(std::ptrdiff_t offset)
    {
        // Counting resumes where the last call stopped, so a whole document is scanned only once.
        // A smaller offset than before would get the line already reached.
        for (; m_offset < offset && m_offset < std::ssize(m_xml); ++m_offset)
            m_line += m_xml[static_cast<std::size_t>(m_offset)] == '\n';
        return fmt::format("{}.xml:{}", m_assetPath, m_line);
    }

private:
    std::string_view m_assetPath;
    std::string_view m_xml;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

Element Convert(pugi::xml_node node, Origins& origins, int depth)
{
    Element element{.tag = node.name(), .origin = origins.At(node.offset_debug())};
    // Checked before the children are visited, which bounds the recursion: the root has depth 0,
    // and depth 65 fails.
    if (depth > kMaxDepth)
        element.Fail("nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node child : node.children())
    {
        // By default pugixml drops comments and text that is only whitespace, so neither counts as
        // stray.
        if (child.type() != pugi::node_element)
            element.Fail("holds stray text");
        element.children.push_back(Convert(child, origins, depth + 1));
    }
    return element;
}

} // namespace

Element Element::Parse(std::string_view assetPath, std::string_view xml)
{
    Origins origins(assetPath, xml);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw MouldError(fmt::format("{}: {}", origins.At(result.offset), result.description()));
    return Convert(document.document_element(), origins, 0);
}

// The pointer leads into the attribute list, so it must not be used after a Set or Take on the
// same element.
const std::string* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? &found->value : nullptr;
}

const std::string& Element::Require(std::string_view name) const
{
    const std::string* value = Find(name);
    if (!value)
        Fail(fmt::format("needs the attribute \"{}\"", name));
    return *value;
}

void Element::Set(const Attribute& attribute)
{
    // The attribute passed in must not be one of this element's own, since Take erases that before
    // it is copied.
    Take(attribute.name);
    attributes.push_back(attribute);
}

std::string Element::Take(std::string_view name)
{
    // A missing attribute and an empty one give the same result, so a caller that must tell them
    // apart uses Find first.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

void Element::Fail(std::string_view fault) const
{
    throw MouldError(fmt::format("{}: <{}> {}", origin, tag, fault));
}

} // namespace engine
