/*
 * Loads footprint images and channel icons through the services that ContentTest binds, and checks
 * their size, the number of requests and what the cache holds. A test serves a picture, asks for
 * it through image() or icon(), and then looks at the texture, the server's count or the file on
 * disk. Where conversion is available, a "high" image ends up 1024 pixels square and a "thumbnail"
 * 126. Some tests put files in the cache beforehand to see whether they are used, ignored or
 * replaced.
 */
#include <gmock/gmock.h>

#include "core/files.h"
#include "engine/image/codec.h"
#include "engine/net/digest.h"
#include "engine/platform/class_bridge.h"
#include "engine/render/texture.h"
#include "model/satellites/footprint_info.h"
#include "services/content/asset_accessor.h"
#include "services/content/content_fixture.h"
#include "services/content/images/asset_accessors.h"
#include "services/content/kav_resource_accessor.h"

namespace {

using namespace kav::services::kavResourceAccessor;
using namespace support;
using engine::PlatformId;
using testing::HasSubstr;

class Images : public ContentTest {
protected:
    // Returns the task without waiting for it; icon() below waits for its result.
    kav::services::TextureTask image(const std::string& url, const char* size) {
        return get<AssetAccessor>()->GetTexture({{.url = url}, size});
    }

    kav::services::TexturePtr icon(const std::string& url) {
        return resultOf(get<KAVResourceAccessor>()->loadChannelIcon(url));
    }
};

TEST_F(Images, AreConvertedToTheirSizeOnceAndThenComeFromDisk) {
    for (const auto platform : {PlatformId::LinuxPlayer, PlatformId::Android}) {
        launch(platform);
        // Both rounds share one data folder, so the platform's name in the address keeps the
        // second from finding the first one's files.
        const std::string map = "/map" + toString(platform) + ".png";
        server.serve(map + "/to_jpg", {picture(40, 30)});
        // The 40 by 30 picture is stretched to a square rather than kept in proportion. The second
        // call is answered from disk, which leaves the count at 1.
        EXPECT_EQ(resultOf(image(server.url(map), "high"))->height(), 1024);
        EXPECT_EQ(resultOf(image(server.url(map), "high"))->width(), 1024);
        EXPECT_EQ(requestsFor(map + "/to_jpg"), 1);
        // A PNG was served, but the stored file begins with the bytes of a JPEG.
        EXPECT_TRUE(core::readFile(cached(storedImage(server.url(map), "high"))).starts_with("\xFF\xD8"));

        const std::string small = server.serve("/small" + toString(platform) + ".png", {picture(300, 200)});
        EXPECT_EQ(resultOf(image(small, "thumbnail"))->width(), 126);
    }
}

TEST_F(Images, ArePreloadedUnlessTheCacheHoldsThemOnceTheirTurnComes) {
    launch();
    const std::string small = server.serve("/small.png", {picture(300, 200)});
    // The preload is started and left running while the same image is asked for. It must then
    // succeed without a request of its own.
    const auto preload = get<DiskAssetAccessor>("DiskAssetAccessor")->PreloadTexture({{.url = small}, "thumbnail"});
    resultOf(image(small, "thumbnail"));
    EXPECT_TRUE(Outcome(preload).wait().succeeded());
    EXPECT_EQ(requestsFor("/small.png"), 1);
}

TEST_F(Images, StayAsTheyAreOnTheWebAndStopTheStartWhereNothingConverts) {
    launch(PlatformId::WebPlayer);
    EXPECT_EQ(resultOf(image(server.serve("/a.png", {picture(40, 30)}), "thumbnail"))->width(), 40);
    EXPECT_EQ(console.take("Footprint conversion not supported on webPlayer"), 1);

    // The error comes out of launch() itself, while the services are being registered, and not
    // from the first image.
    EXPECT_THAT([&] { launch(PlatformId::IPhonePlayer); },
                testing::ThrowsMessage<core::Error>(
                    HasSubstr("TODO : Footprint convertion not supported on platform : IPhonePlayer")));
}

TEST_F(Images, AreConvertedOnTheMainThreadOnceTheyAreStored) {
    // Static because the converter is a lambda without captures, turned into a function pointer by
    // the plus sign, and so can't reach locals of the test.
    static std::atomic<int> conversionsElsewhere;
    static std::string converted;
    conversionsElsewhere = 0;
    engine::BridgedClass converter("kav.KAVFootprintJpgConverter");
    converter.define(
        "convertFootprint", +[](const std::string& path, int, int) {
            if (!engine::Engine::isMainThread()) ++conversionsElsewhere;
            converted += core::readFile(path);
            // Reports that nothing was converted, which is why the image keeps its width of 40.
            return false;
        });
    // Three numbers don't fit a function that takes a path first, so the call is refused before
    // the body runs.
    EXPECT_THROW(converter.callStatic("convertFootprint", {1, 2, 3}), core::InvalidOperationError);
    // The bridge has to be in place before launch() registers the Android converter. launch() sets
    // other members of the platform and leaves this one alone.
    restart([&](engine::Platform& platform) {
        platform.classBridge = std::make_shared<engine::ClassBridge>();
        platform.classBridge->add(converter);
    });
    launch(PlatformId::Android);

    EXPECT_EQ(resultOf(image(server.serve("/a.png", {picture(40, 30)}), "thumbnail"))->width(), 40);
    EXPECT_EQ(conversionsElsewhere, 0);
    // The converter read the whole picture from its path, so the file was complete by then. A
    // second conversion would have appended it twice.
    EXPECT_EQ(converted, picture(40, 30));
}

TEST_F(Images, AMapThatHasItsSizeAlreadyIsKeptAsItCame) {
    launch(PlatformId::LinuxPlayer);
    const std::string map = engine::encodeJpeg(engine::Bitmap(1024, 1024, 3), 50);
    EXPECT_EQ(resultOf(image(server.serve("/map.jpg", {map}), "high"))->width(), 1024);
    // Compares bytes, as encoding the map again would change them even at the same size.
    EXPECT_TRUE(core::readFile(cached(storedImage(server.url("/map.jpg"), "high"))) == map) << "written again";
}

TEST_F(Images, OnlyRealOnesFromTheWebEnterTheCache) {
    core::writeFile(folder / "a.png", picture(4, 4));
    EXPECT_THAT(errorOf(image("file://" + folder / "a.png", "thumbnail")), HasSubstr("http"));
    EXPECT_THAT(errorOf(image(server.serve("/a.png", {LOGIN_PAGE}), "thumbnail")), HasSubstr("neither"));
    // Escaped slashes and dots, a null character and an empty name must not become file names.
    // Afterwards even the "data" folder doesn't exist, so nothing was stored.
    for (const char* name : {"/..%2f..%2fa.png", "/%2e%2e", "/a%00.png", "/"})
        EXPECT_TRUE(Outcome(image(server.url(name), "thumbnail")).failed()) << name;
    EXPECT_FALSE(isCached("data"));

    // A picture cut off after 50 bytes sits where the cache looks. It must be passed over and the
    // image fetched anew.
    core::writeFile(cached(storedImage(server.url("/a.png"), "thumbnail")), picture(40, 30).substr(0, 50));
    EXPECT_EQ(resultOf(image(server.serve("/a.png", {picture(40, 30)}), "thumbnail"))->width(), 126);
}

TEST_F(Images, MapsWhoseURLsEndAlikeKeepTheirOwnAndOldNamesAreNotTrusted) {
    // A file named after the last part of the address alone. Were it used, the counts below would
    // fall short of 1.
    core::writeFile(cached("data/image/map.png"), picture(1024, 1024));
    for (const std::string folder : {"/A", "/B"}) server.serve(folder + "/map.png/to_jpg", {picture(40, 30)});
    server.serve("/A/map.png", {picture(40, 30)});
    // The second pass must come from disk. Two folders and two sizes make three separate entries,
    // each requested once.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(resultOf(image(server.url("/A/map.png"), "high"))->width(), 1024);
        EXPECT_EQ(resultOf(image(server.url("/B/map.png"), "high"))->width(), 1024);
        EXPECT_EQ(resultOf(image(server.url("/A/map.png"), "thumbnail"))->width(), 126);
    }
    for (const char* target : {"/A/map.png/to_jpg", "/B/map.png/to_jpg", "/A/map.png"})
        EXPECT_EQ(requestsFor(target), 1) << target;
}

