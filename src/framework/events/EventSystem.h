#pragma once

#include "engine/core/Object.h"
#include "engine/core/Services.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantrel
{

// Named events with one argument, delivered in the order of registration. A listener is a method of an object and
// goes away with that object. The method takes the event's argument by its own type, or nothing.
class EventSystem : public engine::Service<EventSystem>
{
public:
    using EventHandler = std::function<void(const std::any&)>;

    template <class Owner, class Class, class... Parameter>
    void AddEventListener(std::string_view eventName, Owner* owner, void (Class::*method)(Parameter...))
    {
        static_assert(sizeof...(Parameter) <= 1, "an event has one argument");
        Add(eventName, {owner, IdOf(method), [owner, method]([[maybe_unused]] const std::any& param) {
                            (owner->*method)(std::any_cast<std::decay_t<Parameter>>(param)...);
                        }});
    }

    template <class Owner, class Class, class... Parameter>
    void RemoveEventListener(std::string_view eventName, Owner* owner, void (Class::*method)(Parameter...))
    {
        Remove(eventName, owner, IdOf(method));
    }

    void RemoveAllEventListener(std::string_view eventName);

    // Listeners added or removed meanwhile do not change this delivery, but one whose owner has died is skipped.
    void TriggerEvent(std::string_view eventName, const std::any& param = {});

private:
    struct Listener
    {
        engine::Handle<engine::Object> owner;
        std::string methodId;
        EventHandler handler;
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    // Pointers to methods of different classes cannot be compared, but their bytes can.
    template <class Method>
    static std::string IdOf(Method method)
    {
        return std::string(reinterpret_cast<const char*>(&method), sizeof method);
    }

    void Add(std::string_view eventName, Listener listener);
    void Remove(std::string_view eventName, const engine::Object* owner, const std::string& methodId);

    std::map<std::string, Listeners, std::less<>> m_eventHandlerMap;
};

} // namespace Vantrel
