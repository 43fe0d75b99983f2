#include "bake/fleet/table.h"

#include <fmt/core.h>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"

namespace bake::fleet {

void readTable(const std::string& path, size_t columns, const std::function<void(const Row&)>& read) {
    const auto lines = core::splitLines(core::readFile(path));
    for (size_t next = 0; next < lines.size();) {
        const size_t first = next;
        std::string text = core::trim(lines[next++]);
        if (text.empty() || text.starts_with('#')) continue;

        const auto goesOn = [&] { return next < lines.size() && core::trim(lines[next]).starts_with('|'); };
        while (core::split(text, '|').size() < columns && goesOn()) text += lines[next++];

        try {
            Row row = core::split(text, '|');
            if (row.size() != columns) throw core::FormatError(fmt::format("{} cells, not {}", row.size(), columns));
            for (auto& cell : row) cell = core::trim(cell);
            read(row);
        } catch (const std::exception& error) {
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
    for (const auto& item : itemsOf(cell, ' ')) numbers.push_back(core::parse<double>(item));
    if (numbers.size() != count) throw core::FormatError(fmt::format("\"{}\" should be {} numbers", cell, count));
    return numbers;
}

}  // namespace bake::fleet
