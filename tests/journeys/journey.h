#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/geometry/shapes.h"
#include "engine/scene/scene_object.h"
#include "infrastructure/container/tarvo_context.h"
#include "sample_server/sample_server.h"
#include "support/console_watcher.h"
#include "support/temporary_folder.h"

namespace journeys {

using engine::PlatformId;

/// What the application is launched on.
struct Device {
    PlatformId platform = PlatformId::LinuxPlayer;
    engine::ScreenSize size;
    float dpi = 96;
};

inline void PrintTo(const Device& device, std::ostream* out) {
    *out << device.size.width << "x" << device.size.height << " at " << device.dpi << " dpi";
}

inline constexpr Device PHONE{PlatformId::Android, {1920, 1080}, 420};
inline constexpr Device UPRIGHT_PHONE{PlatformId::Android, {1080, 1920}, 420};
inline constexpr Device TABLET{PlatformId::Android, {2560, 1600}, 300};
inline constexpr Device SMALL_TABLET{PlatformId::Android, {1280, 800}, 200};
inline constexpr Device UPRIGHT_SMALL_TABLET{PlatformId::Android, {800, 1280}, 200};

/// Where the rim of the globe lies on the screen, in pixels from the lower left; the globe camera looks at its centre.
engine::Rect globeOnScreen();

/// The whole application, used through real input, with a sample server and folders of its own.
/// Nothing is drawn unless a picture or a pixel is asked for. An unexpected warning or error fails the test.
///
///     TEST_F(Journey, ASatelliteCanBePicked) {
///         launch();
///         app->tapText("K A V - 7");
///         app->waitText("16°E");
///     }
class Journey : public ::testing::Test {
protected:
    Journey();
    ~Journey() override;

    /// Ends the application if it runs, starts it on the same data, and waits for the splash screen to go.
    void launch(const Device& device = {});
    /// The same without the wait: one frame has run.
    void start(const Device& device = {}, std::vector<std::string> arguments = {});

    /// Takes the place of the packaged resource of that name, from the next launch on.
    void writeResource(const std::string& name, std::string_view content) const;
    std::string dataFolder() const { return folder / "data"; }

    /// Those of this launch, as the analytics log has them: "name : key=value". Failed requests are left out.
    std::vector<std::string> analyticsEvents() const;

    /// The rows of the search panel's results, and the place chooser, that show above the on-screen keyboard.
    int searchResultsAboveTheKeyboard() const;
    /// Each of these buttons that is not under the on-screen keyboard takes a tap.
    void expectTouchesAboveTheKeyboard(const std::vector<std::string>& buttons) const;
    /// Types in the open search panel's field, and expects three results and every toolbar button that shows to be
    /// usable above the on-screen keyboard.
    void expectToSearchAboveTheKeyboard() const;

    tarvo::TarvoContext& context() const;
    template <class T>
    T& service() const {
        return *context().Resolve<T>();
    }
    /// The first in the scene, active or not.
    template <class T>
    T& component() const {
        return core::required(app->engine().root().findInChildren<T>(), "The component");
    }

    support::ConsoleWatcher console;
    support::TemporaryFolder folder;  ///< The working folder.
    sample::SampleServer server;
    std::unique_ptr<engine::Driver> app;
};

}  // namespace journeys
