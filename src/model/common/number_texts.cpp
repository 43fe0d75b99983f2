/*
 * Reads number texts that carry grouping commas, trailing signs or parentheses. The wider reader
 * first tries the text as it stands, then rewrites its notation to a leading sign and hands it
 * back to the grouped reader.
 */
#include "model/common/number_texts.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kav::model::inline common {

template <class Number>
std::optional<Number> tryParseGrouped(std::string_view text) {
    const size_t separator = text.find(',');
    if (separator == std::string_view::npos) return core::tryParse<Number>(text);
    // Rejects ",5", and also a comma without any digit, as npos is greater than every position.
    if (text.find_first_of("0123456789") > separator) return std::nullopt;

    // Only the whole part loses its commas: "1,234.5" becomes "1234.5", while a comma after the
    // point stays in the text that is parsed.
    const size_t wholePart = std::min(text.find_first_of(".eE"), text.size());
    return core::tryParse<Number>(core::replaceAll(text.substr(0, wholePart), ",", "").append(text.substr(wholePart)));
}

float parseGrouped(std::string_view text) {
    if (const auto value = tryParseGrouped(text)) return *value;
    throw core::FormatError("Not a valid number : '" + std::string(text) + "'");
}

template <class Number>
std::optional<Number> tryParseAnyStyle(std::string_view text) {
    if (const auto plain = tryParseGrouped<Number>(text)) return plain;

    const std::string number = core::trim(core::replaceAll(text, "¤", ""));
    // "(4.5)" is read as "-4.5", and below "4.5-" likewise.
    if (number.starts_with('(') && number.ends_with(')'))
        return tryParseGrouped<Number>("-" + number.substr(1, number.size() - 2));
    if (number.ends_with('-') || number.ends_with('+'))
        return tryParseGrouped<Number>(number.back() + number.substr(0, number.size() - 1));
    return tryParseGrouped<Number>(number);
}

// The templates are defined in this source file, so other number types would not link without a
// line here.
template std::optional<float> tryParseGrouped(std::string_view);
template std::optional<double> tryParseGrouped(std::string_view);
template std::optional<float> tryParseAnyStyle(std::string_view);
template std::optional<double> tryParseAnyStyle(std::string_view);

}  // namespace kav::model::inline common
