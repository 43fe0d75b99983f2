#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "drive/frame_log.h"
#include "engine/engine.h"
#include "engine/geometry/color.h"
#include "engine/geometry/shapes.h"
#include "engine/player/application.h"
#include "engine/player/options.h"
#include "engine/touch/hand.h"

namespace engine {

class Bitmap;
class ManualClock;
class RecordingUrlOpener;
struct Target;

/// A step could not be done.
class DriverError : public core::Error {
public:
    using Error::Error;
};

enum class Drawing {
    EveryChange,
    OnRequest,  ///< Only for a picture or a pixel. Until then there is not even a graphics context.
};

struct DriverSettings {
    PlayerOptions options;
    std::string dataFolder;
    Drawing drawing = Drawing::OnRequest;
    double patience = 20;  ///< The seconds of real time after which a step that waits throws DriverError.
    std::function<void(Platform&)> adjustPlatform;
    /// Those of the application's window; tests keep to one thread, which draws the same frames at every run.
    int loaderThreads = 0;
};

/// Runs a scene without a display, in frames of 1/60 s, and uses it as a person would: through the real input path.
/// Positions are in pixels from the TOP left. Links are recorded instead of opened.
///
/// While a step waits, game time keeps to a few times real time, so that it does not run away from servers and threads.
class Driver {
public:
    Driver(const SceneRecipe& scene, DriverSettings settings);
    ~Driver();

    /// Until no active object is named "splash screen".
    void ready();
    /// Game time, as fast as it goes.
    void wait(double seconds);
    /// Game time too, but no faster than real time while a request is under way, so that a server has as long to
    /// answer as it has with a person.
    void waitWithServers(double seconds);
    void waitText(std::string_view text);
    void waitObject(std::string_view name);
    /// `what` names the condition in the error.
    void waitUntil(std::string_view what, const std::function<bool()>& done);

    void tapText(std::string_view text) { tap(positionOfText(text)); }
    void tapObject(std::string_view name) { tap(positionOfObject(name)); }
    void tap(Vector2 position);
    void longPress(Vector2 position);
    void drag(Vector2 from, Vector2 to, float seconds);
    /// Around the centre of the screen; fingers spread for positive pixels.
    void pinch(float pixels);
    /// At the centre of the screen, unless told where.
    void wheel(float steps, std::optional<Vector2> position = std::nullopt);

    /// These tap the keys of the on-screen keyboard while an active object is named "virtual keyboard".
    void type(std::string_view text);
    void key(Key key);
    void resize(ScreenSize size);

    std::vector<std::string> texts() const;
    /// Whether a visible text contains `text`.
    bool shows(std::string_view text) const;
    /// The path of each active object.
    std::vector<std::string> objects() const;
    /// The first active object so named, or null.
    SceneObject* findObject(std::string_view name) const;
    /// Where a tap would go. They wait for it to be visible and at rest.
    Vector2 positionOfText(std::string_view text);
    Vector2 positionOfObject(std::string_view name);

    /// Of the active object so named, else of the visible text that contains `name`; from the top left, in pixels.
    Rect rectOf(std::string_view name) const;

    /// Of the scene as it is; no time passes.
    Bitmap picture();
    Color pixel(int x, int y);
    void screenshot(const std::string& file);
    DriverStatistics stats() { return _frameLog.take(); }

    Engine& engine() const { return *_engine; }
    const std::vector<std::string>& openedUrls() const;
    /// For acts that no step covers. Its positions are from the bottom left.
    Hand& hand() { return _hand; }

private:
    void runFrame();
    void attachSurface();
    Vector2 restingPosition(const std::string& what, const std::function<std::optional<Target>()>& find);
    void typeOnScreen(char32_t character);
    void tapKey(const std::string& label);
    std::optional<Target> keyTarget(const std::string& label) const;

    Drawing _drawing;
    int _loaderThreads;
    double _patience;
    std::shared_ptr<ManualClock> _clock;
    std::shared_ptr<RecordingUrlOpener> _urlOpener;
    std::unique_ptr<Engine> _engine;
    FrameLog _frameLog;
    Hand _hand{[this] { runFrame(); }};
};

}  // namespace engine
