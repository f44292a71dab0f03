#pragma once

namespace engine
{

// Left to itself, the allocator keeps picture-sized blocks in its heaps, and the game grows by more than 100 MiB.
void TuneMemoryForPictures();
// Hands the gaps in the heap back to the system. It takes a moment, so it belongs between screens.
void ReturnFreeMemory();

} // namespace engine
