/*
 * Rewrites a mould's element tree until its imports, includes, tags, styles, repeats and shared
 * clips are resolved. Declare first collects the definitions of the common kit, the document and
 * their imports; ExpandInto then walks down from the root and rewrites each element by its tag.
 * What an include or a tag yields goes through ExpandInto again, so definitions may build on each
 * other. The maps hold bare pointers into parsed documents, which m_documents keeps alive for the
 * imported ones.
 */
#include "engine/mould/Expander.h"

#include "engine/assets/Resources.h"
#include "engine/mould/Attributes.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

constexpr std::string_view kCommonKit = "UI/kit";
// Moulds can be downloaded, so one that uses itself or multiplies without end must be refused.
constexpr int kMaxDepth = 64;
// Counts each call of ExpandInto over the whole mould. Three nested repeats of 100 stay shallow
// but would make a million elements, which the depth limit alone would not stop.
constexpr int kMaxElements = 20000;

using Parameters = std::map<std::string, std::string, std::less<>>;

// A mould's XML as it stands in its file.
struct MouldSource
{
    static constexpr std::string_view kExtension = ".xml";
    // Lets a MouldError through, where Mould::Decode would catch it.
    static std::shared_ptr<const MouldSource> Decode(std::string_view path, std::string bytes)
    {
        return std::make_shared<MouldSource>(Element::Parse(path, bytes));
    }

    Element document;
};

// Replaces $name and ${name}; names that are not among the parameters are left for an enclosing repeat or tag.
std::string Substituted(const std::string& text, const Parameters& parameters)
{
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at + 1))
    {
        // For a "$" at the very end this reads the string's terminating null, which is no brace.
        const std::size_t braces = text[at + 1] == '{';
        const std::size_t start = at + 1 + braces;
        // Digits and underscores belong to a name: with i = 2, "row${i}_x" becomes "row2_x", while
        // "row$i_x" asks for a parameter "i_x".
        const std::size_t end =
            std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789", start), text.size());
        if (const auto found = parameters.find(text.substr(start, end - start));
            found != parameters.end() && at >= done)
        {
            // Inserted values are not searched again, because the loop runs over the original
            // text; a value holding a "$" cannot make it endless.
            result += text.substr(done, at - done) + found->second;
            done = std::min(end + braces, text.size());
        }
    }
    return result + text.substr(done);
}

void Substitute(Element& element, const Parameters& parameters)
{
    for (Element::Attribute& attribute : element.attributes)
        if (attribute.value.find('$') != std::string::npos)
            attribute.value = Substituted(attribute.value, parameters);
    for (Element& child : element.children)
        Substitute(child, parameters);
}

// Takes from the guests those that belong into the slots below the host.
void FillSlots(Element& host, std::vector<Element>& guests)
{
    std::vector<Element> children;
    for (Element& child : host.children)
    {
        // Slots are searched for in the host only. Those inside a guest stay as they are.
        if (child.tag != "slot")
        {
            FillSlots(child, guests);
            children.push_back(std::move(child));
            continue;
        }

        const std::string slotName = child.Take("name");
        // A clip that names no slot stays out even of the unnamed one. Merged then appends it to
        // the root, whose animator will own it.
        const auto staysOut = [&](const Element& guest) {
            const std::string* wish = guest.Find("slot");
            return (wish ? *wish : "") != slotName || (guest.tag == "clip" && !wish);
        };
        const auto entering = std::stable_partition(guests.begin(), guests.end(), staysOut);
        for (auto guest = entering; guest != guests.end(); ++guest)
        {
            guest->Take("slot");
            children.push_back(std::move(*guest));
        }
        guests.erase(entering, guests.end());
    }
    host.children = std::move(children);
}

// Gives the root of a tag or an included mould the attributes and children of the element that uses it.
Element Merged(Element root, Element use)
{
    // The root's styles go first and the user's last, because ApplyStyles lets later names win.
    if (const std::string* style = root.Find("style"); style && use.Find("style"))
        use.Set({"style", *style + " " + use.Require("style")});
    for (const Element::Attribute& attribute : use.attributes)
        root.Set(attribute);
    FillSlots(root, use.children);
    std::ranges::move(use.children, std::back_inserter(root.children));
    // Later errors then point to the place of use rather than to the definition.
    root.origin = std::move(use.origin);
    return root;
}

} // namespace

Element Expander::Expand(const Element& document)
{
    Expander expander;
    // The kit comes first, so that the document's own definitions replace those of the same name.
    expander.Import(std::string(kCommonKit), document);
    const Element* root = expander.Declare(document);
    if (!root)
        return {.tag = "node"};

    // The root may expand to no element, as with a false "if", or to several, as with a repeat.
    std::vector<Element> roots;
    expander.ExpandInto(roots, *root, 0);
    if (roots.size() != 1)
        root->Fail("must be one node");
    return std::move(roots.front());
}

// Takes note of what the document shares, and returns its root if it has one.
const Element* Expander::Declare(const Element& document)
{
    if (document.tag != "mould")
        return &document;

    const Element* root = nullptr;
    for (const Element& child : document.children)
    {
        if (child.tag == "import")
            Import(child.Require("mould"), child);
        else if (child.tag == "style")
            m_styles[child.Require("name")] = &child;
        else if (child.tag == "clip")
            m_clips[child.Require("name")] = &child;
        else if (child.tag == "define")
            m_tags[child.Require("tag")] = &child;
        else if (std::exchange(root, &child))
            child.Fail("is a second root");
    }
    return root;
}

