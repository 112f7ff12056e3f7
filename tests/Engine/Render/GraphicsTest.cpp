/*
 * Renders small scenes into a square window and checks single pixels, draw calls, triangles and
 * allocations. The fixture gives each test a camera with a 90 degree view, and tests put tinted
 * meshes, sprites or lights before it. Look draws a frame and returns its picture, and the counts
 * are those of the last frame drawn, so they are read before the next Look. Settings last from one
 * Look to the next, which lets a test change one thing at a time.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/Render/PropsRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Support/Allocations.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

/// A square screen of 120 pixels, and a camera at the origin that sees as far to the side as ahead.
class GraphicsTest : public WorldTest {
protected:
    // The camera member is spawned before this body runs. With equal sides and a 90 degree view, a
    // point ahead of the unmoved camera is in view while x and y stay within its z, and it lands
    // on pixel 60 + 60 * x / z.
    GraphicsTest() { World::Get<Screen>().Resize(120, 120); }

    // The tint goes in through a property block, so shapes of different colours can use the same
    // loaded material without changing it for each other.
    static MeshRenderer& Shape(std::string_view mesh, Vector3 position, Vector3 scale, Color color,
                               std::string_view material = "Materials/Unlit.json") {
        auto& renderer = CreateObject("Shape").AddComponent<MeshRenderer>();
        renderer.GetTransform().SetPosition(position);
        renderer.GetTransform().SetLocalScale(scale);
        renderer.SetMesh(LoadResource<Mesh>(mesh));
        renderer.SetSharedMaterial(LoadResource<Material>(material));
        PropertyBlock tint;
        tint.SetColor(MeshRenderer::TINT_PROPERTY, color);
        renderer.SetPropertyBlock(tint);
        return renderer;
    }

    Camera& _camera = Spawn<Camera>(R"({"name": "Camera", "Camera": {"fieldOfView": 90}})");
    Graphics& _graphics = World::Get<Graphics>();
};

TEST_F(GraphicsTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    Shape("Sphere", {3, 2, 5}, Vector3(1), RED);
    // 60 + 60 * 3 / 5 = 96 and 60 + 60 * 2 / 5 = 84, counted from the bottom left. The third value
    // is the depth.
    EXPECT_LT(glm::distance(_camera.WorldToScreenPoint({3, 2, 5}), {96, 84, 5}), 1e-3f);
    EXPECT_THAT(Look().At({96, 84}), IsColor(RED));

    _camera.GetTransform().SetPositionAndRotation({1, 4, -2}, Euler(20, 35, 10));
    const Vector3 onScreen = _camera.WorldToScreenPoint({3, 2, 5});
    EXPECT_THAT(Look().At(onScreen), IsColor(RED));
    EXPECT_LT(glm::distance(_camera.ViewportToWorldPoint(_camera.WorldToViewportPoint({3, 2, 5})), {3, 2, 5}), 1e-3f);
    EXPECT_LT(_camera.WorldToViewportPoint({0, 4, -9}).z, 0);
}

TEST_F(GraphicsTest, NearHidesFarAndOnlyFrontsShowEvenWhenMirrored) {
    Shape("Quad", {0, 0, 9}, Vector3(30), BLUE);
    Shape("Quad", {0, 0, 5}, Vector3(1), RED);
    // A negative scale reverses the winding of the triangles, so culling has to turn round with it
    // or this quad would vanish.
    Shape("Quad", {-3, 0, 5}, {-1, 1, 1}, GREEN);
    Shape("Quad", {3, 0, 5}, Vector3(1), GREEN).GetTransform().SetEulerAngles({0, 180, 0});

    for (const auto& [scale, smoothsEdges] : {std::pair{1.0f, false}, {0.5f, false}, {0.6f, true}}) {
        _graphics.SetRenderScale(scale);
        _graphics.SetSmoothsEdges(smoothsEdges);
        const Picture picture = Look();
        EXPECT_THAT(picture.AtCenter(), IsColor(RED)) << scale;
        EXPECT_THAT(picture.AtWorld({-3, 0, 5}), IsColor(GREEN)) << scale;
        EXPECT_THAT(picture.AtWorld({3, 0, 5}), IsColor(BLUE)) << scale;
    }
}

TEST_F(GraphicsTest, FogGrowsWithDistanceUnderTheSkyAndSparesABackdrop) {
    const auto sky = LoadResource<Material>("Materials/SkyForest.json");
    // Past the start, the share of the surface colour falls as exp(-density * distance). At 100
    // that is exp(-80 * ln 2 / 80) = 0.5, half red and half blue. The quad at 10 lies before the
    // start of 20 and stays red.
    _graphics.atmosphere = {.skybox = sky, .fogColor = BLUE, .fogStart = 20, .fogDensity = std::log(2.0f) / 80};
    Shape("Quad", {-5, 0, 10}, Vector3(2), RED);
    Shape("Quad", {0, 0, 100}, Vector3(10), RED);
    Shape("Quad", {50, 0, 100}, Vector3(10), RED, "Materials/Backdrop.json");

    const Picture picture = Look();
    EXPECT_THAT(picture.At({30, 60}), IsColor(RED));
    EXPECT_THAT(picture.AtCenter(), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At({90, 60}), IsColor(RED));
    EXPECT_THAT(picture.At({60, 118}), IsColor(sky->GetColor("_TopColor")));
    EXPECT_THAT(picture.At({60, 2}), IsColor(BLUE));
}

TEST_F(GraphicsTest, ShadowsAreTintedAndFallAlsoFromCastersOutOfView) {
    auto& sun = Spawn<Light>(R"({"prefab": "Prefabs/Daylight.json", "overrides": {"Sun": {"rotation": [90, 0, 0]}}})");
    Shape("Cube", {0, -3.5f, 5}, {20, 1, 20}, WHITE, "Materials/Lit.json");
    // The cube spans heights 11 to 13 at depths 4 to 6, where the view reaches up to 6 at most.
    // Culling casters by the camera's view would lose its shadow.
    MeshRenderer& caster = Shape("Cube", {0, 12, 5}, Vector3(2), RED);
    const auto under = [] { return Look().AtWorld({0, -3, 5}); };

    EXPECT_THAT(under(), IsColor(_graphics.atmosphere.skybox->GetColor("_ShadowTint"), 24));
    EXPECT_THAT(Look().AtWorld({3, -3, 5}), IsColor(WHITE));

    _graphics.SetQualityLevel(0);
    EXPECT_THAT(under(), IsColor(WHITE));
    // At level 0 the floor is white whatever the caster and the sun are set to, so the checks
    // below would prove nothing there.
    _graphics.SetQualityLevel(1);
    caster.SetCastsShadows(false);
    EXPECT_THAT(under(), IsColor(WHITE));
    caster.SetCastsShadows(true);
    sun.SetShadows(LightShadows::None);
    EXPECT_THAT(under(), IsColor(WHITE));

    sun.SetColorTemperature(3500);
    EXPECT_GT(under().r, under().b + 40);
}

TEST_F(GraphicsTest, ARenderersOwnMaterialLeavesTheOthersAlone) {
    // GetMaterial splits this renderer from the shared material, so the emission must not reach
    // the red quad, which loads the same file. The black tint leaves only the emission to be seen.
    Shape("Quad", {-2, 0, 5}, Vector3(1), BLACK).GetMaterial().SetColor("_EmissionColor", GREEN);
    Shape("Quad", {2, 0, 5}, Vector3(1), RED);

    const Picture picture = Look();
    EXPECT_THAT(picture.AtWorld({-2, 0, 5}), IsColor(GREEN));
    EXPECT_THAT(picture.AtWorld({2, 0, 5}), IsColor(RED));
}

TEST_F(GraphicsTest, ATextureRepeatsTheRightWayUpAndCanBeRefilled) {
    const auto texture = std::make_shared<Texture>(1, 2, Texture::Sampling{.repeats = true});
    // At distance 5 a quad of 10 just fills the window. Two repeats of two texels make four bands
    // of 30 pixels, centred on 105, 75, 45 and 15.
    Material& material = Shape("Quad", {0, 0, 5}, Vector3(10), WHITE).GetMaterial();
    material.SetTexture(texture);
    material.SetVector("_Tiling", {1, 2, 0, 0});

    texture->SetPixels(std::array<std::uint8_t, 8>{255, 0, 0, 255, 0, 0, 255, 255});
    EXPECT_THAT(Look().At({60, 105}), IsColor(RED));
    EXPECT_THAT(Look().At({60, 75}), IsColor(BLUE));
    EXPECT_THAT(Look().At({60, 45}), IsColor(RED));

    // The 8 is the number of bytes from one row to the next. A row is one pixel of 4 bytes, so the
    // 9s are padding, and the last row needs none: 8 + 4 = 12.
    texture->SetPixels(std::array<std::uint8_t, 12>{0, 255, 0, 255, 9, 9, 9, 9, 255, 0, 0, 255}, 8);
    EXPECT_THAT(Look().At({60, 105}), IsColor(GREEN));
    EXPECT_THAT(Look().At({60, 75}), IsColor(RED));
    EXPECT_THROW(texture->SetPixels(std::array<std::uint8_t, 7>{}), std::invalid_argument);
}

TEST_F(GraphicsTest, PropsAreInstancedAndSimplifiedAndCulledByDistance) {
    auto& props = Spawn<PropsRenderer>(R"({"name": "Props", "PropsRenderer": {}})");
    const int kind = props.AddKind({.mesh = LoadResource<Mesh>("Cube"),
                                    .farMesh = LoadResource<Mesh>("Quad"),
                                    .farDistance = 50,
                                    .drawDistance = 100});
    // -10 is behind the camera and 150 is past the draw distance. 10 and 20 are drawn as cubes,
    // while 60, 70 and 80 lie beyond 50 and become quads.
    for (const float z : {-10, 10, 20, 60, 70, 80, 150}) props.Add(kind, Compose({0, 0, z}, {}, Vector3(1)));

    Look();
    EXPECT_EQ(_graphics.Counts().drawCalls, 2);
    EXPECT_EQ(_graphics.Counts().triangles, 2 * 12 + 3 * 2);

    // The copies move with their object: the one at 150 comes to 10 and is a full cube, and the
    // next, at 80 - 140 = -60, is already behind the camera.
    props.GetTransform().SetPosition({0, 0, -140});
    Look();
    EXPECT_EQ(_graphics.Counts().triangles, 12);
}

TEST_F(GraphicsTest, ALaterCameraDrawsItsLayersOverTheFirst) {
    _camera.SetCullingMask(LayerMask::Of({"Default"}));
    // Depth 1 puts this camera second. It has to keep the first one's colours but not its depths,
    // or the red quad at 8 would stay hidden behind the blue one at 2.
    Spawn(R"({"name": "Top", "Camera": {"depth": 1, "fieldOfView": 90, "cullingMask": ["Tire"]}})");
    Shape("Quad", {0, 0, 2}, Vector3(9), BLUE);
    Shape("Quad", {0, 0, 8}, Vector3(2), RED).GetSceneObject().SetLayer(LayerNamed("Tire"));

    EXPECT_EQ(Camera::Main().Get(), &_camera);
    EXPECT_THAT(Look().AtCenter(), IsColor(RED));
    EXPECT_THAT(Look().At({10, 10}), IsColor(BLUE));
}

TEST_F(GraphicsTest, WorldSpritesBlendFromFarToNearAndHideBehindSolids) {
    const auto sprite = [](float z, std::string_view color) {
        Spawn(fmt::format(R"({{"name": "Sprite", "position": [0, 0, {}], "scale": 9, "SpriteRenderer":
                  {{"sprite": "Sprites/Widgets/MarkWhite.png", "color": "{}"}}}})",
                          z, color));
    };
    // The near sprite is spawned first, so drawing in order of creation would cover it with solid
    // blue. From far to near, its alpha of 128 / 255 leaves about half of each colour.
    sprite(4, "#FF000080");
    sprite(6, "#0000FF");
    EXPECT_THAT(Look().AtCenter(), IsColor({0.5f, 0, 0.5f}, 20));
    Shape("Quad", {0, 0, 5}, Vector3(1), GREEN);
    EXPECT_THAT(Look().AtCenter(), IsColor({0.5f, 0.5f, 0}, 20));
}

TEST_F(GraphicsTest, TheOverlayCoversTheWorldInOrderWithSpritesAndGlyphsInOneCall) {
    Shape("Quad", {0, 0, 0.4f}, Vector3(9), BLUE);
    const auto red = Sprite::Create(Bitmap(37, 5, RED));
    Bitmap ramp(64, 4, WHITE);
    for (int i = 0; i < 64 * 4; ++i) ramp.At(i % 64, i / 64).a = static_cast<std::uint8_t>(i % 64 * 4);
    const auto field = Sprite::Create(ramp);
    _graphics.DrawingOverlay.Add(this, [&](TriangleBatches& overlay) {
        const TextureRegion& white = Sprite::White().Region();
        overlay.AddRect({}, {{0, 0}, {40, 40}}, red->Region());
        overlay.AddRect({}, {{20, 0}, {20, 40}}, white, {0, 1, 0, 0.5f});
        // Stretches the field over x 0 to 100, so alpha is about x / 100. At 20 it is below 0.3
        // and nothing shows, at 45 it is between 0.3 and 0.6 and gives the black edge, and at 80
        // it is above 0.6 and gives the white face.
        const auto corner = [&](Vector2 point) {
            return BatchVertex{{point * Vector2(100, 20) + Vector2(0, 50), 0},
                               field->Region().UvAt(point),
                               WHITE,
                               BLACK,
                               100,
                               0.6f,
                               0.3f};
        };
        overlay.AddQuads({.texture = white.texture.get()},
                         std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
        overlay.AddRect({.blend = BlendMode::Additive, .clip = Rect{{0, 100}, {20, 20}}}, {{0, 80}, {120, 40}}, white,
                        RED);
    });

    const Picture picture = Look();
    const std::pair<Vector2, Color> expected[] = {{{0, 0}, RED},    {{19, 39}, RED},        {{30, 20}, {0.5f, 0.5f, 0}},
                                                  {{20, 60}, BLUE}, {{45, 60}, BLACK},      {{80, 60}, WHITE},
                                                  {{10, 90}, BLUE}, {{10, 110}, {1, 0, 1}}, {{30, 110}, BLUE}};
    for (const auto& [point, color] : expected)
        EXPECT_THAT(picture.At(point), IsColor(color)) << point.x << ", " << point.y;
    // One call for the quad in the world, one for the rects and the glyph, which share a texture
    // and blend mode, and one for the additive rect.
    EXPECT_EQ(_graphics.Counts().drawCalls, 3);
}

TEST_F(GraphicsTest, PostEffectsTouchOnlyTheEdgesAndCostNothingWhenOff) {
    // Reaches 60 * 4.25 / 5 = 51 pixels from the centre, so its edge is at 9 and pixel 8 lies just
    // outside.
    Shape("Quad", {0, 0, 5}, Vector3(8.5f), WHITE);
    auto& volume = Spawn<PostProcessVolume>(R"({"name": "Volume", "PostProcessVolume": {"effects": [
        {"type": "RadialBlur"}, {"type": "Vignette", "intensity": 1, "color": "#FF0000", "active": false}]}})");
    EXPECT_THAT(Look().At({8, 8}), IsColor(BLACK));
    EXPECT_EQ(_graphics.Counts().drawCalls, 1);

    volume.Effects()[0].intensity = 10;
    EXPECT_GT(Look().At({8, 8}).g, 80);
    EXPECT_THAT(Look().AtCenter(), IsColor(WHITE));

    volume.Effects()[0].active = false;
    volume.Effects()[1].active = true;
    EXPECT_THAT(Look().At({0, 0}), IsColor(RED, 30));
    EXPECT_THAT(Look().AtCenter(), IsColor(WHITE));

    // The lowest quality leaves them out.
    _graphics.SetQualityLevel(0);
    EXPECT_THAT(Look().At({0, 0}), IsColor(BLACK));
    _graphics.SetQualityLevel(Graphics::HIGHEST_QUALITY);
}

// In software a shader is compiled again for the state of the frames after a scene's first one.
TEST_F(GraphicsTest, AWarmUpDrawsEveryPassInTheFirstTwoFramesAndShowsNothing) {
    Spawn(R"({"prefab": "Prefabs/Daylight.json"})");
    const Bitmap without = Look().bitmap;
    const int usualCalls = _graphics.Counts().drawCalls;

    Spawn(R"({"name": "WarmUp", "ShaderWarmUp": {"materials": ["Materials/Flag.json"]}})");
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Look().bitmap.pixels == without.pixels) << frame;
        // The extra calls must leave no trace in the pixels, and the third frame must be back to
        // the usual count.
        EXPECT_EQ(_graphics.Counts().drawCalls, usualCalls + 3) << frame;
    }
    Look();
    EXPECT_EQ(_graphics.Counts().drawCalls, usualCalls);
}

TEST_F(GraphicsTest, ASteadyFrameAllocatesNothing) {
    Spawn(R"({"prefab": "Prefabs/Daylight.json", "children": [
        {"prefab": "Models/Tire.glb", "position": [0, 0, 3]},
        {"name": "Coin", "position": [0, 1, 3], "SpriteRenderer": {"sprite": "Sprites/Icons/Coin.png"}},
        {"name": "Volume", "PostProcessVolume": {"effects": [{"type": "RadialBlur", "intensity": 5}, {"intensity": 1}]}}]})");
    auto& props = Spawn<PropsRenderer>(R"({"name": "Props", "PropsRenderer": {}})");
    props.Add(props.AddKind({.mesh = LoadResource<Mesh>("Cube")}), Compose({2, 0, 6}, {}, Vector3(1)));
    // What is made on first use, and buffers that still grow, must settle before counting starts.
    // Stepped frames are set to draw so that the count covers rendering.
    Look();
    _graphics.SetDrawsEveryFrame(true);
    Step(5);

    EXPECT_EQ(CountAllocations([this] { Step(10); }), 0);
    // Look builds a picture to return, so a count above zero here shows that the counter works.
    EXPECT_GT(CountAllocations([] { Look(); }), 0);
}

}
}
