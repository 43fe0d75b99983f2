/*
 * Makes a character key's label from its single code point, and names the shift key after its
 * type.
 */
#include "ui/components/keyboard/v_key.h"

#include "core/text.h"
#include "core/type_name.h"

namespace kav::ui::utils::components::virtualKeyboard {

std::string CharVKey::text() const {
    return core::encodeUtf8({&c, 1});
}

std::string ShiftVKey::ToString() const {
    return core::typeName(typeid(ShiftVKey));
}

}  // namespace kav::ui::utils::components::virtualKeyboard
