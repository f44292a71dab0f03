#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

// The handlers of one thing that a widget reports. A handler may change them, or destroy the widget.
template <class... Arguments>
class Signal
{
public:
    using Handler = std::function<void(Arguments...)>;

    void Add(Handler handler) { m_handlers.push_back(std::move(handler)); }
    void Clear() { m_handlers.clear(); }
    bool IsEmpty() const { return m_handlers.empty(); }
    void Fire(Arguments... arguments) const
    {
        for (const Handler& handler : std::vector<Handler>(m_handlers))
            if (handler)
                handler(arguments...);
    }

private:
    std::vector<Handler> m_handlers;
};

// A component that a finger works. A touch goes to the nearest widget at or above the node that it lands on; once
// it moves, to the nearest that takes drags. Points are in the world.
class Widget : public Component
{
public:
    void OnCreate() override;

    virtual bool TakesTaps() const { return true; }
    virtual void OnPress(Vec2 /*point*/) {}
    // The touch has ended, or has turned into a drag of another widget.
    virtual void OnRelease() {}
    // The touch has ended on the widget where it began.
    virtual void OnTap() {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}
};

} // namespace engine
