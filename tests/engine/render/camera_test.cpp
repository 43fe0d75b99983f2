#include "core/errors.h"
#include "engine/render/directional_light.h"
#include "engine/render/post_effect.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_texture.h"
#include "stage.h"

namespace engine {
namespace {

using CameraArithmetic = support::EngineTest;

/// A pixel's square each, with channels of their own, over the middle of the stage: some pieces of an upload's worth
/// of vertices a layer, each layer drawn over the last.
std::shared_ptr<Mesh> pixelSquares(MeshOptions options, int layers = 1) {
    auto mesh = std::make_shared<Mesh>(options);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<int> triangles;
    for (int layer = 0; layer < layers; ++layer)
        for (int y = -40; y < 40; ++y)
            for (int x = -80; x < 80; ++x) {
                const int first = static_cast<int>(vertices.size());
                for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
                    vertices.emplace_back(Vector2(x, y) + corner, 0);
                    uv.emplace_back((x + 80) / 160.f, (y + 40) / 80.f);
                    normals.emplace_back((x + y) % 2 ? 1 : 0, 0, 0);
                    uv2.emplace_back(0, 1);
                }
                for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
            }
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uv));
    mesh->setUv2(std::move(uv2));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

/// Shows a mesh's channels as colours.
constexpr std::string_view CHANNELS_SHADER = R"(
    varying vec4 seen;
    #ifdef VERTEX
    void main() { seen = vec4(uv, normal.x, uv2.y); gl_Position = _ObjectToClip * vec4(position, 1.0); }
    #else
    void main() { pixel = vec4(seen.xyz, 1.0) * seen.w; }
    #endif)";

class Cameras : public Stage {
protected:
    /// Pixel squares before a flat camera, drawn with their channels shown as colours.
    MeshRenderer& channelSquares() {
        writeResource("shaders/channels.glsl", CHANNELS_SHADER);
        flatCamera();
        return at({0, 0, 0}).add<MeshRenderer>({pixelSquares({}), std::make_shared<Material>(Shader{"channels"})});
    }
};

TEST_F(CameraArithmetic, ProjectsAndPicksWithinItsViewportWithoutGraphics) {
    SceneObject& object = root().addChild();
    auto& camera = object.add<Camera>({._fieldOfView = 90, ._viewport = {0.5f, 0, 0.5f, 1}});
    object.transform().setPosition({2, 0, 0});
    object.transform().lookAt({0, 0, 0});
    runFrames();

    // Looking west along x, z is to the right; 2 units away, the viewport's 800 pixels span 4 units.
    const Vector3 point(0, 1, 0.5f);
    const Vector3 seen = camera.worldToScreenPoint(point);
    EXPECT_LT(glm::distance(seen, Vector3(960 + 100, 400 + 200, 2)), 0.01f);
    const Ray ray = camera.screenPointToRay(seen);
    EXPECT_LT(glm::distance(ray.pointAt(glm::distance(ray.origin, point)), point), 1e-4f);

    EXPECT_EQ(&Camera::main(), &camera);
    camera.setEnabled(false);
    EXPECT_THROW(Camera::main(), core::NullReferenceError);
}

TEST_F(Cameras, DrawTheirOwnLayersInOrderWithinTheirViewports) {
    Camera& upper =
        flatCamera({._viewport = {0.5f, 0, 0.5f, 1}, ._layers = maskOf(1), ._order = 1, ._clear = Clear::Depth});
    flatCamera({._viewport = {0, 0, 0.9f, 1}, ._layers = maskOf(0), ._background = BLUE});
    at({0, 0, 0}).add<MeshRenderer>({square(400), Material::flat(RED)});
    at({0, 0, 50}, 1).add<MeshRenderer>({square(20), Material::flat(GREEN)});
    card({0, 0, 0}, 400, WHITE, 2);
    draw();
    EXPECT_TRUE(shows(90, 50, RED));
    EXPECT_TRUE(shows(150, 50, GREEN));
    EXPECT_TRUE(shows(170, 50, RED));
    EXPECT_TRUE(shows(190, 50, BLUE));

    upper.setViewport({0, 0, 0.5f, 1});
    draw();
    EXPECT_TRUE(shows(50, 50, GREEN));
    EXPECT_TRUE(shows(150, 50, RED));
}

