#pragma once

#include <vector>

#include "model/fwd.h"

namespace kav::model::inline satellites {

/// What search and the result lists can show.
class SearchableEntity {
public:
    virtual ~SearchableEntity() = default;

    /// The texts that a search matches, absent ones included.
    virtual std::vector<OptionalText> searchableTexts() const = 0;

    /// The header under which result lists put the object.
    virtual OptionalText group() const { return std::nullopt; }
};

}  // namespace kav::model::inline satellites
