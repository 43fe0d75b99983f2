/*
 * Reads hand-written tables row by row. readTable joins lines into a row, checks and trims its
 * cells and hands them as a Row to the callback, which can take a cell further apart with itemsOf
 * and numbersOf. What these throw inside the callback passes through readTable, which adds the
 * file and the line.
 */
#include "bake/fleet/table.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"

namespace bake::fleet {

Row::Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<std::string> cells)
    : _columns(std::move(columns)), _cells(std::move(cells)) {}

const std::string& Row::operator[](std::string_view column) const {
    const auto named = std::ranges::find(*_columns, column);
    if (named == _columns->end()) throw core::FormatError(fmt::format("there is no column \"{}\"", column));
    return _cells.at(static_cast<size_t>(named - _columns->begin()));
}

void readTable(const std::string& path, std::vector<std::string> columns, const std::function<void(const Row&)>& read) {
    // Shared by the rows, so that a Row copied by the callback keeps its names after this function
    // has returned.
    const auto names = std::make_shared<const std::vector<std::string>>(std::move(columns));
    const auto lines = core::splitLines(core::readFile(path));
    for (size_t next = 0; next < lines.size();) {
        const size_t first = next;
        std::string text = core::trim(lines[next++]);
        if (text.empty() || text.starts_with('#')) continue;

        // A row goes on only while it is short of cells and the next line begins with "|". With
        // three columns, "a | b" and then "| c" become "a | b| c"; a blank or comment line between
        // them ends the row.
        const auto goesOn = [&] { return next < lines.size() && core::trim(lines[next]).starts_with('|'); };
        while (core::split(text, '|').size() < names->size() && goesOn()) text += lines[next++];

        try {
            std::vector<std::string> cells = core::split(text, '|');
            if (cells.size() != names->size())
                throw core::FormatError(fmt::format("{} cells, not {}", cells.size(), names->size()));
            for (auto& cell : cells) cell = core::trim(cell);
            read(Row(names, std::move(cells)));
        } catch (const std::exception& error) {
            // `first` counts from zero and stays on the row's first line, even when the fault lies
            // in a line that was joined to it.
            throw core::FormatError(fmt::format("{}:{}: {}", path, first + 1, error.what()));
        }
    }
}

std::vector<std::string> itemsOf(std::string_view cell, char separator) {
    std::vector<std::string> items;
    for (const auto& piece : core::split(cell, separator))
        if (auto item = core::trim(piece); !item.empty()) items.push_back(std::move(item));
    return items;
}

std::vector<double> numbersOf(std::string_view cell, size_t count) {
    std::vector<double> numbers;
    // Empty pieces are dropped, so columns of numbers may be lined up with several blanks: "1  2"
    // is two numbers.
    for (const auto& item : itemsOf(cell, ' ')) numbers.push_back(core::parse<double>(item));
    if (numbers.size() != count) throw core::FormatError(fmt::format("\"{}\" should be {} numbers", cell, count));
    return numbers;
}

}  // namespace bake::fleet
