#pragma once

// Not used by the application; kept for an inspector that shows the fields of components.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// What an inspector needs to know to show a component's fields and buttons only when they apply.
namespace Murvane::Engine::Core::drawers {

/// The first alternative stands for an absent value.
using MemberValue = std::variant<std::monostate, bool, int, float, std::string>;

/// An object whose members can be read by name.
class Inspectable {
public:
    using Members = std::map<std::string, std::function<MemberValue()>>;

    virtual ~Inspectable() = default;

    virtual Members fields() const = 0;
    /// The public ones without parameters.
    virtual Members methods() const = 0;
};

/// Holds while a field has the expected value, or a method, named as "name()", returns it.
class VisibilityCondition {
public:
    VisibilityCondition(std::string memberName, MemberValue expectedValue);

    /// A member that the owner lacks is warned of, and counts as absent.
    bool isVisible(const Inspectable& owner) const;

private:
    std::string _memberName;
    MemberValue _expectedValue;
};

/// Marks a field that is shown only while all its conditions hold.
class ConditionalPropertyAttribute {
public:
    ConditionalPropertyAttribute(std::string memberName, MemberValue expectedValue);
    explicit ConditionalPropertyAttribute(std::vector<VisibilityCondition> conditions);

    bool isVisible(const Inspectable& owner) const;

private:
    std::vector<VisibilityCondition> _conditions;
};

/// Marks a button that calls a method.
struct ActionButtonAttribute {
    enum class RuntimeMode { RUNTIME = 1, EDIT = 2, ANY = 3 };

    explicit ActionButtonAttribute(std::string method, RuntimeMode mode = RuntimeMode::ANY);
    ActionButtonAttribute(std::string method, std::string memberName, MemberValue expectedValue,
                          RuntimeMode mode = RuntimeMode::ANY);

    RuntimeMode runtimeMode;
    std::string methodName;
    std::optional<VisibilityCondition> visibilityCondition;
};

}  // namespace Murvane::Engine::Core::drawers
