#include "engine/platform/Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine
{

void TuneMemoryForPictures()
{
#ifdef __GLIBC__
    // Screen-sized blocks do stay in the heap: the software renderer takes and frees some in every frame.
    constexpr int kMebibyte = 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 6 * kMebibyte);
    mallopt(M_TRIM_THRESHOLD, 24 * kMebibyte);
#endif
}

void ReturnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine
