/*
 * Keeps a pointer to the single live scope, through which the static Lookup and Store reach its
 * tables. A slot number stands for a type: m_bySlot finds its current service, while m_byAge owns
 * every stored one, oldest first.
 */
#include "engine/core/Services.h"

#include "engine/core/Object.h"

namespace engine
{
namespace
{
Services* s_current = nullptr;
}

Services::Services()
{
    if (s_current)
        throw std::logic_error("only one run of the game can exist at a time");
    s_current = this;
}

Services::~Services()
{
    ReleaseRetiredObjects();
    while (!m_byAge.empty())
    {
        // The entry leaves both tables before its service dies, so a destructor can still find
        // older services but not its own.
        Entry newest = std::move(m_byAge.back());
        m_byAge.pop_back();
        if (m_bySlot[newest.slot] == newest.service.get())
            m_bySlot[newest.slot] = nullptr;
        newest.service.reset();
        ReleaseRetiredObjects();
    }
    s_current = nullptr;
}

bool Services::Exist()
{
    return s_current != nullptr;
}

std::size_t Services::NextSlot()
{
    static std::size_t next = 0;
    // Numbers go on across scopes, so a later run reuses each type's slot.
    return next++;
}

void* Services::Lookup(std::size_t slot)
{
    return s_current && slot < s_current->m_bySlot.size() ? s_current->m_bySlot[slot] : nullptr;
}

void Services::Store(std::size_t slot, std::shared_ptr<void> service)
{
    if (!s_current)
        throw std::logic_error("a service was asked for while the game is not running");
    if (slot >= s_current->m_bySlot.size())
        s_current->m_bySlot.resize(slot + 1);
    s_current->m_bySlot[slot] = service.get();
    s_current->m_byAge.push_back({slot, std::move(service)});
}

} // namespace engine
