#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Puts the device into the time zone of that name, "Europe/Istanbul" say, until the end of the test, as TZ does for
// the driver. A clock without a zone of its own follows it, and keeps it when it is simulated.
class DeviceZone
{
public:
    explicit DeviceZone(const std::string& name)
    {
        if (const char* before = std::getenv("TZ"))
            m_before = before;
        setenv("TZ", name.c_str(), 1);
        tzset();
    }

    ~DeviceZone()
    {
        if (m_before)
            setenv("TZ", m_before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

private:
    std::optional<std::string> m_before;
};
