/*
 * Reads a clip element into tracks of timed keys and a list of timed events. ReadClip takes the
 * clip's own attributes, then hands each child to ReadTracks or ReadEvent, which append to the
 * clip and stretch its length where needed. The node passed along must already have its children,
 * because targets are looked up among them. Each element gets its own Attributes, so an unknown
 * attribute is reported at the element that holds it.
 */
#include "engine/mould/ClipReader.h"

#include "engine/mould/Attributes.h"
#include "engine/mould/Blueprint.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

using Property = Clip::Property;

// Tracks are added to a clip in the order of this table, whatever the order of the attributes in
// the XML.
constexpr std::pair<std::string_view, Property> kProperties[] = {{"x", Property::X},
                                                                 {"y", Property::Y},
                                                                 {"dx", Property::OffsetX},
                                                                 {"dy", Property::OffsetY},
                                                                 {"scale", Property::Scale},
                                                                 {"scale-x", Property::ScaleX},
                                                                 {"scale-y", Property::ScaleY},
                                                                 {"angle", Property::Angle},
                                                                 {"alpha", Property::Alpha},
                                                                 {"width", Property::Width},
                                                                 {"height", Property::Height},
                                                                 {"active", Property::Active},
                                                                 {"value", Property::Value},
                                                                 {"color", Property::Tint},
                                                                 {"sprite", Property::Picture}};

Ease ReadEase(Attributes& attributes)
{
    return attributes.Choice<Ease>("ease", Ease::InOut,
                                   {{"in-out", Ease::InOut},
                                    {"linear", Ease::Linear},
                                    {"in", Ease::InQuad},
                                    {"out", Ease::OutQuad},
                                    {"out-cubic", Ease::OutCubic},
                                    {"out-quart", Ease::OutQuart},
                                    {"in-back", Ease::InBack},
                                    {"out-back", Ease::OutBack},
                                    {"out-bounce", Ease::OutBounce},
                                    {"step", Ease::Step}});
}

// With a delay of 0.2, the word "0.5:10" becomes the number 10 at time 0.7. A word without a colon
// keeps the time a new key starts with, and the delay is not added to it.
Clip::Key ReadKey(std::string_view word, Property property, float delay, const Attributes& attributes)
{
    Clip::Key key;
    if (const std::size_t colon = word.find(':'); colon != word.npos)
    {
        // The time has to be read before remove_prefix cuts it off the word.
        key.time = delay + attributes.ToNumber(word.substr(0, colon));
        word.remove_prefix(colon + 1);
    }

    if (property == Property::Tint)
        key.color = attributes.ToColor(word);
    else if (property == Property::Picture)
        key.sprite = attributes.ToSprite(word);
    else
        key.number = word == "true" ? 1 : word == "false" ? 0 : attributes.ToNumber(word);
    return key;
}

// One element may animate several properties of its target.
void ReadTracks(Clip& clip, const Element& element, const Blueprint& node)
{
    Attributes attributes(element);
    const std::string target = attributes.Text("target").value_or("");
    const Ease ease = ReadEase(attributes);
    const float delay = attributes.Number("delay", 0);
    if (!target.empty() && !node.FindDescendant(target))
        element.Fail(fmt::format("finds no target \"{}\"", target));

    // Every property is asked for, even if absent, so that RefuseTheUnread below objects only to
    // names outside the table.
    for (const auto& [name, property] : kProperties)
    {
        Clip::Track track{target, property, ease, {}};
        for (const std::string& word : SplitWords(attributes.Text(name).value_or("")))
            track.keys.push_back(ReadKey(word, property, delay, attributes));
        if (track.keys.empty())
            continue;
        // Keys must be written in rising time, though equal times pass. The length below relies on
        // this when it takes the last key as the latest.
        if (!std::ranges::is_sorted(track.keys, {}, &Clip::Key::time))
            element.Fail(fmt::format("has the keys of \"{}\" out of order", name));
        // A written length can prolong a clip but not cut it: with a length of 1 and a last key at
        // 1.5, the clip lasts 1.5.
        clip.length = std::max(clip.length, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
    }
    attributes.RefuseTheUnread();
}

void ReadEvent(Clip& clip, const Element& element)
{
    Attributes attributes(element);
    // Makes a missing "call" an error that names this element; the value_or below then merely
    // unwraps the text.
    element.Require("call");
    clip.events.push_back(
        {attributes.Number("at", 0), attributes.Text("call").value_or(""), attributes.Text("arg").value_or("")});
    clip.length = std::max(clip.length, clip.events.back().time);
    attributes.RefuseTheUnread();
}

} // namespace

Clip ReadClip(const Element& element, const Blueprint& node)
{
    Attributes attributes(element);
    Clip clip{.name = attributes.Text("name").value_or(""),
              .length = attributes.Number("length", 0),
              .loops = attributes.Flag("loop", false),
              .next = attributes.Text("next").value_or("")};
    // By now the Expander has taken "like" off the clip, so it does not show up here as an unread
    // attribute.
    attributes.RefuseTheUnread();

    for (const Element& child : element.children)
    {
        if (child.tag == "track")
            ReadTracks(clip, child, node);
        else if (child.tag == "event")
            ReadEvent(clip, child);
        else
            child.Fail("does not belong in a clip");
    }
    // Unlike keys, events may be written in any order. The stable sort lets those of the same time
    // keep their order in the file.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
}

} // namespace engine
