#pragma once

namespace engine
{

// The name of a SQLite file system that is the system's own, except that a write below a SmallDisk fails as on a full
// disk once it would not fit there. It is registered on first use.
const char* SmallDiskVfs();

} // namespace engine
