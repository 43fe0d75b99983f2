#pragma once

/// The process's heap: how the allocator keeps it, and when it hands free pages back.
namespace engine::heap {

/// Left to itself, the allocator gives each thread a heap, and each heap keeps the largest pictures it ever held.
/// Threads that come later share the few heaps there are.
void keepHeapsFew();

/// Hands back to the system the pages that freed blocks leave inside the heaps, which the allocator itself only
/// does for those at a heap's end. It takes a millisecond or two; a page comes back, at a fault, once it is used again.
void giveBackFreePages();

}  // namespace engine::heap
