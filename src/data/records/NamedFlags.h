#pragma once

#include "data/masking/SecretJson.h"

#include <span>
#include <string_view>

// Flags that are only ever raised. The save knows each by its name, the game server by its bit in a mask.
class NamedFlags
{
public:
    // Flag n is names[n]; the names must outlive the flags.
    explicit NamedFlags(std::span<const std::string_view> names) : m_names(names) {}

    bool IsRaised(int flag) const
    {
        return flag >= 0 && flag < std::ssize(m_names) && m_raised.ContainsKey(m_names[flag]);
    }
    void Raise(int flag) { m_raised.Add(m_names[flag], 1); }

    int ToMask() const;
    void RaiseAll(int mask);

    engine::Json ToJson() const { return m_raised.ToJson(); }
    void FromJson(const engine::Json& json) { m_raised.FromJson(json); }

private:
    std::span<const std::string_view> m_names;
    SecretJson m_raised{SecretJson::Type::Object};
};
