#pragma once

namespace lt {

/// Gives the heap's free pages back to the system. The allocator keeps what is freed for the next allocation, so that
/// without this a long run would stay at the size of its busiest moment.
void releaseFreeMemory();

} // namespace lt