const Element* Expander::Import(const std::string& path, const Element& user)
{
    // The path is entered with a null root before loading, so moulds that import each other do not
    // load forever. A repeated import declares nothing anew.
    if (const auto [known, isNew] = m_importedRoots.try_emplace(path); !isNew)
        return known->second;

    const auto source = Resources::Instance().LoadLinked<MouldSource>(path);
    if (!source)
        user.Fail(fmt::format("names the missing mould \"{}\"", path));
    m_documents.emplace_back(source, &source->document);
    const Element* root = Declare(source->document);
    return m_importedRoots[path] = root;
}

void Expander::ExpandInto(std::vector<Element>& siblings, Element element, int depth)
{
    if (depth > kMaxDepth || ++m_elementCount > kMaxElements)
        element.Fail("grows without end");
    // Only an empty value or "false" drops the element; any other text, even "0", keeps it.
    if (element.Find("if"))
        if (const std::string condition = element.Take("if"); condition.empty() || condition == "false")
            return;

    // Include and UseTag have replaced the slots of what they merged. One that is left has no user
    // to fill it and vanishes.
    if (element.tag == "slot")
        return;
    if (element.tag == "repeat")
        return Repeat(siblings, element, depth);
    if (element.tag == "include")
        return ExpandInto(siblings, Include(std::move(element)), depth + 1);
    // Looked up before the built-in kinds, so a define may take over a tag such as "button". Its
    // body cannot then use that tag itself without running into the depth limit.
    if (const auto definition = m_tags.find(element.tag); definition != m_tags.end())
        return ExpandInto(siblings, UseTag(*definition->second, std::move(element)), depth + 1);

    ApplyStyles(element, depth);
    if (element.tag == "clip")
        CompleteClip(element);
    // The children are moved out first, since the list is refilled during the loop and one child
    // may yield none or many.
    for (Element& child : std::exchange(element.children, {}))
        ExpandInto(element.children, std::move(child), depth + 1);
    siblings.push_back(std::move(element));
}

void Expander::Repeat(std::vector<Element>& siblings, const Element& repeat, int depth)
{
    Attributes attributes(repeat);
    const int count = static_cast<int>(attributes.Number("count", 0));
    const int from = static_cast<int>(attributes.Number("from", 0));
    const std::optional<Vec2> step = attributes.Pair("step");
    attributes.RefuseTheUnread();

    for (int i = 0; i < count; ++i)
        for (Element copy : repeat.children)
        {
            Substitute(copy, {{"i", std::to_string(from + i)}});
            if (step)
            {
                // With from = 5, a step of "0 -40" and a pos of "10 0", the copies numbered 5, 6
                // and 7 stand at y = 0, -40 and -80. Only a pos written on the copy itself is
                // seen, as styles and tags are applied later.
                const Vec2 position = Attributes(copy).Pair("pos").value_or(Vec2{}) + *step * static_cast<float>(i);
                copy.Set({"pos", fmt::format("{} {}", position.x, position.y)});
            }
            ExpandInto(siblings, std::move(copy), depth + 1);
        }
}

Element Expander::Include(Element include)
{
    const std::string path = include.Require("mould");
    const Element* root = Import(path, include);
    if (!root)
        include.Fail(fmt::format("names \"{}\", which has no root", path));

    include.Take("mould");
    // Without a name on either side, "UI/shop/card" gives "card".
    if (!include.Find("name") && !root->Find("name"))
        include.Set({"name", path.substr(path.rfind('/') + 1)});
    return Merged(*root, std::move(include));
}

Element Expander::UseTag(const Element& definition, Element use) const
{
    if (definition.children.size() != 1)
        definition.Fail("must hold one element");

    Parameters parameters;
    // The define's attributes are its parameters and their defaults. Taking them from the use
    // keeps them off the root, while attributes that are not declared pass on to it through
    // Merged.
    for (const auto& [name, fallback] : definition.attributes)
        if (name != "tag")
            parameters[name] = use.Find(name) ? use.Take(name) : fallback;

    Element root = definition.children.front();
    // Done before merging, so the user's own attributes and children are left untouched.
    Substitute(root, parameters);
    return Merged(std::move(root), std::move(use));
}

void Expander::ApplyStyles(Element& element, int depth) const
{
    const std::vector<std::string> names = SplitWords(element.Take("style"));
    // Attributes are only added where missing, so going backwards lets the last style win: in "a
    // b", b beats a, and the element's own attributes beat both.
    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        const auto found = m_styles.find(*name);
        if (found == m_styles.end() || depth > kMaxDepth)
            element.Fail(fmt::format("names the unknown or circular style \"{}\"", *name));

        Element style = *found->second;
        style.Take("name");
        // The style's own styles are resolved on the copy, after its own attributes and thus
        // weaker. The rising depth ends a circle.
        ApplyStyles(style, depth + 1);
        for (const Element::Attribute& attribute : style.attributes)
            if (!element.Find(attribute.name))
                element.attributes.push_back(attribute);
    }
}

void Expander::CompleteClip(Element& clip) const
{
    for (int depth = 0; clip.Find("like"); ++depth)
    {
        // Taken off before merging, so that a "like" left afterwards is the shared clip's own and
        // the loop follows the chain.
        const std::string name = clip.Take("like");
        const auto found = m_clips.find(name);
        if (found == m_clips.end() || depth > kMaxDepth)
            clip.Fail(fmt::format("is like the unknown or circular clip \"{}\"", name));
        clip = Merged(*found->second, std::move(clip));
    }
}

} // namespace engine
