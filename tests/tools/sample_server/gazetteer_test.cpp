/*
 * Checks how typed text is matched with a small table of places, one per line with cells divided
 * by tabs. The result is always compared as a whole list, so extra matches and a wrong order fail
 * too.
 */
#include "sample_server/gazetteer.h"

#include <gmock/gmock.h>

#include "core/errors.h"

namespace sample {
namespace {

std::vector<std::string> addressesFor(const Gazetteer& gazetteer, std::string_view typed) {
    std::vector<std::string> addresses;
    for (const Place& place : gazetteer.find(typed)) addresses.push_back(place.address);
    return addresses;
}

TEST(Gazetteer, KnowsATownByItsOtherNamesAndAnswersWithItsFirst) {
    const Gazetteer gazetteer(
        "Guangzhou\tChina\tCN\t23.1167\t113.2500\tCanton\n"
        "Kyiv\tUkraine\tUA\t50.4547\t30.5238\tKiev,Kiew\n"
        "Canton\tUnited States\tUS\t40.7989\t-81.3785\t\n");
    // "kie" begins both Kiev and Kiew but must give Kyiv once. For "canton", Guangzhou comes
    // first, as in the table, though it matches only by another name. "USA" must find a country
    // written as US and United States.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Kiev", {"Kyiv, Ukraine"}},
        {"KIEW, ukraine", {"Kyiv, Ukraine"}},
        {"kie", {"Kyiv, Ukraine"}},
        {"Kiev, China", {}},
        {"canton", {"Guangzhou, China", "Canton, United States"}},
        {"Canton USA", {"Canton, United States"}},
    };
    for (const auto& [typed, addresses] : cases) EXPECT_EQ(addressesFor(gazetteer, typed), addresses) << typed;
}

TEST(Gazetteer, RefusesALineWithoutItsOtherNames) {
    // This line has five cells. A place without other names still needs the last tab, as Canton
    // has above.
    EXPECT_THROW(Gazetteer("Kyiv\tUkraine\tUA\t50.4547\t30.5238\n"), core::FormatError);
}

}  // namespace
}  // namespace sample
