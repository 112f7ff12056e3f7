/*
 * Checks that a tint colours one renderer without splitting the batch, and that a material with
 * another shader is refused. Blocks are spawned from one prefab with the material swapped in, then
 * judged by rendered pixels, draw calls and logged messages.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameModules/UberBRP/CustomColorTint.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace UberBRP {
namespace {

using namespace Engine;
using namespace Testing;

class CustomColorTintTest : public WorldTest {
protected:
    static CustomColorTint& Block(float x, std::string_view material) {
        // Doubled braces are literal braces to fmt; the single pairs take x and the material.
        return Spawn<CustomColorTint>(fmt::format(
            R"({{"prefab": "Prefabs/TintedBlock.json", "position": [{}, 0, 6], "MeshRenderer": {{"material": "{}"}}}})",
            x, material));
    }
};

TEST_F(CustomColorTintTest, TintsOneRendererWhileAllShareADrawCall) {
    Spawn(R"({"name": "Camera", "Camera": {}})");
    CustomColorTint& left = Block(-1, "Materials/Unlit.json");
    const CustomColorTint& right = Block(1, "Materials/Unlit.json");
    Step();
    left.SetColorTint({0, 0, 1});

    const Picture picture = Look();
    EXPECT_THAT(picture.AtWorld({-1, 0, 6}), IsColor({0, 0, 1}));
    EXPECT_THAT(picture.AtWorld({1, 0, 6}), IsColor(right.ColorTint()));
    EXPECT_EQ(left.ColorTint(), (Color{0, 0, 1}));
    // Two blocks in different colours still make one draw call, so a tint must not give its
    // renderer a material of its own.
    EXPECT_EQ(World::Get<Graphics>().Counts().drawCalls, 1);
}

TEST_F(CustomColorTintTest, RefusesAnotherShader) {
    CustomColorTint& tint = Block(0, "Materials/Sprite.json");
    // Read before SetColor, so the refused colour can be told from the authored one.
    const Color authored = tint.ColorTint();
    Step();
    tint.SetColor(BLACK);

    EXPECT_EQ(CountLogged("Custom Color Tint Placed On Wrong Material! Change Material Shader To 'UberBRP/VertexLit'"),
              2);
    EXPECT_EQ(tint.ColorTint(), authored);
    // A refused tint must leave nothing behind in the renderer's property block.
    EXPECT_THAT(tint.GetComponent<MeshRenderer>()->GetPropertyBlock().All(), IsEmpty());
}

}
}
