#pragma once

#include <memory>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Engine {
class Mesh;
}

namespace Tolvane2::SplinesGeneration {

struct SplineConstants {
    /// Where authoring tools keep generated meshes; the game builds its own as it runs.
    static constexpr std::string_view FOLDER_PATH = "Assets/Art/Meshes/Generated_Roads";
};

/// A mesh made from splines, shown by its object's `MeshRenderer` and made solid by its `MeshCollider`.
class SplineMesh : public Engine::Component {
public:
    bool GenerateOnStart() const { return _generateOnStart; }
    void SetGenerateOnStart(bool generateOnStart) { _generateOnStart = generateOnStart; }

    virtual void RebuildMesh() = 0;

protected:
    void Describe(Engine::Fields& field) override;
    /// Completes the mesh with its normals and bounds, and hands it to the renderer and collider that there are.
    void ApplyMesh(const std::shared_ptr<Engine::Mesh>& mesh);

private:
    void OnStart() override;

    bool _generateOnStart = false;
};

}
