/*
 * Checks how a teleport's description, written with a few HTML tags, is turned into text for
 * display.
 */
#include <gtest/gtest.h>

#include "ui/screen/sites/teleport_details_panel.h"

namespace kav::ui::screen::officePanel {
namespace {

TEST(TeleportDescription, TheServersTagsBecomePlainText) {
    // An image is dropped only at the start and only if closed. List items lose their line breaks,
    // and outer blanks go last, taking the final break with them.
    const std::pair<const char*, const char*> cases[] = {
        {"<img src=\"dish.jpg\"/> Two dishes > one", "Two dishes > one"},
        {"See <img src=\"dish.jpg\"/>", "See <img src=\"dish.jpg\"/>"},
        {"<img never closed", "<img never closed"},
        {"<ul>\r\n<li>Video</li>\r\n<li>Data</li></ul>", "•Video•Data"},
        {" One <BR \\> two <BR \\><BR \\>three<BR \\>", "One\ntwo\n\nthree"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(TeleportDetailsPanel::formatDescription(written), shown);
    EXPECT_EQ(TeleportDetailsPanel::formatDescription(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace kav::ui::screen::officePanel
