/*
 * Replaces the global operator new and delete with versions over malloc and free that keep a
 * running total of the bytes held and its highest value. Both counters are atomic, because
 * allocations can come from several threads at once.
 */
#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace support::allocations {

namespace {

std::atomic<size_t> heldBytes;
std::atomic<size_t> peakBytes;

void* allocate(size_t size) {
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a real address.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    // Counts the usable size of the block, which may be more than was asked for. Release can query
    // the same figure, so the two cancel out without storing a size.
    const size_t now = heldBytes += malloc_usable_size(memory);
    // Raises the peak only while this total is above it. When another thread gets in between, the
    // failed exchange reloads peak and the test is made again, so a higher value is not
    // overwritten.
    for (size_t peak = peakBytes; now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
    }
    return memory;
}

void release(void* memory) noexcept {
    if (!memory) return;
    // The size has to be read before the block is freed.
    heldBytes -= malloc_usable_size(memory);
    std::free(memory);
}

}  // namespace

size_t held() {
    return heldBytes;
}

size_t peak() {
    return peakBytes;
}

void resetPeak() {
    // Starts from what is held now and not from zero, so the peak does not begin below the current
    // total.
    peakBytes = heldBytes.load();
}

}  // namespace support::allocations

void* operator new(size_t size) {
    return support::allocations::allocate(size);
}

void* operator new[](size_t size) {
    return support::allocations::allocate(size);
}

void operator delete(void* memory) noexcept {
    support::allocations::release(memory);
}

void operator delete[](void* memory) noexcept {
    support::allocations::release(memory);
}

void operator delete(void* memory, size_t) noexcept {
    support::allocations::release(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    support::allocations::release(memory);
}
