#pragma once

#include <iosfwd>

namespace engine {

class Driver;

/// Does the steps of a script, one a line, until it ends or the application quits; what they print goes to `output`.
/// Empty lines and those that begin with "#" are skipped. Throws DriverError, naming the line, at the first that fails.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace engine
