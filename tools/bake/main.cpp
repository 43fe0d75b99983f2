#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/earth/earth.h"
#include "bake/folders.h"

int main(int argc, char** argv) try {
    CLI::App app("Bakes the content that KAV Satellites is packaged with.");
    bake::Folders folders;
    app.add_option("--sources", folders.sources, "The folder of the outside data files")->required();
    app.add_option("--resources", folders.resources, "The folder to write into")->required();
    app.require_subcommand(1);

    app.add_subcommand("earth", "The globe's tiles, borders and names")->callback([&] { bake::bakeEarth(folders); });

    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "kav-bake: {}\n", error.what());
    return 1;
}
