#include "infrastructure/container/class_description.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "core/type_name.h"
#include "infrastructure/container/tarvo_exception.h"

namespace tarvo {

namespace {

std::unordered_map<std::type_index, Class>& knownClasses() {
    static std::unordered_map<std::type_index, Class> classes;
    return classes;
}

void inherit(const std::vector<MethodInfo>& ofBase, void* (*toBase)(void*), std::vector<MethodInfo>& into) {
    for (const MethodInfo& method : ofBase)
        into.emplace_back(method).invoke = [invoke = method.invoke, toBase](void* instance, const Object* arguments) {
            invoke(toBase(instance), arguments);
        };
}

}  // namespace

Object Class::own(void* object) const {
    return {share(object), type};
}

const Class& Class::remember(const Class& known) {
    return knownClasses().emplace(known.type.info(), known).first->second;
}

const Class* Class::find(const std::type_info& type) {
    const auto found = knownClasses().find(type);
    return found == knownClasses().end() ? nullptr : &found->second;
}

std::string AutoInjectMember::path() const {
    return declaringType->ToString() + "." + name;
}

std::string AutoInjectMember::ToString() const {
    return core::shortTypeName(declaringType->info()) + "." + name;
}

ClassDescription::ClassDescription(const Class& described) : described(described) {
    described.describe(*this);
}

ClassDescription::~ClassDescription() = default;

void ClassDescription::addConstructor(std::initializer_list<Parameter> parameters, void* (*construct)(const Object*),
                                      bool marked) {
    constructors.push_back({parameters, construct, marked});
}

MethodInfo& ClassDescription::addMethod(std::initializer_list<Parameter> parameters, MethodInfo::Invoker invoke) {
    return methods.emplace_back(MethodInfo{&described.type, parameters, std::move(invoke)});
}

void ClassDescription::addProperty(Parameter property, MethodInfo::Invoker set) {
    properties.push_back({&described.type, {property}, std::move(set)});
}

void ClassDescription::addAutoInject(const char* name, AutoInjectMember::Getter getValue, bool isProperty,
                                     Presence presence) {
    autoInjectMembers.push_back({&described.type, name, std::move(getValue), isProperty, presence == CanBeNull});
}

void ClassDescription::include(const Class& base, void* (*toBase)(void*)) {
    const ClassDescription inherited(base);
    inherit(inherited.methods, toBase, methods);
    inherit(inherited.properties, toBase, properties);
    for (const AutoInjectMember& member : inherited.autoInjectMembers)
        autoInjectMembers.emplace_back(member).getValue = [get = member.getValue, toBase](void* instance) {
            return get(toBase(instance));
        };
    _includedBases.push_back(&base.type);
    _includedBases.insert(_includedBases.end(), inherited._includedBases.begin(), inherited._includedBases.end());
}

void ClassDescription::requireIncluded(const Type& base) const {
    if (std::none_of(_includedBases.begin(), _includedBases.end(), [&](const Type* type) { return *type == base; }))
        throw TarvoException("The description of " + described.type.ToString() + " leaves out that of its base " +
                             base.ToString());
}

}  // namespace tarvo
