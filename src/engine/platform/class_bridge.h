#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// What can cross the bridge.
using BridgeValue = std::variant<bool, int, std::string>;

/// A class on the platform's side of the application: static methods, called by name.
class BridgedClass {
public:
    explicit BridgedClass(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    template <class Result, class... Parameters>
    void define(const std::string& method, Result (*function)(Parameters...)) {
        _methods[method] = {{BridgeValue(std::decay_t<Parameters>()).index()...},
                            caller(function, std::index_sequence_for<Parameters...>())};
    }

    /// Runs on the calling thread. Throws InvalidOperationError when no method of that name takes those arguments.
    BridgeValue callStatic(const std::string& method, const std::vector<BridgeValue>& arguments) const;

private:
    struct Method {
        std::vector<size_t> parameterKinds;
        std::function<BridgeValue(const std::vector<BridgeValue>&)> call;
    };

    template <class Result, class... Parameters, size_t... Index>
    static auto caller(Result (*function)(Parameters...), std::index_sequence<Index...>) {
        return [function]([[maybe_unused]] const std::vector<BridgeValue>& arguments) {
            return BridgeValue(function(std::get<std::decay_t<Parameters>>(arguments[Index])...));
        };
    }

    std::string _name;
    std::map<std::string, Method> _methods;
};

/// The way to code outside the engine. The classes are added at start-up; from then on it is safe from any thread.
class ClassBridge {
public:
    /// A class of that name that is there already stays.
    void add(BridgedClass bridged);

    /// Throws InvalidOperationError when there is no such class.
    std::shared_ptr<const BridgedClass> getClass(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const BridgedClass>> _classes;
};

}  // namespace engine
