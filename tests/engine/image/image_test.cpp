/*
 * Tests bitmaps, their PNG and JPEG coding and their resizing on small pictures computed by a
 * formula, so the expected pixels can be worked out by hand. PNG has to return exactly the same
 * pixels, while JPEG may differ by a few levels. Damaged, shortened or absurdly large files must
 * end in a FormatError or a picture, and in no other exception.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "core/errors.h"
#include "engine/image/codec.h"
#include "engine/image/resize.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Of odd size, and different along each axis and in each channel.
Bitmap gradient(int channels) {
    // The largest value is 2 * 20 + 5 * 12 + 50 * 3 = 250, so no sum wraps around in a byte.
    Bitmap bitmap(21, 13, channels);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            for (int c = 0; c < channels; ++c)
                bitmap.pixel(x, y)[c] = static_cast<std::uint8_t>(2 * x + 5 * y + 50 * c);
    return bitmap;
}

// The number of values has to be a multiple of the channels, as the width is their quotient.
Bitmap rowOf(int channels, const std::vector<std::uint8_t>& values) {
    Bitmap bitmap(static_cast<int>(values.size()) / channels, 1, channels);
    std::copy(values.begin(), values.end(), bitmap.pixels().begin());
    return bitmap;
}

// Allows each value to be off by 4 levels. Heights need no check of their own: with equal widths
// and channels, std::equal finds different heights by the lengths.
bool looksLike(const Bitmap& a, const Bitmap& b) {
    return a.width() == b.width() && a.channels() == b.channels() &&
           std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end(),
                      [](int x, int y) { return std::abs(x - y) <= 4; });
}

TEST(Bitmap, RefusesImpossibleShapesAndPixelsOutsideIt) {
    EXPECT_THROW(Bitmap(0, 1, 3), core::ArgumentError);
    EXPECT_THROW(Bitmap(1, 1, 2), core::ArgumentError);
    // Each side is at its limit, but the area of the two together is refused.
    EXPECT_THROW(Bitmap(Bitmap::maxSide, Bitmap::maxSide, 1), core::ArgumentError);
    EXPECT_THROW(gradient(3).pixel(21, 0), core::ArgumentError);
    EXPECT_THROW(gradient(3).row(-1), core::ArgumentError);
    EXPECT_THROW(encodePng({}), core::ArgumentError);
    EXPECT_THROW(resize({}, 1, 1), core::ArgumentError);
}

TEST(Bitmap, ChangesChannelsAndFlips) {
    EXPECT_EQ(rowOf(1, {7}).withChannels(4), rowOf(4, {7, 7, 7, 255}));
    // Dropping alpha lays the picture over white. The transparent pixel turns white, and at alpha
    // 128 the value 100 becomes about 50 + 127 = 177.
    EXPECT_EQ(rowOf(4, {9, 9, 9, 0, 0, 100, 255, 128}).withChannels(3), rowOf(3, {255, 255, 255, 127, 177, 255}));
    // Channels are weighted by brightness: pure green gives 149 and not a third of 255.
    EXPECT_EQ(rowOf(3, {255, 255, 255, 0, 255, 0}).withChannels(1), rowOf(1, {255, 149}));

    Bitmap flipped = gradient(3);
    flipped.flipVertically();
    // The top row now shows the former row 12: 2 * 1 + 5 * 12 = 62, and 50 more for each further
    // channel.
    EXPECT_THAT(flipped.pixel(1, 0), ElementsAre(62, 112, 162));
    EXPECT_THAT(flipped.pixel(1, 12), ElementsAre(2, 52, 102));
}

TEST(ImageCodec, ReadsWhatItWrites) {
    for (const int channels : {1, 3, 4}) {
        const Bitmap bitmap = gradient(channels);
        EXPECT_EQ(decodeImage(encodePng(bitmap)), bitmap) << channels;
        // JPEG has no alpha, so four channels come back as three and are compared with the picture
        // laid over white.
        EXPECT_TRUE(looksLike(decodeImage(encodeJpeg(bitmap, 95)), bitmap.withChannels(std::min(channels, 3))))
            << channels;
    }
}

TEST(ImageCodec, RefusesFilesThatAreCutShort) {
    // What follows a PNG's pixels is not needed to show it.
    const std::size_t pngTrailer = 12;
    const std::string png = encodePng(gradient(4));
    // Tries every shorter length, from the empty file to one byte less than is needed.
    for (const std::string& file : {encodeJpeg(gradient(3)), png.substr(0, png.size() - pngTrailer)})
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_THROW(decodeImage(file.substr(0, size)), core::FormatError) << size << " of " << file.size();
}

TEST(ImageCodec, RefusesAnAbsurdSize) {
    std::string jpeg = encodeJpeg(gradient(3));
    // FF C0 opens the frame header. After the two marker bytes come two of length and one of
    // precision, then height and width in two bytes each, and F0F0 is 61680.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
    EXPECT_THAT([&] { decodeImage(jpeg); },
                testing::ThrowsMessage<core::FormatError>(testing::HasSubstr("61680x61680")));
}

TEST(ImageCodec, ReadsALargeJpegSmallerWhereThatIsAllThatIsWanted) {
    const std::string jpeg = encodeJpeg(resize(gradient(3), 400, 300));
    EXPECT_EQ(jpegSize(jpeg), (std::array{400, 300}));
    EXPECT_EQ(jpegSize(encodePng(gradient(3))), std::nullopt);
    // The JPEG is read at a scale in eighths, the smallest that still covers the wanted size. For
    // 100x100, two eighths give 100x75, which is too low, so three eighths give 150x113. A wish
    // beyond the full size gets the full size.
    const std::pair<std::array<int, 2>, std::array<int, 2>> cases[] = {
        {{100, 100}, {150, 113}}, {{50, 38}, {50, 38}}, {{400, 300}, {400, 300}}, {{800, 10}, {400, 300}}};
    for (const auto& [least, read] : cases) {
        const Bitmap bitmap = decodeImage(jpeg, least[0], least[1]);
        EXPECT_EQ((std::array{bitmap.width(), bitmap.height()}), read) << least[0] << "x" << least[1];
    }
    // A PNG is read in full whatever size is asked for.
    EXPECT_EQ(decodeImage(encodePng(gradient(3)), 1, 1).width(), 21);
}

TEST(ImageCodec, DamagedFilesGiveAPictureOrAFormatError) {
    // Starts from its fixed default seed, so each run damages the files in the same way and a
    // failure can be repeated.
    std::minstd_rand random;
    for (const std::string& file : {encodeJpeg(gradient(1)), encodeJpeg(gradient(3)), encodePng(gradient(4))})
        for (int round = 0; round < 2000; ++round) {
            std::string damaged = file;
            // Changes one to three bytes, depending on the round.
            for (int i = 0; i <= round % 3; ++i) damaged[random() % file.size()] = static_cast<char>(random());
            try {
                EXPECT_FALSE(decodeImage(damaged).empty());
            } catch (const core::FormatError&) {
            }
        }
}

TEST(ImageResize, KeepsThePictureAtEverySize) {
    // Goes from 2x59 to 59x2, so at both ends one axis shrinks while the other grows.
    for (int side = 2; side < 60; ++side) {
        const Bitmap resized = resize(gradient(3), side, 61 - side);
        ASSERT_EQ(resized.height(), 61 - side);
        // Averaging pulls the two opposite corners, 100 and 200, towards the middle by about the
        // same amount, so their sum holds steady at 300.
        EXPECT_NEAR(resized.pixel(0, 0)[2] + resized.pixel(side - 1, 60 - side)[2], 100 + 200, 2) << side;
        EXPECT_LT(resized.pixel(side - 1, 0)[0], resized.pixel(side - 1, 60 - side)[0]) << side;
    }
}

TEST(ImageResize, GivesBackAPictureOfTheSizeAlreadyWithoutACopy) {
    Bitmap picture = gradient(3);
    const std::uint8_t* pixels = picture.pixels().data();
    const Bitmap same = resize(std::move(picture), 21, 13);
    // The same address shows that the pixels were moved along and not copied.
    EXPECT_EQ(same.pixels().data(), pixels);
    EXPECT_EQ(same, gradient(3));
}

TEST(ImageResize, TransparentPixelsLendNoColour) {
    // Colours are weighted by alpha, so the invisible green leaves the red pure; a plain average
    // would mix them. The alpha itself averages to 127.5 and may round either way.
    EXPECT_THAT(resize(rowOf(4, {255, 0, 0, 255, 0, 255, 0, 0}), 1, 1).pixels(),
                ElementsAre(255, 0, 0, testing::AnyOf(127, 128)));
}

}  // namespace
}  // namespace engine
