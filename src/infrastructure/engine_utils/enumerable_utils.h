#pragma once

#include <iterator>
#include <limits>
#include <type_traits>

namespace Murvane::Core::collections::utils {

class EnumerableUtils {
public:
    /// The first element with the least criterion. An element whose criterion is not a number or not below the largest
    /// float is never chosen; without any other, the result is the element type's default (a null pointer).
    template <class Sequence, class Criterion>
    static auto GetElementMinimizing(const Sequence& elements, Criterion criterion) {
        std::remove_cvref_t<decltype(*std::begin(elements))> best{};
        float bestValue = std::numeric_limits<float>::max();
        for (const auto& element : elements) {
            if (const float value = criterion(element); value < bestValue) {
                best = element;
                bestValue = value;
            }
        }
        return best;
    }
};

}  // namespace Murvane::Core::collections::utils
