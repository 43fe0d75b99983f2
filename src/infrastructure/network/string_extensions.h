#pragma once

#include "core/format.h"
#include "core/text.h"

namespace halcyra::utils {

struct StringExtensions {
    /// The text forms of the elements with the separator between them; an absent element is an empty text.
    template <class Sequence>
    static std::string join(std::string_view separator, const Sequence& elements) {
        std::vector<std::string> texts;
        for (const auto& element : elements) texts.push_back(core::toText(element));
        return core::join(texts, separator);
    }
};

}  // namespace halcyra::utils
