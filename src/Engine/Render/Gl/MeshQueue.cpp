/*
 * Draws a list of meshes with one instanced call for each run of items that share mesh, material,
 * properties and handedness. `Prepare` sorts the items, packs their matrices and tints into one
 * buffer and records each run as a group; the drawing methods then walk those groups, forwards or
 * backwards, and hand them to `Draw`. They depend on the latest `Prepare`, whose items are still
 * read through pointers. Vertex and index buffers are made on a mesh's first draw and kept with
 * the mesh.
 */
#include "Engine/Render/Gl/MeshQueue.h"

#include "Engine/Render/Gl/Programs.h"
#include "Engine/Render/Mesh.h"

namespace Engine::Gl {
namespace {

// The attribute locations of Shaders/Common.glsl.
enum Location : GLuint { POSITION, UV, COLOR, NORMAL, FIRST_ROW, TINT = FIRST_ROW + 3 };

struct MeshCopy final : DeviceCopy {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Color32 color;
    };

    // Normals, UVs and colours may be shorter than the vertices: the gaps are filled with `UP`,
    // zero and a default colour, so that one vertex layout fits every mesh.
    explicit MeshCopy(const Mesh& mesh) : indexCount(mesh.TriangleCount() * 3) {
        std::vector<Vertex> packed(mesh.vertices.size());
        for (std::size_t i = 0; i < packed.size(); ++i) {
            packed[i] = {mesh.vertices[i], i < mesh.normals.size() ? mesh.normals[i] : UP,
                         i < mesh.uv.size() ? mesh.uv[i] : Vector2(),
                         i < mesh.colors.size() ? mesh.colors[i] : Color32()};
        }
        Fill<Vertex>(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
        // The index buffer's binding belongs to the bound vertex array, so `Draw` binds `_layout`
        // before a copy can be made.
        Fill<int>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.triangles, GL_STATIC_DRAW);
    }

    // All meshes share one vertex array, so the pointers left by the previous mesh have to be
    // replaced before each draw.
    void Bind() const {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        PointAttribute(POSITION, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        PointAttribute(NORMAL, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        PointAttribute(UV, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        PointAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    Buffer vertices;
    Buffer indices;
    int indexCount;
};

const MeshCopy& CopyOf(const Mesh& mesh) {
    if (!mesh.OnDevice()) mesh.OnDevice() = std::make_shared<MeshCopy>(mesh);
    return static_cast<const MeshCopy&>(*mesh.OnDevice());
}

}

MeshQueue::MeshQueue() {
    glBindVertexArray(_layout);
    // Locations 4 to 7, the three matrix rows and the tint, advance once per instance instead of
    // once per vertex.
    for (GLuint location = FIRST_ROW; location <= TINT; ++location) glVertexAttribDivisor(location, 1);
}

void MeshQueue::Prepare(std::span<const DrawList::Item> items) {
    const auto callOf = [](const Entry& entry) {
        const MeshDraw& draw = entry.item->draw;
        return std::tuple(draw.mesh, draw.material, draw.properties, entry.isMirrored);
    };
    _entries.clear();
    _instances.clear();
    _groups.clear();
    // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does, which turns
    // the winding of the triangles around.
    for (const DrawList::Item& item : items)
        _entries.push_back({&item, glm::determinant(glm::mat3(item.draw.localToWorld)) < 0});
    // Brings equal calls together, nearest first, so the entry that opens a group is also its
    // nearest.
    std::ranges::sort(_entries, {}, [&](const Entry& entry) { return std::pair(callOf(entry), entry.item->distance); });

    // Comparing with the last group is enough after the sort. Entries A, A, B give a group at
    // instance 0 with count 2 and one at instance 2 with count 1.
    for (const Entry& entry : _entries) {
        if (_groups.empty() || callOf(_groups.back().nearest) != callOf(entry))
            _groups.push_back({entry, _instances.size()});
        ++_groups.back().count;
        // One item in shadow makes the whole group use the shadow-receiving variant.
        _groups.back().isInShadow |= entry.item->isInShadow;
        // The cut to 4x3 drops the constant bottom row; transposed, the rest is three rows of four
        // floats, one attribute each.
        _instances.push_back({glm::transpose(glm::mat4x3(entry.item->draw.localToWorld)), entry.item->draw.tint});
    }
    // Only the groups move here; `firstInstance` still points to the right place in `_instances`.
    // The item's address settles ties.
    std::ranges::sort(_groups, {},
                      [](const Group& group) { return std::pair(group.nearest.item->distance, group.nearest.item); });
    Fill<Instance>(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
}

void MeshQueue::DrawShadowCasters(DrawCounts& counts) const {
    for (const Group& group : _groups) Draw(group, true, counts);
}

void MeshQueue::DrawOpaque(DrawCounts& counts) const {
    for (const Group& group : _groups)
        if (group.nearest.item->draw.material->Blend() == BlendMode::Opaque) Draw(group, false, counts);
}

void MeshQueue::DrawBlended(DrawCounts& counts) const {
    for (auto group = _groups.rbegin(); group != _groups.rend(); ++group)
        if (group->nearest.item->draw.material->Blend() != BlendMode::Opaque) Draw(*group, false, counts);
}

void MeshQueue::Draw(const Group& group, bool isCasting, DrawCounts& counts) const {
    const MeshDraw& draw = group.nearest.item->draw;
    const Pass pass = isCasting ? Pass::CastingShadows : group.isInShadow ? Pass::ReceivingShadows : Pass::Plain;
    // A material without a working shader is skipped and not counted.
    if (!Use(*draw.material, pass, draw.properties)) return;
    SetBlend(draw.material->Blend());
    SetEnabled(GL_CULL_FACE, !draw.material->IsTwoSided());
    glFrontFace(group.nearest.isMirrored ? GL_CCW : GL_CW);

    glBindVertexArray(_layout);
    const MeshCopy& mesh = CopyOf(*draw.mesh);
    mesh.Bind();
    // The group's place in the buffer goes into the attribute offsets, as the draw call takes no
    // first instance. From `start`, the rows lie at 0, 16 and 32 bytes and the tint at 48.
    const std::size_t start = group.firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint row = 0; row < 3; ++row)
        PointAttribute(FIRST_ROW + row, 4, GL_FLOAT, sizeof(Instance), start + row * sizeof(Vector4));
    PointAttribute(TINT, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, tint));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, group.count);
    ++counts.drawCalls;
    // A mesh of 36 indices drawn five times counts as 60 triangles.
    counts.triangles += mesh.indexCount / 3 * group.count;
}

}
