/*
 * Starts the app as different platforms and checks the services each one gets: analytics,
 * keyboard, blur, mouse, proxy and certificates. Platforms with a footprint converter are launched
 * fully; the others stop on the splash screen, so their tests start them, wait, and look at or
 * register the services by hand. Servers and files that a start depends on are set up before it,
 * and the tests with local servers end the app before those go.
 */
#include "app/composition.h"
#include "core/files.h"
#include "core/type_name.h"
#include "engine/net/network.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/touch/touch_manager.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/network/http_service.h"
#include "journeys/journey.h"
#include "services/analytics/analytics_services.h"
#include "support/http_server.h"
#include "support/task_outcome.h"
#include "ui/components/keyboard/keyboard_service.h"
#include "ui/screen/root/screen_ui_controller_proxy.h"
#include "view/globe/camera/blur_to_render_target.h"

namespace journeys {
namespace {

using kav::view::orbitalPage::camera::BlurToRenderTarget;

class Platforms : public Journey {
protected:
    /// As far as the Windows player gets.
    void startWindows(std::vector<std::string> arguments = {}) {
        // The start is expected to log this message, so it is allowed beforehand and does not
        // count as a failure.
        console.allow("Footprint convertion not supported");
        start({PlatformId::WindowsPlayer}, std::move(arguments));
        app->wait(1);
    }

    bool downloads(const std::string& url) {
        const auto task = service<halcyra::network::HttpService>().getGETTask(url, std::nullopt);
        // Waits for the request to end, so a refused connection or certificate comes back as
        // false.
        return support::Outcome(task).wait().succeeded();
    }

