/*
 * Keeps a list of listeners under each event name and calls them in turn when that name is
 * triggered. Listeners are immutable and shared, so a running delivery can hold its own list while
 * the map changes.
 */
#include "framework/events/EventSystem.h"

#include <algorithm>

namespace Vantrel
{

void EventSystem::Add(std::string_view eventName, Listener listener)
{
    Listeners& listeners = m_eventHandlerMap[std::string(eventName)];
    // Listeners whose owner has died are dropped here, when the same event gets a new one;
    // TriggerEvent merely skips them.
    std::erase_if(listeners, [](const auto& other) { return !other->owner; });

    const auto isSame = [&](const auto& other) {
        return other->owner == listener.owner && other->methodId == listener.methodId;
    };
    // The same method of the same owner is kept once, so a repeated registration has no effect.
    if (std::ranges::none_of(listeners, isSame))
        listeners.push_back(std::make_shared<const Listener>(std::move(listener)));
}

void EventSystem::Remove(std::string_view eventName, const engine::Object* owner, const std::string& methodId)
{
    if (const auto found = m_eventHandlerMap.find(eventName); found != m_eventHandlerMap.end())
        std::erase_if(found->second, [&](const auto& listener) {
            return listener->owner.Get() == owner && listener->methodId == methodId;
        });
}

void EventSystem::RemoveAllEventListener(std::string_view eventName)
{
    if (const auto found = m_eventHandlerMap.find(eventName); found != m_eventHandlerMap.end())
        m_eventHandlerMap.erase(found);
}

void EventSystem::TriggerEvent(std::string_view eventName, const std::any& param)
{
    const auto found = m_eventHandlerMap.find(eventName);
    if (found == m_eventHandlerMap.end())
        return;

    // The copied list stays valid even if a handler removes the event's whole map entry.
    const Listeners listeners = found->second;
    for (const auto& listener : listeners)
        if (listener->owner)
            listener->handler(param);
}

} // namespace Vantrel
