#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::fleet {

using Row = std::vector<std::string>;

/// Hands each row of a hand-written table to `read`, as `columns` trimmed cells. Cells are parted by "|", a row may
/// run over several lines, and "#" begins a comment line.
/// A row of another length, and whatever `read` throws, is a FormatError that names the file and the line.
void readTable(const std::string& path, size_t columns, const std::function<void(const Row&)>& read);

/// The trimmed pieces of a cell that are not empty.
std::vector<std::string> itemsOf(std::string_view cell, char separator);

/// The numbers of a cell, parted by blanks. Throws FormatError unless there are `count` of them.
std::vector<double> numbersOf(std::string_view cell, size_t count);

}  // namespace bake::fleet
