#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine
{

enum class LifeStage : std::uint8_t
{
    Alive,
    Retired, // destroyed as far as the game is concerned; its memory lasts to the end of the frame
    Released
};

// Anything that may be gone by the time a callback, a listener or another screen comes back to it: nodes,
// components, scenes, panels. Others refer to it by Handle, and it wraps its own callbacks in Guard.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *m_stage == LifeStage::Alive; }

    // Unique among all objects of the process.
    std::uint64_t InstanceId() const { return m_instanceId; }

    // The callback, made to do nothing once this object has gone. Inside it, `this` is safe to use.
    template <class Callback>
    auto Guard(Callback callback) const
    {
        return [ stage = m_stage, callback = std::move(callback) ](
                   auto&&... arguments) mutable -> void requires std::invocable<Callback&, decltype(arguments)...>
        {
            if (*stage == LifeStage::Alive)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    // The last moment of the object's life: let go here of whatever must not linger until the frame ends.
    virtual void OnRetire() {}

private:
    template <class T>
    friend class Handle;
    friend struct Retire;

    std::shared_ptr<LifeStage> m_stage;
    std::uint64_t m_instanceId;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

// Refers to an object without owning it, and tests false once the object is destroyed. Using it is still harmless
// for the rest of that frame; later, or when empty, it throws, and the engine reports the fault and carries on.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_stage(object ? static_cast<const Object*>(object)->m_stage : nullptr) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other)
        : m_object(other.IsUsable() ? other.m_object : nullptr), m_stage(m_object ? other.m_stage : nullptr)
    {}

    explicit operator bool() const { return m_stage && *m_stage == LifeStage::Alive; }

    T* Get() const { return *this ? m_object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!IsUsable())
            ThrowDeadHandle(typeid(T*));
        return m_object;
    }

    // Empty unless the object is of that class.
    template <class Derived>
    Handle<Derived> As() const
    {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class Other>
    friend class Handle;

    bool IsUsable() const { return m_stage && *m_stage != LifeStage::Released; }

    T* m_object = nullptr;
    std::shared_ptr<const LifeStage> m_stage;
};

// Ends an object's life at once and frees its memory when the frame is over.
struct Retire
{
    void operator()(Object* object) const;
};

// Sole ownership of an object that may be dropped from inside one of its own callbacks.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments)
{
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

// The engine calls this at the end of every frame.
void ReleaseRetiredObjects();

} // namespace engine
