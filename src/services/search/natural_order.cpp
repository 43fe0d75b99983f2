/*
 * Sorts strings so that the numbers in them count by value. Every run of digits is padded with
 * zeros to the width of the longest run in any key, after which collating the padded copies gives
 * the order. The result is positions, so the caller can order its own unpadded elements.
 */
#include "services/search/natural_order.h"

#include <algorithm>
#include <numeric>

#include "core/text.h"

namespace kav::services::search {

namespace {

constexpr auto DIGITS = "0123456789";

struct DigitRun {
    size_t start;
    size_t length;
};

std::vector<DigitRun> digitRuns(const std::string& text) {
    std::vector<DigitRun> runs;
    for (size_t start = text.find_first_of(DIGITS); start != std::string::npos;) {
        const size_t end = std::min(text.find_first_not_of(DIGITS, start), text.size());
        runs.push_back({start, end - start});
        start = text.find_first_of(DIGITS, end);
    }
    return runs;
}

void padNumbers(std::string& text, size_t width) {
    const std::vector<DigitRun> runs = digitRuns(text);
    // Works from the last run to the first, so that inserted zeros leave the earlier starts valid.
    // At width 2, "A 2" becomes "A 02" and sorts before "A 10".
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) text.insert(run->start, width - run->length, '0');
}

}  // namespace

std::vector<size_t> naturalOrder(std::vector<std::string> keys) {
    size_t width = 0;
    for (const std::string& key : keys)
        for (const DigitRun& run : digitRuns(key)) width = std::max(width, run.length);
    for (std::string& key : keys) padNumbers(key, width);

    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return core::collate(keys[a], keys[b]) < 0; });
    return order;
}

}  // namespace kav::services::search
