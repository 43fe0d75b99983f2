#pragma once

// Not used by the application; kept as one of the general collections of the task library.

#include <array>
#include <iterator>
#include <utility>

namespace halcyra::collections {

struct EnumerableAdditions {
    template <class T>
    using Singleton = std::array<T, 1>;

    /// A sequence followed by one more element. The sequence is read only when this is walked.
    template <class Sequence, class T>
    struct Concatenation {
        struct Iterator {
            T operator*() const { return at != end ? T(*at) : *last; }
            void operator++() { at != end ? void(++at) : void(last = nullptr); }
            bool operator==(std::default_sentinel_t) const { return !last; }

            decltype(std::cbegin(std::declval<Sequence&>())) at, end;
            const T* last;
        };

        Iterator begin() const { return {std::cbegin(sequence), std::cend(sequence), &instance}; }
        std::default_sentinel_t end() const { return {}; }

        Sequence sequence;
        T instance;
    };

    template <class T>
    static Singleton<T> singleton(T instance) {
        return {std::move(instance)};
    }

    /// Refers to a sequence that has a name, and takes over a temporary one.
    template <class Sequence, class T>
    static Concatenation<Sequence, T> concat(Sequence&& enumerable, T instance) {
        return {std::forward<Sequence>(enumerable), std::move(instance)};
    }
};

}  // namespace halcyra::collections
