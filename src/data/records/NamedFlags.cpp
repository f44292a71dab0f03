/*
 * Converts raised flags to a bit mask and back; flags 0 and 2 give 1 + 4 = 5.
 */
#include "data/records/NamedFlags.h"

int NamedFlags::ToMask() const
{
    int mask = 0;
    for (int flag = 0; flag < std::ssize(m_names); ++flag)
        mask |= IsRaised(flag) ? 1 << flag : 0;
    return mask;
}

// Clear bits lower nothing, and bits beyond the last name are ignored.
void NamedFlags::RaiseAll(int mask)
{
    for (int flag = 0; flag < std::ssize(m_names); ++flag)
    {
        if (mask & (1 << flag))
            Raise(flag);
    }
}
