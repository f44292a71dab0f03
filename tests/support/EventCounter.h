#pragma once

#include "framework/events/EventSystem.h"

// Counts the deliveries of one event for as long as it lives.
class EventCounter : public engine::Object
{
public:
    explicit EventCounter(std::string_view eventName)
    {
        Vantrel::EventSystem::Instance().AddEventListener(eventName, this, &EventCounter::OnEvent);
    }

    int Count() const { return m_count; }

private:
    void OnEvent() { ++m_count; }

    int m_count = 0;
};