TEST_F(Cameras, DrawAMeshWhereTheyProjectItAndLeaveOutWhatFacesAwayOrIsOutOfView) {
    const auto& camera = at({1, 0.5f, -4}).add<Camera>();
    SceneObject& shown = at({0, 0, 0});
    shown.add<MeshRenderer>({square(1), Material::flat(RED)});
    at({100, 0, 0}).add<MeshRenderer>({square(1), Material::flat(RED)});
    runFrames();
    EXPECT_EQ(renderer().lastFrame().drawCalls, 1);
    draw();
    EXPECT_LT(glm::distance(inkBounds().max(), Vector2(camera.worldToScreenPoint({0.5f, 0.5f, 0}))), 1);

    shown.transform().setLocalRotation(angleAxis(180, UP));
    draw();
    EXPECT_EQ(inkBounds(), Rect());
}

TEST_F(Cameras, GiveShadersTheirValuesTexturesAndLight) {
    writeResource("shaders/probe.glsl", R"(
        varying vec2 at;
        #ifdef VERTEX
        void main() { at = uv; gl_Position = _ObjectToClip * vec4(position, 1.0); }
        #else
        uniform sampler2D _MainTex, _Missing;
        uniform float _Gain;
        void main() { pixel = texture(_MainTex, at) * texture(_Missing, at) * _Gain * _LightDirection.y; }
        #endif)");
    flatCamera();
    const auto material = std::make_shared<Material>(Shader{"probe"});
    material->setFloat("_Gain", 0.5f);
    const Bitmap redOverBlue = bitmapOf(256, [](int, int y) { return y < 128 ? RED : BLUE; }).withChannels(3);
    material->setMainTexture(
        std::make_shared<Texture>(redOverBlue, TextureOptions{.mipmaps = true, .readable = false}));
    at({0, 0, 0}).add<MeshRenderer>({square(40), material});
    at({0, 0, 0}).add<DirectionalLight>().transform().lookAt(-UP, FORWARD);
    renderer().warmUp(material);
    draw();
    EXPECT_TRUE(shows(100, 60, RED * 0.5f));
    EXPECT_TRUE(shows(100, 40, BLUE * 0.5f));
    EXPECT_TRUE(shows(0, 0, BLACK));
}

TEST_F(Cameras, GiveEachDrawItsOwnStateTexturesAndValuesWhateverCameBefore) {
    writeResource("shaders/tinted.glsl", R"(
        varying vec2 at;
        #ifdef VERTEX
        void main() { at = uv; gl_Position = _ObjectToClip * vec4(position, 1.0); }
        #else
        uniform sampler2D _MainTex;
        uniform vec4 _Tint;
        void main() { pixel = texture(_MainTex, at) * _Tint; }
        #endif)");
    flatCamera();
    const auto plain = [&](Color color) {
        return std::make_shared<Texture>(bitmapOf(4, [color](int, int) { return color; }));
    };
    const auto tinted = [&](std::shared_ptr<Texture> texture, Color tint, RenderState state = {}) {
        auto material = std::make_shared<Material>(Shader{"tinted"}, state);
        material->setMainTexture(std::move(texture));
        material->setColor("_Tint", tint);
        return material;
    };
    // In the order of `order`, eight squares from the left at 16 + 24 * n pixels.
    int order = 0;
    const auto place = [&](int slot, std::shared_ptr<Material> material, float z = 0, bool facingAway = false) {
        SceneObject& object = at({-84 + 24 * slot, 0, z});
        if (facingAway) object.transform().setLocalRotation(angleAxis(180, UP));
        object.add<MeshRenderer>({square(16), std::move(material), order++});
    };
    const auto red = tinted(plain(RED), WHITE);
    const auto green = tinted(plain(GREEN), WHITE);
    const auto blue = tinted(plain(WHITE), BLUE);
    place(0, red);
    place(1, green);
    place(2, blue);
    place(3, Material::flat(WHITE, {.blend = Blend::DepthOnly}), -1);
    place(3, red);
    place(4, red);
    place(5, tinted(plain(WHITE), GREEN, {.cull = Cull::Front}), 0, true);
    place(6, tinted(plain(WHITE), GREEN, {.cull = Cull::Back}), 0, true);
    place(7, tinted(plain(WHITE), {1, 1, 1, 0.5f}, {.blend = Blend::Alpha, .depthTest = false}));
    place(7, tinted(plain(WHITE), {0, 0, 1, 0.5f}, {.depthTest = false}), -1);

    const auto expect = [&](const std::vector<Color>& slots) {
        draw();
        for (int slot = 0; slot < std::ssize(slots); ++slot)
            EXPECT_TRUE(shows(16 + 24 * slot, 50, slots[slot])) << slot;
    };
    expect({RED, GREEN, BLUE, BLACK, RED, GREEN, BLACK, BLUE});

    red->setMainTexture(plain(GREEN));
    green->setMainTexture(plain(RED));
    blue->setColor("_Tint", RED);
    expect({GREEN, RED, RED, BLACK, GREEN});
}

TEST_F(Cameras, DrawAMeshThatLetsGoOfItsChannelsAsTheyDrawAReadableOne) {
    auto& renderer = channelSquares();
    const Bitmap readable = draw();
    ASSERT_NE(inkBounds(), Rect());

    const auto unreadable = pixelSquares({.readable = false});
    renderer.setMesh(unreadable);
    EXPECT_EQ(draw(), readable);
    EXPECT_THROW(unreadable->vertices(), core::InvalidOperationError);
    EXPECT_THROW(unreadable->triangles(), core::InvalidOperationError);
    EXPECT_EQ(unreadable->indexCount(), 6U * 160 * 80);
}

TEST_F(Cameras, WarmUpOneThingAFrameAfterTheFirstFrame) {
    flatCamera();
    for (int i = 0; i < 3; ++i) renderer().warmUp(Material::flat(WHITE));
    // The second frame makes the atlas. The eight kinds of raw image come first, then the sprites' atlas tested for
    // depth, and each material, the last two into a frame and onto the screen; besides the copy of the camera's
    // unchanged picture from the second frame on.
    std::vector<int> drawCalls;
    for (int frame = 0; frame < 15; ++frame) {
        runFrames();
        drawCalls.push_back(renderer().lastFrame().drawn ? renderer().lastFrame().drawCalls : -1);
    }
    EXPECT_EQ(drawCalls, (std::vector{0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, -1}));
}

TEST_F(Cameras, TakeNoWarmUpInAFrameThatPreloadsATextureLargerThanItsShare) {
    flatCamera();
    renderer().preload(std::make_shared<Texture>(Bitmap(1024, 1024, 4)));
    renderer().warmUp(Material::flat(WHITE));
    std::vector<int> drawCalls;
    for (int frame = 0; frame < 5; ++frame) {
        runFrames();
        drawCalls.push_back(renderer().lastFrame().drawCalls);
    }
    // The first frame, the atlas's, the first raw image, whose shader's first draw takes a frame without preloads, the
    // texture's, and then the other raw images.
    EXPECT_EQ(drawCalls, (std::vector{0, 1, 2, 1, 2}));
}

TEST_F(Cameras, PreloadLessBesideAWarmUpAndNothingBesideAShadersFirstDrawNorInTheFrameThatFirstDrawsTheOverlays) {
    struct Veil final : Overlay {
        void drawOverlay(QuadBatch& batch) override { batch.fill({-20, -10, 40, 20}, GREEN); }
    } veil;
    flatCamera();
    renderer().addOverlay(veil);
    renderer().cover(BLUE);
    renderer().warmUp(Material::flat(WHITE));
    for (int i = 0; i < 100; ++i) renderer().preload(std::make_shared<Texture>(Bitmap(256, 256, 1)));
    std::vector<int> taken;
    for (int frame = 0; frame < 14; ++frame) {
        const int before = renderer().preloading();
        runFrames();
        taken.push_back(before - renderer().preloading());
    }
    // Ten make a frame's share, and four the share beside a warm-up. None in the first frame nor the atlas's, none with
    // the first raw image, whose shader is first drawn then, and four with each of the seven others, none in the
    // veil's first frame, four with the depth-tested image, none with the material, and then a whole share.
    EXPECT_EQ(taken, (std::vector{0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 0, 4, 0, 10}));
    renderer().removeOverlay(veil);
}

TEST_F(Cameras, ShowOnlyTheBackdropWhileCoveredAndDrawEachCameraAloneOnceEverythingIsWarm) {
    // The overlays come once raw images are warm, in a frame without a warm-up. Once all is, a frame of its own makes
    // the picture that the opaque camera keeps, each camera is then drawn alone in a frame, beneath the overlays, and
    // then all are.
    struct Veil final : Overlay {
        void drawOverlay(QuadBatch& batch) override { batch.fill({-20, -10, 40, 20}, GREEN); }
    } veil;
    flatCamera({._layers = maskOf(0)});
    flatCamera({._layers = maskOf(1), ._order = 1, ._clear = Clear::Depth});
    at({0, 0, 0}).add<MeshRenderer>({square(400), Material::flat(RED)});
    at({-80, 0, 0}, 1).add<MeshRenderer>({square(10), Material::flat(WHITE)});
    renderer().addOverlay(veil);
    renderer().cover(BLUE);
    renderer().warmUp(Material::flat(WHITE));
    std::vector<std::array<bool, 4>> seen;  // The veil, the backdrop, and what each camera sees.
    std::vector<bool> uncovering;
    for (int frame = 0; frame < 17; ++frame) {
        if (frame == 2) renderer().uncover();
        runFrames();
        takePicture();
        seen.push_back({shows(100, 50, GREEN), shows(5, 5, BLUE), shows(5, 5, RED), shows(20, 50, WHITE)});
        uncovering.push_back(renderer().uncovering());
    }
    // The first frame and the atlas's, eight raw images; the veil's first frame, one depth-tested, the material, and
    // the first camera's picture.
    const std::array NOTHING{false, true, false, false};
    const std::array VEIL{true, true, false, false};
    const std::array FIRST{true, false, true, false};
    const std::array SECOND{true, false, false, true};
    const std::array ALL{true, false, true, true};
    EXPECT_EQ(seen, (std::vector{NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING, NOTHING,
                                 NOTHING, VEIL, VEIL, VEIL, VEIL, FIRST, SECOND, ALL}));
    // Until all of them are back, from the frame after the one that asked.
    EXPECT_EQ(std::ranges::count(uncovering, true), 14);
    EXPECT_TRUE(uncovering[2]);
    EXPECT_FALSE(uncovering.back());
    renderer().removeOverlay(veil);
}

TEST_F(Cameras, ReportABrokenShaderOrMeshOnceAndDrawTheRest) {
    writeResource("shaders/broken.glsl", "nonsense");
    flatCamera();
    const auto torn = square(40);
    torn->setTriangles({0, 1, 4});
    at({0, 0, 0}).add<MeshRenderer>({square(40), std::make_shared<Material>(Shader{"broken"})});
    at({0, 0, 0}).add<MeshRenderer>({torn, Material::flat(RED)});
    card({0, 0, 1}, 10, GREEN);
    draw();
    renderer().invalidate();
    draw();
    EXPECT_TRUE(shows(100, 50, GREEN));
    EXPECT_EQ(console.take("The shader broken does not compile"), 1);
    EXPECT_EQ(console.take("A mesh is not drawn"), 1);
}

TEST_F(Cameras, DrawAgainOnlyForAChangeAndReleaseWhatHasGone) {
    Camera& camera = flatCamera();
    draw();
    const auto material = Material::flat(RED);
    auto& shape = at({0, 0, 0}).add<MeshRenderer>({square(20), material});
    SpriteRenderer& sprite = card({0, 0, 0}, 10, GREEN);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"material", [&] { material->setColor(BLUE); }},     {"mesh", [&] { shape.mesh()->setTriangles({0, 1, 2}); }},
        {"colour", [&] { sprite.setColor(WHITE); }},         {"renderer", [&] { sprite.setEnabled(false); }},
        {"camera", [&] { camera.setOrthographicSize(10); }}, {"screen", [&] { engine().setScreen({300, 120}); }},
    };
    for (const auto& [name, change] : changes) {
        draw();
        material->setColor(material->color());
        runFrames();
        EXPECT_FALSE(renderer().lastFrame().drawn) << name;
        change();
        runFrames();
        EXPECT_TRUE(renderer().lastFrame().drawn) << name;
    }
    EXPECT_EQ(draw().width(), 300);

    material->animateUntil(gameTime() + 5.5 * FRAME);
    runFrames(6);
    EXPECT_TRUE(renderer().lastFrame().drawn);
    runFrames();
    EXPECT_FALSE(renderer().lastFrame().drawn);

    const ResourceCounts before = renderer().resourceCounts();
    destroy(shape.object());
    runFrames(2);
    EXPECT_EQ(renderer().resourceCounts().alive, before.alive - 3);
    EXPECT_EQ(renderer().resourceCounts().everMade, before.everMade);
}

