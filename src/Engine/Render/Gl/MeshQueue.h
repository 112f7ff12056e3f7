#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Gl/GlObjects.h"
#include "Engine/Render/Graphics.h"

namespace Engine::Gl {

/// The meshes of one pass, gathered into as few instanced calls as can be.
class MeshQueue {
public:
    MeshQueue();

    /// `items` must last until they are drawn.
    void Prepare(std::span<const DrawList::Item> items);

    void DrawShadowCasters(DrawCounts& counts) const;
    /// From near to far, so that hidden pixels are not shaded.
    void DrawOpaque(DrawCounts& counts) const;
    /// From far to near.
    void DrawBlended(DrawCounts& counts) const;

private:
    struct Instance {
        glm::mat3x4 rows;  // of the local-to-world matrix
        Color32 tint;
    };
    struct Entry {
        const DrawList::Item* item;
        bool isMirrored;
    };
    struct Group {
        Entry nearest;
        std::size_t firstInstance = 0;
        int count = 0;
        bool isInShadow = false;
    };

    void Draw(const Group& group, bool isCasting, DrawCounts& counts) const;

    std::vector<Entry> _entries;
    std::vector<Instance> _instances;
    std::vector<Group> _groups;
    Buffer _instanceBuffer;
    // One for all meshes: with one each, the software renderer compiles every vertex shader twice.
    VertexArray _layout;
};

}
