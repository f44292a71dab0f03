#pragma once

#include "engine/Forward.h"

#include <string_view>

namespace engine
{

class Overlay;

// A piece of looks or behaviour on a node, which owns it. The engine calls the On... methods.
class Component : public Object
{
public:
    Node& GetNode() const { return *m_node; }

    // Shows or hides the whole node.
    void SetActive(bool active);

    // A disabled component is neither drawn nor updated, and takes no taps.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // When it has been added to its node; for a mould's components, when the whole instance stands.
    virtual void OnCreate() {}
    // Once, before its first frame.
    virtual void OnStart() {}
    // Every frame while active and enabled. An override does not call this one.
    virtual void OnFrame() { m_wantsFrames = false; }
    // When IsActiveAndEnabled() has changed.
    virtual void OnActiveChange(bool /*isActive*/) {}
    virtual void OnRemoved() {}
    // When the application goes to the background (true) or returns.
    virtual void OnPauseChange(bool /*isPause*/) {}
    // When the window gains the focus (true) or loses it.
    virtual void OnFocusChange(bool /*hasFocus*/) {}
    // After everything else has been drawn, for a component that overrides OnFrame.
    virtual void OnOverlayDraw(Overlay& /*overlay*/) {}
    // An animation event, or a message sent to the node. Returns whether the name meant anything to it.
    virtual bool OnMessage(std::string_view /*name*/, std::string_view /*argument*/) { return false; }

private:
    friend class Node;
    friend class World;

    void OnRetire() final;

    Node* m_node = nullptr;
    bool m_isEnabled = true;
    bool m_isStarted = false;
    bool m_wantsFrames = true;
};

} // namespace engine
