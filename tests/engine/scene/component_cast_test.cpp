/*
 * Checks the quick cast between a component and its class or interface against the language's own
 * dynamic_cast. The answers must hold for null, for const and for classes asked in mixed order.
 */
#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Two classes of three share an interface, which lies beside the component in each.
struct Drawn {
    virtual ~Drawn() = default;
};
struct Plain final : Component {};
struct Shape final : Component, Drawn {};
struct Label final : Component, Drawn {};

TEST(ComponentCast, TellsEachClassApartHoweverOftenAndInWhateverOrderItIsAsked) {
    Plain plain;
    Shape shape;
    Label label;
    // Classes alternate and return, so an answer remembered for one must not be given for another.
    for (Component* component : std::vector<Component*>{&plain, &shape, &label, &shape, &plain, &label, &shape}) {
        // The interface is a second base, so its address differs from the component's and has to
        // be adjusted.
        EXPECT_EQ(as<Drawn>(component), dynamic_cast<Drawn*>(component));
        EXPECT_EQ(as<Shape>(component), component == &shape ? &shape : nullptr);
        EXPECT_EQ(as<const Label>(static_cast<const Component*>(component)), component == &label ? &label : nullptr);
    }
    EXPECT_EQ(as<Drawn>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace engine
