/*
 * Reads a script line by line, looks up the first word of each in a table and runs that step on
 * the driver with the rest of the line as its argument. The functions in the table read the
 * argument through Step, whose checks throw DriverError, and print their answers through it. A
 * failure is thrown again with the line's number and text, which ends the script.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include "core/numbers.h"
#include "core/text.h"
#include "drive/driver.h"

namespace engine {

namespace {

constexpr float LARGEST_NUMBER = 1e6f;

/// One line of a script: what follows its first word, and where it prints.
struct Step {
    Driver& driver;
    std::ostream& output;
    std::string rest;

    // The argument with its blanks, so that `type` can enter leading and trailing spaces. Steps
    // that take a name use name(), which trims them.
    const std::string& text() const {
        if (rest.empty()) throw DriverError("The step lacks its argument");
        return rest;
    }

    std::string name() const { return core::trim(text()); }

    std::vector<float> numbers(size_t count) const {
        std::vector<float> values;
        for (const std::string& word : core::split(rest, ' ')) {
            // Several blanks in a row give empty words, so "10  20" still counts as two numbers.
            if (word.empty()) continue;
            values.push_back(core::parse<float>(word));
            if (std::abs(values.back()) > LARGEST_NUMBER) throw DriverError(word + " is too large");
        }
        // Too many numbers fail just as too few do: `tap` accepts neither "10" nor "10 20 30".
        if (values.size() != count) throw DriverError(fmt::format("The step takes {} number(s)", count));
        return values;
    }

    float number() const { return numbers(1)[0]; }

    Vector2 position() const {
        const std::vector<float> xy = numbers(2);
        return {xy[0], xy[1]};
    }

    void print(const std::vector<std::string>& lines) const {
        // A text of several lines is joined into one, so that each item takes exactly one line of
        // the output.
        for (const std::string& line : lines) output << core::join(core::splitLines(line), " ") << '\n';
        // A program at the other end of a pipe must get the answer before the next step starts to
        // wait.
        output.flush();
    }
};

Key keyNamed(const std::string& name) {
    if (name == "Escape") return Key::Escape;
    if (name == "Enter") return Key::Enter;
    if (name == "Backspace") return Key::Backspace;
    throw DriverError("The keys are Escape, Enter and Backspace");
}

void drag(const Step& step) {
    const std::vector<float> values = step.numbers(5);
    step.driver.drag({values[0], values[1]}, {values[2], values[3]}, values[4]);
}

const std::map<std::string, void (*)(const Step&)> STEPS = {
    {"ready", [](const Step& step) { step.driver.ready(); }},
    {"wait", [](const Step& step) { step.driver.waitWithServers(step.number()); }},
    {"wait-text", [](const Step& step) { step.driver.waitText(step.name()); }},
    {"wait-object", [](const Step& step) { step.driver.waitObject(step.name()); }},
    {"tap-text", [](const Step& step) { step.driver.tapText(step.name()); }},
    {"tap-object", [](const Step& step) { step.driver.tapObject(step.name()); }},
    {"tap", [](const Step& step) { step.driver.tap(step.position()); }},
    {"long-press", [](const Step& step) { step.driver.longPress(step.position()); }},
    {"drag", drag},
    {"pinch", [](const Step& step) { step.driver.pinch(step.number()); }},
    {"wheel", [](const Step& step) { step.driver.wheel(step.number()); }},
    {"type", [](const Step& step) { step.driver.type(step.text()); }},
    {"key", [](const Step& step) { step.driver.key(keyNamed(step.name())); }},
    {"resize", [](const Step& step) { step.driver.resize(parseScreenSize(step.name())); }},
    {"texts", [](const Step& step) { step.print(step.driver.texts()); }},
    {"objects", [](const Step& step) { step.print(step.driver.objects()); }},
    {"screenshot", [](const Step& step) { step.driver.screenshot(step.name()); }},
    {"rect",
     [](const Step& step) {
         const Rect area = step.driver.rectOf(step.name());
         step.print({fmt::format("rect {}: {} {} {} {}", step.name(), std::lround(area.x), std::lround(area.y),
                                 std::lround(area.width), std::lround(area.height))});
     }},
    {"stats", [](const Step& step) { step.print({step.driver.stats().toJson()}); }},
};

void runLine(Driver& driver, std::string line, std::ostream& output) {
    // getline leaves the carriage return of Windows line ends, which would otherwise become part
    // of the step's name or argument.
    if (line.ends_with('\r')) line.pop_back();
    // On a line of nothing but blanks the search gives npos, and erase then empties the line, so
    // that it is skipped below.
    line.erase(0, line.find_first_not_of(" \t"));
    if (line.empty() || line.starts_with('#')) return;

    // "wait 2" splits into "wait" and "2". Without a blank, as in "ready", substr takes the whole
    // line and the argument is empty. Only the first space is dropped; further ones stay in the
    // argument.
    const size_t blank = line.find(' ');
    const auto step = STEPS.find(line.substr(0, blank));
    if (step == STEPS.end()) throw DriverError("There is no such step");
    step->second({driver, output, blank == std::string::npos ? "" : line.substr(blank + 1)});
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    // The quit request is checked before getline, so that no further line is awaited from standard
    // input once the application has quit. Skipped lines count too, which keeps the number equal
    // to the one an editor shows.
    for (int number = 1; !driver.engine().quitRequested() && std::getline(script, line); ++number) {
        try {
            runLine(driver, line, output);
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("Line {}, \"{}\": {}", number, core::trim(line), error.what()));
        }
    }
}

}  // namespace engine
