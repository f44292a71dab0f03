#pragma once

#include <functional>
#include <utility>

// Whoever calls an online service may leave out the callbacks that they have no use for.
template <class... Parameters, class... Arguments>
void CallIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}