/// Keeps a half-size copy of the frame in which red has become green.
struct Recolour final : PostEffect {
    bool isWanted() const override { return wanted; }

    void onRenderImage(const RenderTexture& frame) override {
        if (!checkShaderAndCreateMaterial(shader, material)) return;
        const auto half = temporary(frame.width() / 2, frame.height() / 2);
        blit(frame, *half, *material, 1);
        blit(*half, *result);
        ++runs;
    }

    Shader shader{"recolour"};
    std::shared_ptr<Material> material;
    std::shared_ptr<RenderTexture> result = std::make_shared<RenderTexture>(100, 50);
    bool wanted = true;
    int runs = 0;
};

struct LeftBackdrop final : QuadRenderer {
    explicit LeftBackdrop(std::shared_ptr<Texture> shown) : QuadRenderer(nullptr, 0), texture(std::move(shown)) {}
    Bounds localBounds() const override { return {}; }
    void draw(QuadBatch& batch) const override { batch.drawBackdrop(*texture, {-100, -50, 100, 100}, WHITE); }

    std::shared_ptr<Texture> texture;
};

TEST_F(Cameras, TakePreloadedTexturesAFewAFrameAndShowThemTheRightWayUp) {
    flatCamera();
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 6; ++i) {
        const Bitmap redOverBlue = bitmapOf(512, [](int, int y) { return y < 256 ? RED : BLUE; });
        textures.push_back(std::make_shared<Texture>(redOverBlue, TextureOptions{.mipmaps = true, .readable = false}));
        textures.back()->prepareUpload();
        renderer().preload(textures.back());
    }
    const int before = renderer().resourceCounts().textures;
    runFrames();
    const int first = renderer().resourceCounts().textures - before;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 6);
    runFrames(6);
    EXPECT_EQ(renderer().resourceCounts().textures - before, 6);

    at({0, 0, 0}).add<LeftBackdrop>(textures.front());
    draw();
    EXPECT_TRUE(shows(50, 75, RED));
    EXPECT_TRUE(shows(50, 25, BLUE));
    EXPECT_EQ(renderer().resourceCounts().textures - before, 6);
}

