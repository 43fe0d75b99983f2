#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Runs `job` for each index below `count`, on every core, and waits for all of them.
/// When jobs throw, no more are started and the first exception is passed on.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace bake
