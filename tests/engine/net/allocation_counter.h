#pragma once

#include <cstddef>

/// What the program holds of what operator new gave, counted by the replacement of it in this test program.
namespace support::allocations {

size_t held();
/// The most held since the last reset.
size_t peak();
void resetPeak();

}  // namespace support::allocations
