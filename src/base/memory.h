#pragma once

namespace lt {

/// Gives the heap's free pages back to the system. The allocator keeps what is freed for the next allocation, so that
/// without this a long run would stay at the size of its busiest moment.
void releaseFreeMemory();

/// Has every block of `ownMappingBytes` or more live in a mapping of its own, which goes back to the system when the
/// block is freed, and the heap give back its top once that much lies free there. Call it once, before the first
/// thread starts. Left to itself, glibc raises both sizes each time it frees a block that had a mapping of its own,
/// to that block's size and twice that, so that before long screen-sized pictures stayed in the heap once freed, and
/// the heap kept megabytes of free pages at its top.
void returnLargeBlocksAtOnce();

/// Screen-sized pictures, captures and whole files lie above it; the textures of labels and icons mostly below, and
/// those come and go too often to be worth a mapping each.
inline constexpr int ownMappingBytes = 1 << 20;

} // namespace lt
