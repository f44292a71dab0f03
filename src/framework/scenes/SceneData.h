#pragma once

#include "engine/Forward.h"

#include <any>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace Vantrel
{

// The named arguments with which a scene is entered: SceneData{{"level", 3}, {"callback", [] { ... }}}. Any text is
// kept as a std::string and any callable without parameters as an engine::Action; other values keep their type.
class SceneData
{
public:
    struct Entry
    {
        template <class Value>
        Entry(std::string_view key, Value value) : key(key)
        {
            if constexpr (std::is_null_pointer_v<Value>)
                this->value.reset();
            else if constexpr (std::is_convertible_v<Value, std::string_view>)
                this->value = std::string(std::move(value));
            else if constexpr (std::is_invocable_v<Value&>)
                this->value = engine::Action(std::move(value));
            else
                this->value = std::move(value);
        }

        std::string key;
        std::any value;
    };

    SceneData() = default;
    SceneData(std::initializer_list<Entry> entries);

    void Set(Entry entry);
    bool Has(std::string_view key) const { return m_values.contains(key); }

    // Throws when the value is absent or of another type: the caller and the scene disagree.
    template <class T>
    const T& Get(std::string_view key) const
    {
        const auto found = m_values.find(key);
        const T* value = found != m_values.end() ? std::any_cast<T>(&found->second) : nullptr;
        if (!value)
            ThrowMissing(key);
        return *value;
    }

    template <class T>
    T GetOr(std::string_view key, T fallback = {}) const
    {
        return Has(key) ? Get<T>(key) : fallback;
    }

private:
    [[noreturn]] static void ThrowMissing(std::string_view key);

    std::map<std::string, std::any, std::less<>> m_values;
};

} // namespace Vantrel
