/*
 * Builds a driver for the application's scene from the command line and lets a script steer it,
 * with the answers on standard output. It draws at every change and loads with as many threads as
 * the window does.
 */
#include <iostream>
#include <sstream>

#include "core/files.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/player/window.h"
#include "recipes/scene.h"

int main(int argc, char** argv) {
    const engine::Usage usage{
        .program = "kav-drive",
        .description = "Runs KAV Satellites without a display and does the steps of SCRIPT (- for standard input).",
        .operand = "SCRIPT",
    };
    return engine::runWithOptions(usage, argc, argv, [](const engine::PlayerOptions& options) {
        const std::string& path = options.words.back();
        // For "-" this stream stays empty and std::cin is read line by line instead, so another
        // program can send a step and read its answer before sending the next.
        std::istringstream file(path == "-" ? "" : core::readFile(path));

        const engine::Application application = kav::recipes::application();
        engine::Driver driver(application.scene, {.options = options,
                                                  .dataFolder = engine::dataFolderOf(application),
                                                  .drawing = engine::Drawing::EveryChange,
                                                  .loaderThreads = engine::Window::LOADER_THREADS});
        engine::runScript(driver, path == "-" ? std::cin : file, std::cout);
    });
}
