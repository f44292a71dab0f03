#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{

struct Clip;

// Plays one of its node's clips at a time. What a clip has changed stays as the clip left it.
class Animator final : public Component
{
public:
    using Clips = std::vector<std::shared_ptr<const Clip>>;

    // The default clip, when named, starts whenever the node becomes active with nothing else to play.
    Animator(Clips clips, std::string defaultClip);

    // From the start, whose pose shows at once; the clip's events follow in later frames. A missing clip is a fault.
    void Play(std::string_view clipName);
    bool HasClip(std::string_view clipName) const { return FindClip(clipName) != nullptr; }
    // Empty when the last clip has ended.
    std::string_view PlayingClip() const;

    void OnCreate() override { OnActiveChange(true); }
    void OnFrame() override;
    void OnActiveChange(bool isActive) override;

private:
    const Clip* FindClip(std::string_view clipName) const;
    void Pose();
    bool FireEventsUpTo(float time);

    Clips m_clips;
    std::string m_defaultClip;
    const Clip* m_playing = nullptr;
    std::vector<NodeRef> m_targets; // of the playing clip's tracks
    std::map<std::uint64_t, Vec2> m_restPositions;
    float m_time = 0;
    std::size_t m_nextEvent = 0;
    unsigned m_playCount = 0;
};

} // namespace engine