TEST_F(Images, WhatCannotBeStoredIsShownAllTheSame) {
    // With files in place of both folders, storing fails, but the pictures still arrive in their
    // proper sizes.
    for (const char* blocked : {"data", "imageCache"})
        core::writeFile(cached(blocked), "A file where a folder should be");
    server.serve("/map.png/to_jpg", {picture(40, 30)});
    EXPECT_EQ(resultOf(image(server.url("/map.png"), "high"))->width(), 1024);
    EXPECT_EQ(resultOf(image(server.serve("/small.png", {picture(300, 200)}), "thumbnail"))->height(), 126);
    EXPECT_EQ(icon(server.serve("/logo.png", {picture(6, 5)}))->width(), 6);
    EXPECT_EQ(console.take("Icon not stored"), 1);
}

TEST_F(Images, AnIconIsKeptOnlyWhenItReads) {
    const std::string url = server.serve("/logo.png", {LOGIN_PAGE});
    // An icon is filed under the MD5 of its address, without an extension.
    const std::string key = "imageCache/" + engine::md5Hex(url);
    EXPECT_EQ(icon(url), nullptr);
    EXPECT_FALSE(isCached(key));

    server.serve("/logo.png", {picture(6, 5)});
    EXPECT_EQ(icon(url)->width(), 6);
    EXPECT_EQ(icon(url)->width(), 6);
    // The login page cost one request and the real picture another; the third call was served from
    // the cache.
    EXPECT_EQ(requestsFor("/logo.png"), 2);

    core::writeFile(cached(key), "damaged");
    EXPECT_EQ(icon(url)->width(), 6);

    // A resource under the same key, with ".png" added, comes before the cached icon: the width
    // goes from 6 to 9.
    writeResource(key + ".png", picture(9, 9));
    EXPECT_EQ(icon(url)->width(), 9);
    // The file exists and reads as a picture, but a file address gives no icon.
    EXPECT_EQ(icon("file://" + folder / ("resources/" + key + ".png")), nullptr);
}

}  // namespace
