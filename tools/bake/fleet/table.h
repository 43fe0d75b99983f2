#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake::fleet {

/// One row of a hand-written table, whose cells are found by the names of the table's head.
class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<std::string> cells);

    /// Throws FormatError for a column that the head does not name.
    const std::string& operator[](std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> _columns;
    std::vector<std::string> _cells;
};

/// Hands each row of a hand-written table to `read`, as trimmed cells under the names of `columns`. Cells are parted
/// by "|", a row may run over several lines, and "#" begins a comment line; the table's head names its columns for the
/// reader, in the same words: "# name | position | launch".
/// A row of another length, and whatever `read` throws, is a FormatError that names the file and the line.
void readTable(const std::string& path, std::vector<std::string> columns, const std::function<void(const Row&)>& read);

/// The trimmed pieces of a cell that are not empty.
std::vector<std::string> itemsOf(std::string_view cell, char separator);

/// The numbers of a cell, parted by blanks. Throws FormatError unless there are `count` of them.
std::vector<double> numbersOf(std::string_view cell, size_t count);

}  // namespace bake::fleet
