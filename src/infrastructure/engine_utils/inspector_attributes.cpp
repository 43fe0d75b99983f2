/*
 * Decides whether an inspector shows a field, by reading the owner's members by name and comparing
 * them with expected values. An attribute holds a list of conditions and asks each in turn, while
 * a button attribute carries at most one condition, for its reader to evaluate.
 */
#include "infrastructure/engine_utils/inspector_attributes.h"

#include <algorithm>

#include "core/format.h"
#include "core/type_name.h"
#include "engine/platform/console.h"

namespace Murvane::Engine::Core::drawers {

VisibilityCondition::VisibilityCondition(std::string memberName, MemberValue expectedValue)
    : _memberName(std::move(memberName)), _expectedValue(std::move(expectedValue)) {}

bool VisibilityCondition::isVisible(const Inspectable& owner) const {
    const bool isMethod = _memberName.ends_with("()");
    const Inspectable::Members members = isMethod ? owner.methods() : owner.fields();
    // The map's keys have no parentheses, so "isReady()" is looked up as "isReady".
    const auto member = members.find(isMethod ? _memberName.substr(0, _memberName.size() - 2) : _memberName);
    // Variants are equal only if they hold the same alternative, so an int 1 matches neither a
    // float 1 nor true.
    if (member != members.end()) return member->second() == _expectedValue;

    engine::console::warning(core::formatText("No {0} name '{1}' found on object of type '{2}'",
                                              isMethod ? "method" : "field", _memberName,
                                              core::typeName(typeid(owner))));
    return _expectedValue == MemberValue();
}

ConditionalPropertyAttribute::ConditionalPropertyAttribute(std::string memberName, MemberValue expectedValue)
    : _conditions{VisibilityCondition(std::move(memberName), std::move(expectedValue))} {}

ConditionalPropertyAttribute::ConditionalPropertyAttribute(std::vector<VisibilityCondition> conditions)
    : _conditions(std::move(conditions)) {}

bool ConditionalPropertyAttribute::isVisible(const Inspectable& owner) const {
    // Stops at the first condition that fails, so later ones are not read and give no warnings. An
    // empty list counts as visible.
    return std::all_of(_conditions.begin(), _conditions.end(),
                       [&](const VisibilityCondition& condition) { return condition.isVisible(owner); });
}

ActionButtonAttribute::ActionButtonAttribute(std::string method, RuntimeMode mode)
    : runtimeMode(mode), methodName(std::move(method)) {}

ActionButtonAttribute::ActionButtonAttribute(std::string method, std::string memberName, MemberValue expectedValue,
                                             RuntimeMode mode)
    : ActionButtonAttribute(std::move(method), mode) {
    visibilityCondition.emplace(std::move(memberName), std::move(expectedValue));
}

}  // namespace Murvane::Engine::Core::drawers
