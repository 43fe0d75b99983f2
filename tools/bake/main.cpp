/*
 * Offers the two bakers as subcommands of one command line. Parsing fills the folders and then
 * calls back the chosen subcommand, so all the baking happens within CLI11_PARSE. What a baker
 * throws ends as a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/earth/earth.h"
#include "bake/fleet/bake_fleet.h"
#include "bake/folders.h"

int main(int argc, char** argv) try {
    CLI::App app("Bakes the content that KAV Satellites is packaged with.");
    bake::Folders folders;
    app.add_option("--sources", folders.sources, "The folder of the outside data files")->required();
    app.add_option("--resources", folders.resources, "The folder to write into")->required();
    app.require_subcommand(1);

    app.add_subcommand("earth", "The globe's tiles, borders and names")->callback([&] { bake::bakeEarth(folders); });

    // Has to live until parsing is over: the options write into it and the callback reads it, both
    // by reference.
    bake::fleet::FleetFolders fleetFolders;
    auto* fleet = app.add_subcommand("fleet", "The sample fleet, packaged and for the sample server");
    fleet->add_option("--description", fleetFolders.description, "The folder of the hand-written tables")->required();
    fleet->add_option("--fonts", fleetFolders.fonts, "The folder that holds Inter")->required();
    fleet->add_option("--sample", fleetFolders.sample, "The folder of the sample server's content")->required();
    fleet->callback([&] { bake::fleet::bakeFleet(folders, fleetFolders); });

    // Handles only the parser's own errors and its help text, returning their exit code; other
    // exceptions go on to the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "kav-bake: {}\n", error.what());
    return 1;
}
