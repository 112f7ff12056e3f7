/*
 * Loads models, materials, textures and sprites and checks that they are usable, or that a broken
 * one fails with an error that names it. Some tests walk whole asset folders, so a newly added
 * file is covered without a change here. Others write damaged files into the test's data folder or
 * build meshes and bitmaps in memory.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Screen.h"
#include "Engine/Data/Assets.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

using namespace Testing;
using RenderAssetsTest = WorldTest;

TEST_F(RenderAssetsTest, EveryModelImports) {
    const std::filesystem::path& assets = World::Settings().assetsFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "Models")) {
        // The walk also yields folders and other kinds of file, which can't be loaded as a model.
        if (file.path().extension() != ".glb") continue;
        const std::string path = file.path().lexically_relative(assets).string();
        EXPECT_GT(
            Assets::Load<SceneObject>(path)->GetComponentInChildren<MeshRenderer>(true)->GetMesh()->TriangleCount(), 0)
            << path;
    }
}

TEST_F(RenderAssetsTest, MeshesAreWoundToFaceAlongTheirNormals) {
    for (const char* path : {"Quad", "Cube", "Sphere", "Models/Obstacles/Crate.glb#Whole"}) {
        const std::shared_ptr<Mesh> original = LoadResource<Mesh>(path);
        Mesh mirrored;
        // Scaling x by -2 mirrors the mesh, which turns its triangles inside out unless Append
        // also reverses their corner order. Normals recalculated from the winding would then point
        // against the stored ones, and the dot product below would be negative.
        mirrored.Append(*original, Compose({}, Euler(0, 30, 0), {-2, 1, 1}));
        for (const Mesh& mesh : {*original, mirrored}) {
            Mesh recalculated = mesh;
            recalculated.RecalculateNormals();
            for (const int corner : mesh.triangles)
                ASSERT_GT(glm::dot(recalculated.normals[corner], mesh.normals[corner]), 0) << path;
        }
    }
}

TEST_F(RenderAssetsTest, AMeshWithAStrayIndexIsRefused) {
    Mesh mesh = *LoadResource<Mesh>("Quad");
    // The quad's four corners are 0 to 3, so 4 is the first index out of range. The mesh is a
    // copy, so the loaded one stays intact.
    mesh.triangles.back() = 4;
    EXPECT_THROW(mesh.RecalculateNormals(), std::invalid_argument);
}

TEST_F(RenderAssetsTest, ErrorsNameTheFile) {
    const auto broken = [this](const std::string& name, std::string_view content) {
        return _data.Write(name, content).string();
    };
    const std::string cutShort = Assets::ReadFile("Models/Tire.glb").substr(0, 30000);
    // Each load is wrapped in a function, so it runs, and throws, only inside the matcher. The
    // part after # picks a mesh within a model, and it has to appear in the message as well when
    // it is missing.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"Nothing.glb", [] { LoadResource<Mesh>("Models/Nothing.glb#Body"); }},
        {"Tire.glb#Nose", [] { LoadResource<Mesh>("Models/Tire.glb#Nose"); }},
        {"Short.glb", [&] { Assets::Load<SceneObject>(broken("Short.glb", cutShort)); }},
        {"Nothing.png", [] { LoadResource<Sprite>("Sprites/Nothing.png"); }},
        {"Text.png", [&] { LoadResource<Sprite>(broken("Text.png", "no picture")); }},
        {"Road.png", [&] { LoadResource<Texture>(broken("Road.png", "")); }},
        {"Typo.json",
         [&] { LoadResource<Material>(broken("Typo.json", R"({"shader": "Sky", "properties": {"_Tpo": 1}})")); }},
    };
    for (const auto& [file, load] : cases) EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(file)));
}

TEST_F(RenderAssetsTest, EveryMaterialCompiles) {
    World::Get<Screen>().Resize(32, 32);
    Spawn(R"({"prefab": "Prefabs/Daylight.json", "Camera": {}})");
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::FullPath("Materials"))) {
        if (!file.is_regular_file()) continue;
        Spawn<MeshRenderer>(R"({"name": "Cube", "position": [0, 0, 4], "MeshRenderer": {"mesh": "Cube"}})")
            .SetSharedMaterial(LoadResource<Material>(file.path().string()));
    }
    Look();
    // A shader that fails is reported in the log and doesn't throw, so the log is searched for
    // shader file names after one frame has drawn a cube with each material.
    EXPECT_EQ(CountLogged(".glsl"), 0);
}

TEST_F(RenderAssetsTest, SpritesKeepTheirBorderAndNeverOverlapInTheAtlas) {
    EXPECT_EQ(LoadResource<Sprite>("Sprites/Widgets/Panel.png")->Border(), Vector4(60, 84, 60, 60));

    std::vector<TextureRegion> regions;
    for (int i = 0; i < 12; ++i)
        regions.push_back(Sprite::Create(Bitmap(i % 2 ? 2030 : 90 + 170 * i, 3 + i))->Region());
    regions.push_back(Sprite::Create(Bitmap(3000, 2))->Region());
    for (const TextureRegion& a : regions) {
        EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(a.uv.min) && Rect{{0, 0}, {1, 1}}.Contains(a.uv.Max())));
        for (const TextureRegion& b : regions) {
            // The overlap is negative on an axis where two regions are apart and zero where they
            // touch. Zero counts as overlapping here, so regions in the same texture need a gap
            // between them.
            const Vector2 overlap = glm::min(a.uv.Max(), b.uv.Max()) - glm::max(a.uv.min, b.uv.min);
            EXPECT_FALSE(&a != &b && a.texture == b.texture && overlap.x >= 0 && overlap.y >= 0);
        }
    }
    EXPECT_EQ(regions[0].texture, regions[11].texture);
}

}
}
