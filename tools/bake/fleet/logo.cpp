/*
 * Paints a channel's logo in layers, each over the last: a blend of the two colours, the emblem,
 * the broadcaster's name, a dark strip and the theme on it. The emblem's name selects one of
 * several small drawing functions, which place their shapes around a shared centre. Last of all
 * the square gets an alpha channel that cuts its corners.
 */
#include "bake/fleet/logo.h"

#include <map>

#include "bake/fleet/angles.h"
#include "core/errors.h"
#include "core/text.h"

namespace bake::fleet {

namespace {

constexpr int side = 160;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr Point middle(80, 45);  ///< Of the emblem.

// Turns start at the right and, as y grows downwards, run clockwise: 0.25 is straight below the
// centre, -0.25 straight above.
Point around(double turns, float distance) {
    return middle + Point(std::cos(turns * fullTurn), std::sin(turns * fullTurn)) * distance;
}

void drawSun(Canvas& canvas) {
    canvas.fill({circle(middle, 13)}, white);
    // Dividing by 10.0 matters, as whole-number division would put all ten rays at 0.
    for (int ray = 0; ray < 10; ++ray) canvas.stroke({{around(ray / 10.0, 20), around(ray / 10.0, 27)}}, 5, white);
}

void drawWaves(Canvas& canvas) {
    for (int row = -1; row <= 1; ++row) {
        Polyline wave;
        for (int x = -32; x <= 32; x += 2) wave.push_back(middle + Point(x, row * 16 + 5 * std::sin(x / 7.0)));
        // The rows fade downwards, with opacities of 1, 0.8 and 0.6.
        canvas.stroke({wave}, 7, {white, 0.8f - 0.2f * static_cast<float>(row)});
    }
}

void drawBars(Canvas& canvas) {
    float x = -28;
    // These are half-heights, so 24 makes a bar 48 tall. Steps of 14 from -28 end at 28, which
    // centres the five.
    for (const float height : {6.0f, 16.0f, 24.0f, 11.0f, 18.0f}) {
        canvas.stroke({{middle + Point(x, -height), middle + Point(x, height)}}, 8, white);
        x += 14;
    }
}

void drawOrbit(Canvas& canvas) {
    canvas.stroke({arc(middle, Point(25), -15, 285)}, 5, {white, 0.75f});
    canvas.fill({circle(middle, 12), circle(around(-0.125, 25), 6)}, white);
}

void drawPetals(Canvas& canvas) {
    // The petals overlap, and filling them one by one lets the translucent white build up there.
    for (int petal = 0; petal < 5; ++petal) canvas.fill({circle(around(petal / 5.0 - 0.25, 16), 14)}, {white, 0.62f});
}

void drawPlay(Canvas& canvas) {
    // The first corner is repeated to close the outline for the stroke.
    const Polyline triangle = {around(0, 11), around(1 / 3.0, 11), around(2 / 3.0, 11), around(0, 11)};
    canvas.fill({triangle}, white);
    canvas.stroke({triangle, circle(middle, 26)}, 5, white);
}

void drawPeaks(Canvas& canvas) {
    // The fainter peak goes first, so that the white one stands in front of it.
    canvas.fill({{middle + Point(-6, 24), middle + Point(16, -10), middle + Point(38, 24)}}, {white, 0.6f});
    canvas.fill({{middle + Point(-38, 24), middle + Point(-10, -25), middle + Point(18, 24)}}, white);
}

void drawEmblem(Canvas& canvas, const std::string& name) {
    static const std::map<std::string, void (*)(Canvas&)> emblems = {
        {"sun", drawSun},       {"waves", drawWaves}, {"bars", drawBars},   {"orbit", drawOrbit},
        {"petals", drawPetals}, {"play", drawPlay},   {"peaks", drawPeaks},
    };
    if (!emblems.contains(name)) throw core::FormatError("There is no emblem \"" + name + "\"");
    emblems.at(name)(canvas);
}

engine::Bitmap withRoundCorners(const engine::Bitmap& square) {
    Canvas outline(side, 0x000000);
    outline.fill({roundedBox(Point(0), Point(side), 28)}, white);
    engine::Bitmap tile = square.withChannels(4);
    // The mask is white on black, so its red channel serves as alpha: 255 inside the box, 0 beyond
    // the corners.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) tile.pixel(x, y)[3] = outline.picture().pixel(x, y)[0];
    return tile;
}

}  // namespace

engine::Bitmap drawLogo(const Channel& channel, const Typefaces& typefaces) {
    Canvas canvas(side, {{channel.lightColour}, 0, {channel.darkColour}, 120});
    drawEmblem(canvas, channel.emblem);
    canvas.fill(typefaces.heavy.write(channel.broadcaster, {80, 98}, {34, Align::centre, -0.01f, 136}), white);
    canvas.fill({roundedBox({0, 122}, Point(side), 0)}, {0x000000, 0.28f});
    canvas.fill(typefaces.semibold.write(core::toUpper(channel.theme), {80, 140}, {21, Align::centre, 0.08f, 124}),
                white);
    return withRoundCorners(canvas.picture());
}

}  // namespace bake::fleet
