#pragma once

#include <utility>
#include <vector>

// The quicksort behind the deal and the special tiles. It does not keep the order of equal elements, and the order
// it leaves them in decides later random draws: replays depend on every step, so std::sort cannot stand in for it.
// `compare(a, b)` is negative when a comes first.
template <class T, class Compare>
void ListSort(std::vector<T>& list, Compare compare, int low, int high)
{
    if (high <= low)
        return;

    const T pivot = list[low + (high - low) / 2];
    int i = low;
    int j = high;
    for (;;)
    {
        while (i < high && compare(list[i], pivot) < 0)
            ++i;
        while (j > low && compare(pivot, list[j]) < 0)
            --j;
        if (i > j)
            break;
        std::swap(list[i++], list[j--]);
    }
    ListSort(list, compare, low, j);
    ListSort(list, compare, i, high);
}

template <class T, class Compare>
void ListSort(std::vector<T>& list, Compare compare)
{
    ListSort(list, compare, 0, static_cast<int>(list.size()) - 1);
}