TEST_F(Cameras, TakeAPreloadedMeshAFewMegabytesAFrameAndDrawItAsOneTakenAtOnce) {
    auto& drawn = channelSquares();
    const Bitmap atOnce = draw();

    // Some ten megabytes.
    const auto preloaded = pixelSquares({.readable = false}, 4);
    drawn.setEnabled(false);
    drawn.setMesh(preloaded);
    renderer().preload(preloaded);
    EXPECT_TRUE(renderer().preloading(*preloaded));
    runFrames();
    EXPECT_TRUE(renderer().preloading(*preloaded)) << "a piece is taken in a frame";
    EXPECT_TRUE(runUntil([&] { return !renderer().preloading(*preloaded); }));
    EXPECT_THROW(preloaded->vertices(), core::InvalidOperationError) << "let go once it is whole";
    drawn.setEnabled(true);
    EXPECT_EQ(draw(), atOnce);

    // One drawn before it is whole is taken whole, and one let go is passed over.
    const auto drawnEarly = pixelSquares({.readable = false}, 4);
    auto unwanted = pixelSquares({.readable = false}, 4);
    renderer().preload(drawnEarly);
    renderer().preload(unwanted);
    runFrames();
    ASSERT_TRUE(renderer().preloading(*drawnEarly));
    unwanted.reset();
    drawn.setMesh(drawnEarly);
    EXPECT_EQ(draw(), atOnce);
    EXPECT_FALSE(renderer().preloading(*drawnEarly));
}

