/*
 * Plays keyframed clips on a node and its descendants. Play looks up the target of each track and
 * shows the first pose; from then on OnFrame moves the clock, poses the targets, sends the events
 * that are due and, at the end, stops or starts the next clip. An event's receiver may call Play
 * or switch the node off in the middle of this, so m_playCount goes up at each start and each
 * deactivation, and a changed count makes the running frame give up. m_targets runs parallel to
 * the playing clip's tracks, so the two must change together.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Clip.h"
#include "engine/core/Log.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

using Property = Clip::Property;

// The track's value at that time, as a key of its own.
Clip::Key Sample(const Clip::Track& track, float time)
{
    // Finds the first key later than the time, so a key counts from its exact moment and the last
    // of several keys at one time wins. Outside the keys the nearest end key holds. Between them
    // next->time is greater than last.time, so the division below cannot be by zero.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Clip::Key::time);
    if (next == track.keys.begin() || next == track.keys.end())
        return next == track.keys.begin() ? track.keys.front() : track.keys.back();

    const Clip::Key& last = *std::prev(next);
    // Active does not blend: with keys 1 at 0 s and 0 at 1 s, it stays 1 at 0.5 s and turns 0 at 1
    // s.
    const float t =
        track.property == Property::Active ? 0 : Eased(track.ease, (time - last.time) / (next->time - last.time));
    return {time, Mix(last.number, next->number, t), Mix(last.color, next->color, t), last.sprite};
}

void Apply(Node& node, Property property, const Clip::Key& key, Vec2 rest)
{
    const float value = key.number;
    const Vec2 position = node.AnchoredPosition();
    switch (property)
    {
    case Property::X:
        return node.SetAnchoredPosition({value, position.y});
    case Property::Y:
        return node.SetAnchoredPosition({position.x, value});
    case Property::OffsetX:
        // Counted from the rest position and not from the current one, or the offset would add up
        // frame by frame: rest 100 and key 20 give 120 each time.
        return node.SetAnchoredPosition({rest.x + value, position.y});
    case Property::OffsetY:
        return node.SetAnchoredPosition({position.x, rest.y + value});
    case Property::Scale:
        return node.SetUniformScale(value);
    case Property::ScaleX:
        return node.SetLocalScale({value, node.LocalScale().y});
    case Property::ScaleY:
        return node.SetLocalScale({node.LocalScale().x, value});
    case Property::Angle:
        return node.SetAngle(value);
    case Property::Alpha:
        // An ease such as OutBack passes its end value on the way, so the blended alpha can leave
        // the range.
        return node.SetAlpha(std::clamp(value, 0.f, 1.f));
    case Property::Width:
        return node.SetSizeDelta({value, node.SizeDelta().y});
    case Property::Height:
        return node.SetSizeDelta({node.SizeDelta().x, value});
    case Property::Active:
        return node.SetActive(value != 0);
    case Property::Value:
        return node.GetComponent<Slider>()->SetValue(value);
    case Property::Tint:
        return node.GetComponent<Drawable>()->SetColor(key.color);
    case Property::Picture:
        return node.GetComponent<SpriteDrawable>()->SetSprite(key.sprite);
    }
}

} // namespace

Animator::Animator(Clips clips, std::string defaultClip)
    : m_clips(std::move(clips)), m_defaultClip(std::move(defaultClip))
{}

void Animator::Play(std::string_view clipName)
{
    const Clip* clip = FindClip(clipName);
    if (!clip)
        return Log::Fault(fmt::format("{} has no clip \"{}\"", GetNode().Path(), clipName));

    m_playing = clip;
    m_time = 0;
    m_nextEvent = 0;
    ++m_playCount;
    m_targets.clear();
    for (const Clip::Track& track : clip->tracks)
        m_targets.push_back(track.target.empty() ? NodeRef(&GetNode()) : GetNode().FindDescendant(track.target));
    Pose();
}

std::string_view Animator::PlayingClip() const
{
    return m_playing ? std::string_view(m_playing->name) : std::string_view();
}

// Deactivation drops the clip where it stands. The raised count also tells a FireEventsUpTo
// further up the call stack to stop.
void Animator::OnActiveChange(bool isActive)
{
    if (!isActive)
    {
        m_playing = nullptr;
        ++m_playCount;
    }
    else if (!m_playing && !m_defaultClip.empty())
        Play(m_defaultClip);
}

void Animator::OnFrame()
{
    const Clip* clip = m_playing;
    if (!clip)
        return;

    m_time += Time::Delta();
    const bool isAtEnd = m_time >= clip->length;
    // Sends the rest of this round's events before wrapping, or they would be lost. With length 1,
    // a step from 0.9 to 1.2 sends those up to 1, wraps to 0.2, and the call below sends those up
    // to 0.2. A length of zero must not reach fmod.
    if (isAtEnd && clip->loops && clip->length > 0)
    {
        if (!FireEventsUpTo(clip->length))
            return;
        m_time = std::fmod(m_time, clip->length);
        m_nextEvent = 0;
    }

    Pose();
    if (!FireEventsUpTo(m_time) || !isAtEnd || clip->loops)
        return;

    // Cleared before Play, which leaves m_playing alone when it finds no clip of that name.
    m_playing = nullptr;
    if (!clip->next.empty())
        Play(clip->next);
}

// False when the clip is no longer playing: an event may start another, or hide or destroy the node.
bool Animator::FireEventsUpTo(float time)
{
    // The count also catches a receiver that restarts the same clip, which a comparison of
    // m_playing would miss.
    const unsigned playCount = m_playCount;
    while (m_playing && m_nextEvent < m_playing->events.size() && m_playing->events[m_nextEvent].time <= time)
    {
        const Clip::Event& event = m_playing->events[m_nextEvent++];
        GetNode().SendMessage(event.message, event.argument);
        if (!IsAlive() || m_playCount != playCount)
            return false;
    }
    return m_playing != nullptr;
}

void Animator::Pose()
{
    // m_playing is tested on each round, because an Active track may switch off the animator's own
    // node and so clear it through OnActiveChange.
    for (std::size_t i = 0; m_playing && i < m_targets.size(); ++i)
    {
        const Clip::Track& track = m_playing->tracks[i];
        Node* target = m_targets[i].Get();
        if (!target)
            continue;

        Vec2 rest;
        // try_emplace keeps the first position recorded for a target, across clips and replays, so
        // repeated offsets do not drift.
        if (track.property == Property::OffsetX || track.property == Property::OffsetY)
            rest = m_restPositions.try_emplace(target->InstanceId(), target->AnchoredPosition()).first->second;
        Apply(*target, track.property, Sample(track, m_time), rest);
    }
}

const Clip* Animator::FindClip(std::string_view clipName) const
{
    const auto found = std::ranges::find_if(m_clips, [&](const auto& clip) { return clip->name == clipName; });
    return found != m_clips.end() ? found->get() : nullptr;
}

} // namespace engine
