/*
 * Reads an XML text and passes its appenders and rules to the LogManager. Load checks the
 * document's form first, then creates all appenders, then the rules, which find their appenders by
 * name in the LogManager. The read functions warn and return null or nothing for an element they
 * cannot use, and the add functions skip it. Exceptions are not caught here and end the loading
 * midway.
 */
#include "infrastructure/logging/logger_configuration.h"

#include <tinyxml2.h>

#include <istream>
#include <iterator>

#include "core/text.h"
#include "engine/engine.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/appenders/appender_types.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/logging/logger_rule.h"

namespace halcyra::logging {

namespace {

using appenders::Appender;
using appenders::AppenderType;
using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;

// A system without work of its own: its destruction, along with the engine that holds it, triggers
// the reset.
class ResetWithEngine final : public engine::System {
public:
    ~ResetWithEngine() override { LogManager::Reset(); }
};

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... arguments) {
    engine::console::warning(fmt::format(format, std::forward<Args>(arguments)...));
}

const XMLElement& requiredChild(const XMLElement& parent, const char* name) {
    if (const XMLElement* child = parent.FirstChildElement(name)) return *child;
    throw core::FormatError(fmt::format("The logging configuration has no '{}' element", name));
}

// Applies the attributes in the order they are written. The appender's name gets no special
// treatment and has to be a property like the others; "type" is merely exempt from the warning, as
// readAppender has used it already.
void setProperties(Appender& appender, const AppenderType& type, const XMLElement& element) {
    for (const XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view name = attribute->Name();
        if (const auto* property = type.findProperty(name))
            property->set(appender, attribute->Value());
        else if (name != "type")
            warn("No property named '{}' found on Appender '{}' at line {}", name, type.fullName,
                 attribute->GetLineNum());
    }
}

std::shared_ptr<Appender> readAppender(const XMLElement& element) {
    const char* written = element.Attribute("type");
    if (!written) {
        warn("Missing 'type' attribute on appender, line {}", element.GetLineNum());
        return nullptr;
    }
    // A short type is completed, so "File" becomes "halcyra.logging.appenders.FileAppender"; one
    // with a dot is taken as a full name.
    const std::string fullName =
        core::contains(written, ".") ? written : fmt::format("halcyra.logging.appenders.{}Appender", written);
    const AppenderType* type = AppenderType::find(fullName);
    if (!type) {
        warn("Unable to find type '{}' at line {}", fullName, element.GetLineNum());
        return nullptr;
    }

    std::shared_ptr<Appender> appender = type->create();
    setProperties(*appender, *type, element);
    // Comes after the properties, so that init() finds them set.
    if (auto* initializable = dynamic_cast<appenders::InitializableAppender*>(appender.get())) initializable->init();
    return appender;
}

void addAppenders(const XMLElement& list) {
    for (const auto* element = list.FirstChildElement("appender"); element;
         element = element->NextSiblingElement("appender"))
        if (auto appender = readAppender(*element)) LogManager::AddAppender(std::move(appender));
}

const XMLAttribute* findAttributeOrWarn(const XMLElement& rule, const char* name) {
    const XMLAttribute* attribute = rule.FindAttribute(name);
    if (!attribute) warn("Missing '{}' attribute on 'rule' at line {}", name, rule.GetLineNum());
    return attribute;
}

// Also finds appenders that were there before this configuration, the built-in
// "defaultEngineConsole" among them.
std::shared_ptr<Appender> findAppenderOrWarn(const std::string& name, int line) {
    std::shared_ptr<Appender> appender = LogManager::GetAppender(name);
    if (!appender) warn("Appender '{}' not found at line {}", name, line);
    return appender;
}

// Returns an empty filter, after a warning, when the pattern is missing or does not compile;
// readRule then drops the rule.
LoggerRule::Filter readFilter(const XMLElement& rule) {
    const XMLAttribute* attribute = findAttributeOrWarn(rule, "pattern");
    if (!attribute) return nullptr;

    const std::string written = attribute->Value();
    // A lone "*" is not a valid regular expression, so it is translated to one that matches every
    // name. Any other pattern is compiled as written.
    const std::string pattern = written == "*" ? ".*" : written;
    LoggerRule::Filter filter = LoggerRule::compile(pattern);
    if (!filter) warn("Invalid regex '{}' for 'pattern' attribute on 'rule' at line {}", pattern, rule.GetLineNum());
    return filter;
}

// Falls back to TRACE both when the attribute is missing, without a warning, and when the name is
// unknown, with one. Names are matched in capitals, so "info" warns and gives TRACE.
LogLevel readMinLevel(const XMLElement& rule) {
    const char* name = rule.Attribute("minLevel");
    if (!name) return LogLevel::TRACE;

    const std::optional<LogLevel> level = common::logLevelNamed(name);
    if (!level) warn("Invalid log level '{}' for 'minLevel' attribute on 'rule' at line {}", name, rule.GetLineNum());
    return level.value_or(LogLevel::TRACE);
}

// Gives no rule when the pattern is unusable or the "appenders" attribute is missing. Names that
// are not found are left out one by one, and the rule is made from the rest, even if none remain.
std::optional<LoggerRule> readRule(const XMLElement& element) {
    const LoggerRule::Filter filter = readFilter(element);
    if (!filter) return std::nullopt;
    const LogLevel minLevel = readMinLevel(element);
    const XMLAttribute* names = findAttributeOrWarn(element, "appenders");
    if (!names) return std::nullopt;

    LoggerRule::Appenders found;
    // Trimming allows blanks after the commas: "file, defaultEngineConsole" looks up "file" and
    // "defaultEngineConsole".
    for (const std::string& name : core::split(names->Value(), ','))
        if (auto appender = findAppenderOrWarn(core::trim(name), names->GetLineNum()))
            found.push_back(std::move(appender));

    const char* name = element.Attribute("name");
    return LoggerRule(name ? name : "", filter, minLevel, std::move(found));
}

// Rules are added in document order, and each AddRule reconfigures all existing loggers.
void addRules(const XMLElement& list) {
    for (const auto* element = list.FirstChildElement("rule"); element; element = element->NextSiblingElement("rule"))
        if (auto rule = readRule(*element)) LogManager::AddRule(std::move(*rule));
}

}  // namespace

void LoggerConfiguration::Load(std::string_view text) {
    // Owns all elements and attributes, so the references and pointers passed to the functions
    // above are valid only during this call.
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw core::FormatError(fmt::format("The logging configuration is not well-formed : {}", document.ErrorStr()));
    const XMLElement* root = document.RootElement();
    if (!root || root->NextSiblingElement())
        throw core::FormatError("The logging configuration must have one root element");

    // Stands before the first addition, so that a configuration which fails halfway is also
    // cleared when the engine goes. Without an engine, nothing here arranges a reset.
    if (engine::Engine::exists()) engine::Engine::current().system<ResetWithEngine>();
    // Appenders must come first, because a rule drops names the LogManager does not know yet. The
    // order of the two elements in the XML does not matter. A missing "rules" element is noticed
    // only after the appenders have been added.
    addAppenders(requiredChild(*root, "appenders"));
    addRules(requiredChild(*root, "rules"));
}

void LoggerConfiguration::Load(std::istream& stream) {
    // Reads the stream to its end into a temporary string, which lives until the other Load
    // returns.
    Load(std::string(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace halcyra::logging
