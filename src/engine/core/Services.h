#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine
{

// Owns everything that is process-wide for one run of the game. Services die with the scope, the newest first, so
// the game can be stopped and started again inside one process. One scope exists at a time: the application's, or
// a test's own.
class Services
{
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static bool Exist();

    // The service of that type, made on first use. One that needs arguments, or is an interface, must be installed.
    template <class T>
    static T& Get()
    {
        if (T* service = Find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>)
            return Install(std::make_unique<T>());
        else
            throw std::logic_error(std::string("service not installed: ") + typeid(T).name());
    }

    // Null when the service has not been made yet, or has already died.
    template <class T>
    static T* Find()
    {
        return static_cast<T*>(Lookup(SlotOf<T>()));
    }

    // Takes the place of an earlier service of that type, which still lives until the scope ends.
    template <class T>
    static T& Install(std::unique_ptr<T> service)
    {
        T& installed = *service;
        Store(SlotOf<T>(), std::shared_ptr<void>(std::move(service)));
        return installed;
    }

private:
    struct Entry
    {
        std::size_t slot;
        std::shared_ptr<void> service;
    };

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    static void* Lookup(std::size_t slot);
    static void Store(std::size_t slot, std::shared_ptr<void> service);

    std::vector<void*> m_bySlot;
    std::vector<Entry> m_byAge;
};

// Gives a class its Instance(), which lives in the current Services scope.
template <class T>
class Service
{
public:
    static T& Instance() { return Services::Get<T>(); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;
};

} // namespace engine