TEST_F(Cameras, RunAPostEffectOnlyWhenTheirOwnPictureChangesAndItIsWanted) {
    writeResource("shaders/recolour.glsl", R"(
        varying vec2 at;
        #ifdef VERTEX
        void main() { at = uv; gl_Position = vec4(position, 1.0); }
        #else
        uniform sampler2D _MainTex;
        void main() { pixel = texture(_MainTex, at).grba * float(PASS); }
        #endif)");
    auto& effect = flatCamera({._layers = maskOf(1)}).object().add<Recolour>();
    flatCamera({._layers = maskOf(2), ._order = 1, ._clear = Clear::Depth});
    SpriteRenderer& behind = card({0, 25, 0}, 40, RED, 1);
    SceneObject& panel = at({0, 0, 0}, 2);
    panel.add<LeftBackdrop>(effect.result);
    draw();
    EXPECT_TRUE(shows(90, 75, GREEN));
    EXPECT_TRUE(shows(110, 75, RED));
    EXPECT_TRUE(shows(90, 25, BLACK));

    panel.transform().setLocalPosition({-15, 0, 0});
    draw();
    EXPECT_TRUE(shows(90, 75, RED));
    EXPECT_EQ(effect.runs, 1);

    effect.wanted = false;
    behind.setColor(BLUE);
    draw();
    EXPECT_EQ(effect.runs, 1);
    effect.wanted = true;
    draw();
    EXPECT_TRUE(shows(82, 75, BLUE));

    effect.shader = {"absent"};
    behind.setColor(RED);
    draw();
    EXPECT_FALSE(effect.enabled());
    EXPECT_TRUE(shows(110, 75, RED));
    EXPECT_EQ(console.takeAll().size(), 2);
}

TEST_F(Cameras, DrawIntoATargetTextureInPlaceOfTheScreen) {
    const auto target = std::make_shared<RenderTexture>(20, 10, true);
    flatCamera({._layers = maskOf(1), ._background = RED, ._targetTexture = target});
    flatCamera({._layers = maskOf(2), ._order = 1});
    at({0, 0, 0}, 2).add<LeftBackdrop>(target);
    draw();
    target->resize(200, 100);
    draw();
    EXPECT_EQ(inkBounds(), (Rect{0, 0, 100, 100}));
    EXPECT_TRUE(shows(50, 50, RED));
}

}  // namespace
}  // namespace engine
