/*
 * Turns an expanded element tree into plain values and component makers, and those into live
 * nodes. Compile handles the children first, because clips, sliders and input fields look up their
 * targets among them. It reads the node's kind before its placement, which may keep the size that
 * a sprite has given. Scripts, targets and clip names are checked while compiling, so Build only
 * sets values and calls makers.
 */
#include "engine/mould/Blueprint.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/mould/Attributes.h"
#include "engine/mould/ClipReader.h"
#include "engine/mould/Mould.h"
#include "engine/mould/NodeKinds.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

void ReadPlacement(Blueprint& node, const Element& element, Attributes& attributes)
{
    node.anchors = attributes.Span("anchor").value_or(node.anchors);
    node.pivot = attributes.Place("pivot").value_or(node.pivot);
    node.position = attributes.Pair("pos").value_or(node.position);
    // Without a size, a node whose anchors meet in one point keeps what ReadNodeKind took from the
    // sprite. With the anchors apart the size is a difference from the stretched area, so it falls
    // back to zero.
    node.size = attributes.Pair("size").value_or(node.anchors.min == node.anchors.max ? node.size : Vec2{});
    node.scale = attributes.Pair("scale").value_or(node.scale);
    node.angle = attributes.Number("angle", 0);

    std::vector<float> inset = attributes.Numbers("inset");
    if (inset.empty())
        return;
    // The number is copied first, so that the fill value does not refer to storage that resize may
    // replace.
    if (inset.size() == 1)
        inset.resize(4, float{inset.front()});
    if (inset.size() != 4)
        element.Fail("needs one or four numbers as its inset");
    // An inset of "10 20 30 40" gives low (10, 40) and high (30, 20), hence the size (-40, -60)
    // and, with the pivot at 0.5, the position (-10, 10). This replaces the anchors, size and
    // position read above.
    const Vec2 low{inset[0], inset[3]};
    const Vec2 high{inset[2], inset[1]};
    node.anchors = {{0, 0}, {1, 1}};
    node.size = -(low + high);
    node.position = low + node.size * node.pivot;
}

void ReadScripts(Blueprint& node, const Element& element, Attributes& attributes)
{
    for (const std::string& script : SplitWords(attributes.Text("script").value_or("")))
    {
        if (!Scripts::Instance().Has(script))
            element.Fail(fmt::format("names the unknown script \"{}\"", script));
        node.makers.push_back([script] { return Scripts::Instance().Make(script); });
    }
}

void ReadAnimator(Blueprint& node, const Element& element, Attributes& attributes)
{
    Animator::Clips clips;
    const auto named = [](const std::string& name) { return [&name](const auto& clip) { return clip->name == name; }; };
    for (const Element& child : element.children)
        if (child.tag == "clip")
        {
            auto clip = std::make_shared<const Clip>(ReadClip(child, node));
            // The later clip of a name wins. Children given where a tag is used are appended after
            // the tag's own, so their clips can replace those of the tag.
            std::erase_if(clips, named(clip->name));
            clips.push_back(std::move(clip));
        }

    const std::string defaultClip = attributes.Text("play").value_or("");
    // An empty name asks for no clip. A "play" on a node without clips fails below.
    std::vector<std::string> needed{defaultClip};
    for (const auto& clip : clips)
        needed.push_back(clip->next);
    for (const std::string& name : needed)
        if (!name.empty() && std::ranges::none_of(clips, named(name)))
            element.Fail(fmt::format("has no clip \"{}\"", name));

    if (!clips.empty())
        node.makers.push_back([clips, defaultClip] { return MakeOwned<Animator>(clips, defaultClip); });
}

const Blueprint* FindChild(const Blueprint& parent, std::string_view path)
{
    // Only the first child of a name is followed: for "a/b", a second "a" is not tried when the
    // first lacks a "b".
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(parent.children, path.substr(0, slash), &Blueprint::name);
    if (child == parent.children.end())
        return nullptr;
    return slash == path.npos ? &*child : FindChild(*child, path.substr(slash + 1));
}

} // namespace

Blueprint Blueprint::Compile(const Element& element)
{
    Blueprint node;
    for (const Element& child : element.children)
        if (child.tag != "clip")
            node.children.push_back(Compile(child));

    Attributes attributes(element);
    node.name = attributes.Text("name").value_or(element.tag);
    node.tag = attributes.Text("tag").value_or("");
    node.layer = attributes.Text("layer").value_or("");
    node.alpha = attributes.Number("alpha", 1);
    node.isActive = attributes.Flag("active", true);
    node.isMask = attributes.Flag("mask", false);
    node.blocksTaps = attributes.Flag("blocks", false);

    ReadNodeKind(node, element, attributes);
    ReadPlacement(node, element, attributes);
    ReadScripts(node, element, attributes);
    ReadAnimator(node, element, attributes);
    // Must stay last, since an attribute counts as known only once one of the readers above has
    // asked for it.
    attributes.RefuseTheUnread();
    return node;
}

NodeRef Blueprint::Build(const NodeRef& parent, std::vector<Handle<Component>>& components) const
{
    const NodeRef handle = Node::Create(name, parent);
    Node& node = *handle;
    node.SetTag(tag);
    node.SetLayer(layer);
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    node.SetLocalScale(scale);
    node.SetAngle(angle);
    node.SetAlpha(alpha);
    node.SetActive(isActive);
    node.SetMask(isMask);
    node.SetBlocksTaps(blocksTaps);

    for (const Blueprint& child : children)
        child.Build(handle, components);
    // Makers run in the order in which Compile added them: drawable, widget, scripts, animator.
    for (const Maker& make : makers)
        components.emplace_back(&node.Attach(make()));
    return handle;
}

const Blueprint* Blueprint::FindDescendant(std::string_view path) const
{
    const Blueprint* found = FindChild(*this, path);
    for (auto child = children.begin(); !found && child != children.end(); ++child)
        found = child->FindDescendant(path);
    return found;
}

} // namespace engine
