#pragma once

#include <vector>

#include "async/task.h"

namespace halcyra::async {

/// Tries ways of getting a value one after another until one succeeds; each is made only when its turn comes.
/// Their exceptions are dropped: when all have failed, it fails with a null exception.
template <class T>
class PriotizedTask final : public Task<T> {
public:
    using Factory = std::function<TaskPtr<T>()>;

    explicit PriotizedTask(std::vector<Factory> factories) : _factories(std::move(factories)) {}

private:
    void run() override { tryFrom(0); }

    void tryFrom(size_t index) {
        if (index == _factories.size()) return this->fail(nullptr);
        this->forward(_factories[index](), [this, index](const std::exception_ptr&) { tryFrom(index + 1); });
    }

    std::vector<Factory> _factories;
};

}  // namespace halcyra::async