    bool takesTouchesOf(int pointer) {
        bool touched = false;
        // The address of the local serves as the key for taking the listener off again. That has
        // to happen before returning, as the listener writes to this local.
        engine::touchManager().touchesBegan.add(&touched, [&] { touched = true; });
        // The hand calls back between its steps, and each call runs the app for a sixtieth of a
        // second, so that the touch is seen by the engine before it ends.
        engine::Hand([this] { app->wait(1.0 / 60); }, pointer).tap({10, 10});
        engine::touchManager().touchesBegan.removeAll(&touched);
        return touched;
    }
};

TEST_F(Platforms, ThoseWithAConverterStartFullyEachWithItsAnalytics) {
    console.allow("Footprint conversion not supported on webPlayer");
    const struct {
        PlatformId platform;
        bool usesSdk, checksCertificates;
    } cases[] = {{PlatformId::LinuxPlayer, false, false},
                 {PlatformId::Android, true, false},
                 {PlatformId::WebPlayer, true, false},
                 {PlatformId::MacOSEditor, false, true}};
    for (const auto& [platform, usesSdk, checksCertificates] : cases) {
        SCOPED_TRACE(toString(platform));
        launch({platform});
        // An event is sent because an analytics service that was merely created would not show
        // that events arrive.
        service<kav::services::analytics::AnalyticsService>().logEvent("probe", std::nullopt);
        EXPECT_THAT(analyticsEvents(), testing::Contains(testing::StartsWith("probe")));
        EXPECT_EQ(engine::platform().analyticsSdk->options().has_value(), usesSdk);
        // The flag counts as 0 or 1 here, so the check means one validator where certificates are
        // checked and none elsewhere.
        EXPECT_EQ(engine::Network::current().serverCertificateValidation.size(), checksCertificates);
    }
}

TEST_F(Platforms, TheOthersStopAtTheConverterAndStayOnTheSplashScreen) {
    for (const PlatformId platform :
         {PlatformId::WindowsPlayer, PlatformId::IPhonePlayer, PlatformId::WindowsEditor, PlatformId::LinuxEditor}) {
        start({platform});
        app->wait(3);
        // Taking the message with a count of 1 shows that the start reached the converter once on
        // this platform.
        EXPECT_EQ(console.take("TODO : Footprint convertion not supported on platform : " + toString(platform)), 1);
        EXPECT_TRUE(app->findObject("splash screen"));
    }
}

TEST_F(Platforms, BehindThatStopEachHasItsKeyboardAndItsAnalytics) {
    console.allow("Footprint convertion not supported");
    // Start-up stops before the keyboard is bound on these platforms, so it is registered here,
    // against the container and the scene of the app just started.
    const auto bindKeyboard = [this](PlatformId platform) {
        start({platform});
        app->wait(1);
        kav::view::registerKeyboardService(context(), component<kav::ui::screen::ScreenUIControllerProxy>(),
                                           std::make_shared<tarvo::ComponentInstantiator>(app->engine().root()));
    };
    const struct {
        PlatformId platform;
        const char* keyboardClass;
        bool usesSdk;
    } cases[] = {{PlatformId::WindowsPlayer, ".VirtualKeyboard", false},
                 {PlatformId::IPhonePlayer, ".MobileKeyboardService", true},
                 {PlatformId::WindowsEditor, ".StandardKeyboardService", false}};
    for (const auto& [platform, keyboardClass, usesSdk] : cases) {
        SCOPED_TRACE(toString(platform));
        bindKeyboard(platform);
        auto& keyboard = service<kav::services::virtualKeyboard::KeyboardService>();
        // typeid on a reference gives the class of the actual object, not of the interface. Only
        // the end of the name is compared, which leaves the namespace open.
        EXPECT_THAT(core::typeName(typeid(keyboard)), testing::EndsWith(keyboardClass));
        keyboard.start("kav");
        // Typing must go on behind the text that the keyboard was started with: "kav" and "-7"
        // give "kav-7".
        app->hand().type("-7");
        EXPECT_EQ(keyboard.text(), "kav-7");

        // The result is dropped on purpose: asking for the service creates it, and that comes
        // before the look at the SDK's options.
        service<kav::services::analytics::AnalyticsService>();
        EXPECT_EQ(engine::platform().analyticsSdk->options().has_value(), usesSdk);
    }
    // This platform has no keyboard, so the registration itself throws. The start inside the
    // lambda still runs through first.
    EXPECT_THAT([&] { bindKeyboard(PlatformId::LinuxEditor); },
                testing::ThrowsMessage<core::Error>(testing::StartsWith("No keyboard available for platform : ")));
}

TEST_F(Platforms, APhoneHasNoBlurAndATabletALighterOne) {
    start(PHONE);
    // Start-up has created the blur component on a phone too; there it is switched off, not
    // missing.
    EXPECT_FALSE(component<BlurToRenderTarget>().enabled());
    start(TABLET);
    EXPECT_TRUE(component<BlurToRenderTarget>().enabled());
    EXPECT_EQ(component<BlurToRenderTarget>().downsample, 2);
}

TEST_F(Platforms, TheWindowsPlayerTakesTheMouseOnlyWhenToldTo) {
    // The argument's case matters: "AllowMouse" changes nothing, so a finger is taken and the
    // mouse is not.
    startWindows({"AllowMouse"});
    EXPECT_TRUE(takesTouchesOf(0));
    EXPECT_FALSE(takesTouchesOf(engine::MOUSE_POINTER));
    startWindows({"allowMouse"});
    EXPECT_TRUE(takesTouchesOf(engine::MOUSE_POINTER));
}

TEST_F(Platforms, TheWindowsPlayerGoesThroughTheProxyOfItsProxyFile) {
    support::HttpServer proxy;
    // The address is served under its full name, as a proxy receives it. No real host answers to a
    // name ending in ".example", so a download that succeeds must have come through here.
    proxy.serve("http://content.example/fleet", {"by proxy"});
    // Has to be in place before the start, which is when the player takes up its proxy.
    core::writeFile(folder / "proxy.cfg", proxy.url());
    startWindows();
    EXPECT_TRUE(downloads("http://content.example/fleet"));
    // The server is a local and goes at the end of this body, before the fixture's members, so the
    // app is ended first.
    app.reset();
}

TEST_F(Platforms, TheWindowsPlayerRefusesAndNamesABadCertificate) {
    const support::CertificateAuthority authority;
    support::HttpServer trusted(authority.issueFor("127.0.0.1"));
    // Comes from the same authority as the other one and differs only in its host name, so a
    // refusal can only be due to the mismatch.
    support::HttpServer impostor(authority.issueFor("elsewhere.example"));
    core::writeFile(folder / "roots.pem", authority.pem());
    startWindows();
    // Set after the start, because it belongs to the network of the running engine, and before the
    // first download that needs it.
    engine::Network::current().settings.trustedCertificatesFile = folder / "roots.pem";

    EXPECT_TRUE(downloads(trusted.serve("/", {"safe"})));
    EXPECT_FALSE(downloads(impostor.serve("/", {"unsafe"})));
    EXPECT_EQ(console.take("Certificate validation : Failed to valid certificate (CN=elsewhere.example)"), 1);
    EXPECT_EQ(console.take("hostname mismatch"), 1);
    app.reset();
}

}  // namespace
}  // namespace journeys
