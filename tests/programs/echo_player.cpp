// A player that prints what reaches its scene. Its one button fills the upper left quarter of the window.

#include <fmt/core.h>

#include <utility>

#include "core/text.h"
#include "engine/engine.h"
#include "engine/player/player.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/touch/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace {

using namespace engine;

// Flushed after each line, since output to a pipe is buffered and a waiting reader would otherwise
// get it late.
void say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class Echo final : public Component {
    void onFrame() override {
        // Waits for a frame that was really drawn. The remembered screen starts as 0x0, so the
        // first one is reported, and later ones when size or dpi change.
        if (screen() != _told && RenderSystem::current().lastFrame().drawn) {
            _told = screen();
            say(fmt::format("drawn {}x{} at {}", _told.width, _told.height, _told.dpi));
        }
        if (input().keyDown(Key::Escape)) say("escape");
        if (input().wheelSteps() != 0) say(fmt::format("wheel {}", input().wheelSteps()));
        _typed += input().typedText();
        // Text gathers over frames until it ends in a newline: "a", then "b\n", prints "typed ab".
        // The exchange empties it for the next line.
        if (_typed.ends_with('\n')) say("typed " + core::trim(std::exchange(_typed, {})));
    }

    void onDestroyed() override { say("destroyed"); }

    Screen _told{0, 0};
    std::string _typed;
};

void buildScene(SceneObject& root) {
    root.addChild().add<Camera>();
    root.addChild().add<Echo>();
    SceneObject& canvas = root.addRect();
    canvas.add<Canvas>();
    SceneObject& button = canvas.addRect();
    // The anchors span the left half and the upper half; with no extra size the button keeps to
    // that quarter in any window.
    button.rect().setAnchoring({.anchorMin = {0, 0.5f}, .anchorMax = {0.5f, 1}, .sizeDelta = {0, 0}});
    button.add<Image>();
    button.add<Button>().clicked.add([] { say("clicked"); });
}

}  // namespace

int main(int argc, char** argv) {
    return play({.name = "echo-player", .title = "Echo", .scene = buildScene}, argc, argv);
}
