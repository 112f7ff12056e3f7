/*
 * Holds what the generated meshes share: a rebuild on start if the flag asks for it, and the final
 * step that passes a mesh on.
 */
#include "Plugins/SplinesGeneration/SplineMesh.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration {

void SplineMesh::Describe(Fields& field) { field("_generateOnStart", _generateOnStart); }

void SplineMesh::OnStart() {
    if (_generateOnStart) RebuildMesh();
}

void SplineMesh::ApplyMesh(const std::shared_ptr<Mesh>& mesh) {
    // This replaces the mesh's normals, so a subclass that adjusts them must do so after
    // `ApplyMesh`.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->SetMesh(mesh);
    if (const auto collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh);
}

}
