#pragma once

#include "engine/Forward.h"
#include "engine/animation/Ease.h"

#include <string>
#include <vector>

namespace engine
{

// An animation of a node and its descendants, as a mould describes it.
struct Clip
{
    enum class Property
    {
        X,
        Y,
        OffsetX, // from where the node stood when the animator first moved it
        OffsetY,
        Scale,
        ScaleX,
        ScaleY,
        Angle,
        Alpha,
        Width,
        Height,
        Active,
        Value, // of a slider
        Tint,
        Picture
    };

    struct Key
    {
        float time = 0;
        float number = 0;
        Color color;
        SpritePtr sprite;
    };

    struct Track
    {
        std::string target; // a descendant's name or path; empty for the animator's own node
        Property property = Property::X;
        Ease ease = Ease::InOut;
        std::vector<Key> keys; // at least one, in order of time
    };

    // Sent as a message to the components of the animator's node.
    struct Event
    {
        float time = 0;
        std::string message;
        std::string argument;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::string next; // the clip that follows this one
    std::vector<Track> tracks;
    std::vector<Event> events; // in order of time
};

} // namespace engine
