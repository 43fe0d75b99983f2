#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handle.h"
#include "engine/geometry/shapes.h"

/// Finds things on the screen of the current engine. Areas are in pixels from the bottom left.
namespace engine {

class SceneObject;

struct ScreenText {
    core::Handle<SceneObject> object;
    std::string text;
    Rect area;
};

/// Those of the UI, then the text meshes.
std::vector<ScreenText> screenTexts();

/// Parents before their children.
std::vector<SceneObject*> objectsBeneath(SceneObject& parent, bool activeOnly = true);

/// Whether that is the object's name, with or without the suffix of a template's copy.
bool isNamed(const SceneObject& object, std::string_view name);

/// Something to tap.
struct Target {
    /// What a finger on its centre would meet.
    enum class Reach { Covered, Uncovered, Responsive };

    core::Handle<SceneObject> object;
    Rect area;
    Reach reach;
};

/// Of the visible texts that contain `text`: one that is not covered, if possible an equal one, if possible one that
/// responds.
std::optional<Target> textTarget(std::string_view text);

/// The most reachable visible object of that name beneath `scope`. One that shows nothing at its own centre is
/// represented by one of its parts.
std::optional<Target> objectTarget(SceneObject& scope, std::string_view name);

/// Where the object draws, on the screen or off it: its own area, else the one round its parts'. The object is the one
/// `objectTarget` would take, else the first active one so named.
std::optional<Rect> objectArea(SceneObject& scope, std::string_view name);

/// Everything beneath `scope` that a tap would reach and that responds to one.
std::vector<Target> responsiveTargets(SceneObject& scope);

}  // namespace engine
