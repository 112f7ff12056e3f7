#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/Json.h"
#include "Engine/Math/Math.h"

namespace Engine {

class Mesh;

/// Keys of one value over time, in seconds. Empty when the clip leaves that value alone.
template <class T>
struct AnimationTrack {
    std::vector<float> times;
    std::vector<T> values;
    bool isStepped = false;

    T Evaluate(float time, const T& fallback) const {
        if (times.empty()) return fallback;
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
        if (next == 0) return values.front();
        if (next == times.size() || isStepped) return values[next - 1];
        return Lerp(values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
    }
};

struct AnimationClip {
    struct NodeTracks {
        AnimationTrack<Vector3> position;
        AnimationTrack<Quaternion> rotation;
        AnimationTrack<Vector3> scale;

        bool IsEmpty() const { return position.times.empty() && rotation.times.empty() && scale.times.empty(); }
    };

    std::string name;
    float length = 0;               // seconds
    std::vector<NodeTracks> nodes;  // one for each of the model's
};

/// A ".glb" file in the engine's space: X mirrored, colours in sRGB. Of its materials only the names count.
class Model {
public:
    /// The triangles of a node that share a material.
    struct Part {
        std::string material;
        std::shared_ptr<Mesh> mesh;
    };
    struct Node {
        std::string name;
        std::string path;  // from the model's root
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1};
        std::vector<Part> parts;
        std::vector<int> children;
    };

    std::vector<Node> nodes;
    std::vector<int> topNodes;
    std::vector<AnimationClip> clips;

    static std::shared_ptr<Model> Load(const std::string& path);
    /// The prefab of a model: a root named after the file, with its nodes below and an `Animator` if it has clips.
    /// A node's further materials become children named after them.
    static Json Import(const std::string& path);

    /// All of "Node", one part as "Node:Material", or the first mesh for no name. Throws `DataError`.
    std::shared_ptr<Mesh> MeshNamed(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
};

}
