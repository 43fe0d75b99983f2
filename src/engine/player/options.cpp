/*
 * Turns a command line into PlayerOptions and wraps a whole program run around it. runWithOptions
 * registers callbacks that write into one PlayerOptions, lets the parser call them, adds the raw
 * arguments and hands the result to `run`. Values are checked while parsing, so a bad one ends
 * with the usage text before `run` starts.
 */
#include "engine/player/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"

namespace engine {

namespace {

constexpr int LONGEST_SIDE = 8192;
constexpr int BAD_USAGE = 2;

const std::map<std::string, PlatformId> PLATFORMS = {
    {"linux", PlatformId::LinuxPlayer},
    {"android", PlatformId::Android},
    {"web", PlatformId::WebPlayer},
    {"macos-editor", PlatformId::MacOSEditor},
    {"windows", PlatformId::WindowsPlayer},
    {"iphone", PlatformId::IPhonePlayer},
    {"windows-editor", PlatformId::WindowsEditor},
    {"linux-editor", PlatformId::LinuxEditor},
};

float parseDensity(const std::string& text) {
    const float dpi = core::parse<float>(text);
    if (dpi < 10 || dpi > 2000) throw core::FormatError(text + " is no density from 10 to 2000");
    return dpi;
}

void describe(CLI::App& app, const Usage& usage, PlayerOptions& options) {
    // TakeLast lets a repeated option override the earlier one: `--dpi 96 --dpi 120` gives 120.
    const auto addOption = [&](const char* name, const char* help, const std::function<void(const std::string&)>& set) {
        return app.add_option_function(name, set, help)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    // The membership check runs before the callback, so `at` finds its key.
    addOption("--platform", "What the engine reports", [&](auto& name) { options.platform = PLATFORMS.at(name); })
        ->check(CLI::IsMember(PLATFORMS))
        ->type_name("NAME");
    addOption("--screen", "Its size in pixels; 1280x800", [&](auto& size) {
        options.size = parseScreenSize(size);
    })->type_name("WxH");
    addOption("--dpi", "Its density", [&](auto& dpi) { options.dpi = parseDensity(dpi); })->type_name("N");
    app.add_flag("--fullscreen", options.fullscreen, "Fills the display");
    // One folder per `--resources`: in `--resources a b`, b stays free to be a word for the
    // application.
    app.add_option("--resources", options.resourceFolders, "Its files replace packaged ones; a later folder wins")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    if (usage.operand.empty())
        app.add_option("SWITCH", options.words, "For the application");
    else
        app.add_option(usage.operand, options.words, "After any switches for the application")->required();
}

}  // namespace

ScreenSize parseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = core::split(text, 'x');
    // A text without exactly two sides counts as 0 pixels, so 1280 and 1x2x3 fail the same range
    // check as 0x800.
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? core::tryParse<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > LONGEST_SIDE)
            throw core::FormatError(fmt::format("{} is no WxH with sides from 1 to {}", text, LONGEST_SIDE));
        return pixels;
    };
    return {side(0), side(1)};
}

int runWithOptions(const Usage& usage, int argc, const char* const* argv,
                   const std::function<void(const PlayerOptions&)>& run) {
    PlayerOptions options;
    CLI::App app(usage.description, usage.program);
    // The callbacks hold references to options, which therefore has to outlive the parsing.
    describe(app, usage, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help arrives as an exception too, so it is caught ahead of the general handler, which
        // would return BAD_USAGE.
        fmt::print("{}", app.help());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n\n{}", usage.program, error.what(), app.help());
        return BAD_USAGE;
    }

    // Copied unparsed, options included; argc has to be at least 1.
    options.arguments.assign(argv + 1, argv + argc);
    try {
        run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", usage.program, error.what());
        return 1;
    }
    return 0;
}

}  // namespace engine
