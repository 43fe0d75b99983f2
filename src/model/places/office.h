#pragma once

#include "model/common/coordinate.h"
#include "model/common/entity_list.h"
#include "model/satellites/searchable_entity.h"

namespace kav::model::inline offices {

class Office final : public SearchableEntity {
public:
    OptionalText name;  ///< A key; `title` is what is shown.
    OptionalText title;
    OptionalText google_address;  ///< The postal address, on several lines.
    OptionalText latitude;
    OptionalText longitude;
    OptionalText address;
    OptionalText phone;
    OptionalText fax;

    /// Throws FormatError when either text is missing or no number.
    Coordinate coordinate() const;

    std::vector<OptionalText> searchableTexts() const override { return {name, title, address}; }
    std::string ToString() const { return name.value_or(""); }

    void mapKeys(engine::json::Keys& keys);
};

class Offices : public EntityList<Office> {
public:
    using EntityList::EntityList;

    List& offices() { return _items; }

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav::model::inline offices
