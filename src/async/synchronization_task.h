#pragma once

#include <vector>

#include "async/task.h"

namespace halcyra::async {

namespace detail {

/// One run of a mapping, apart from the types of its elements and results.
struct Mapping {
    size_t count;
    std::function<AnyTaskPtr(size_t)> makeTask;
    std::function<void(size_t, const void*)> store;
    std::function<void()> succeed;
};

void runMapping(const AnyTaskPtr& owner, Mapping mapping);

}  // namespace detail

/// Runs one task per element, all at once, and gives their results in the order of the input. Every element that
/// fails, or whose task cannot be made or started, raises one failure.
template <class T, class U>
class SynchronizationTask final : public Task<std::vector<U>> {
public:
    SynchronizationTask(std::vector<T> input, std::function<TaskPtr<U>(const T&)> function)
        : _input(std::move(input)), _function(std::move(function)) {}

private:
    void run() override {
        const auto output = std::make_shared<std::vector<U>>(_input.size());
        detail::runMapping(this->shared_from_this(),
                           {_input.size(), [this](size_t i) { return _function(_input[i]); },
                            [output](size_t i, const void* result) { (*output)[i] = *static_cast<const U*>(result); },
                            [this, output] { this->succeed(*output); }});
    }

    std::vector<T> _input;
    std::function<TaskPtr<U>(const T&)> _function;
};

}  // namespace halcyra::async
