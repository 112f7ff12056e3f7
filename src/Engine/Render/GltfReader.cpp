/*
 * Converts a binary glTF file into a `Model`: meshes split by material, a tree of nodes and
 * animation clips. The library parses the container; `ReadList` then decodes every accessor into
 * vectors of four and passes each through a small conversion function, which is where axes, UVs
 * and colours change convention. `Read` runs the stages in a fixed order, as nodes take their
 * parts from the meshes read before them. Node indices stay those of the file, so that children
 * and clips can refer to them. Malformed data ends in an exception.
 */
#include "Engine/Render/GltfReader.h"

#include <cstring>
#include <numeric>
#include <tiny_gltf.h>

#include "Engine/Render/Mesh.h"

namespace Engine {
namespace {

// glTF is right-handed; mirroring X makes it ours.
Vector3 Mirrored(Vector4 point) { return {-point.x, point.y, point.z}; }
// Mirroring X keeps the x part and turns y and z around: a quarter turn about Y, (0, 0.707, 0,
// 0.707), becomes (0, -0.707, 0, 0.707). The constructor takes w first, while glTF stores it last.
Quaternion MirroredRotation(Vector4 xyzw) { return glm::normalize(Quaternion(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z)); }
Vector3 Unchanged(Vector4 value) { return value; }
float First(Vector4 value) { return value.x; }
// glTF counts V from the top of the picture, so 0.25 becomes 0.75.
Vector2 FromBottomLeft(Vector4 uv) { return {uv.x, 1 - uv.y}; }

// glTF's vertex colours are linear. A value of 0.5 becomes about 0.735; alpha is not a colour and
// stays as it is.
Color32 ToSrgb(Vector4 linear) {
    const auto encode = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return Color{encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

// Numbers that are absent keep the fallback: an empty translation gives all zeros, and a scale of
// three numbers keeps the fallback's fourth.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (int i = 0; i < std::min(4, static_cast<int>(numbers.size())); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float NumberAt(const unsigned char* bytes, bool isNormalized) {
    T number;
    // Copied byte by byte, because the data need not be aligned for `T`.
    std::memcpy(&number, bytes, sizeof(number));
    // Normalized integers are scaled by their type's largest value: an unsigned byte of 51 becomes
    // 51 / 255 = 0.2.
    return static_cast<float>(number) / (isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float NumberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<std::uint32_t>(bytes, false);
        default: throw DataError("unknown type of number");
    }
}

// Good for one `Read`, which moves the finished model out.
class GltfReader {
public:
    explicit GltfReader(std::string_view bytes) {
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&_file, &error, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size())))
            throw DataError("not a readable model: " + error);
    }

    Model Read() {
        for (const tinygltf::Mesh& mesh : _file.meshes) _meshes.push_back(ReadParts(mesh));
        // Sized before the walk, because `ReadNode` fills nodes by index and holds a reference to
        // one while it recurses.
        _model.nodes.resize(_file.nodes.size());
        // A file that names no default scene has -1 here and gets its first scene; one without
        // scenes makes `at` throw.
        _model.topNodes = _file.scenes.at(std::max(_file.defaultScene, 0)).nodes;
        for (const int node : _model.topNodes) ReadNode(node, "");
        for (const tinygltf::Animation& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    /// `convert` gets each element with its missing components as 1.
    template <class T>
    std::vector<T> ReadList(int accessorIndex, T (*convert)(Vector4)) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(accessorIndex);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = _file.buffers.at(view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // The stride is that of the view, or the size of an element when the view gives none; it
        // is not positive when the layout is invalid. Matrices with more than four numbers would
        // not fit into `element`.
        if (stride <= 0 || components > 4) throw DataError("unknown layout of data");

        std::vector<T> list;
        // Limited by the buffer's size, so that a wrong count in the file cannot demand a huge
        // allocation before the check below stops it.
        list.reserve(std::min(accessor.count, buffer.size()));
        for (std::size_t i = 0; i < accessor.count; ++i) {
            const std::size_t offset = view.byteOffset + accessor.byteOffset + i * stride;
            // Subtracting after the first test keeps the unsigned arithmetic from wrapping. In a
            // buffer of 100 bytes, an element of 12 at offset 92 has only 8 left and is refused.
            if (offset > buffer.size() || buffer.size() - offset < static_cast<std::size_t>(components) * size)
                throw DataError("data reaches beyond the file");
            // An RGB colour thus gets an alpha of 1.
            Vector4 element{1};
            for (int c = 0; c < components; ++c) element[c] = NumberAt(&buffer[offset + c * size], accessor);
            list.push_back(convert(element));
        }
        return list;
    }

    // Attributes other than these four are ignored, and so are further UV or colour sets.
    Mesh ReadPrimitive(const tinygltf::Primitive& primitive) const {
        Mesh mesh;
        for (const auto& [name, accessor] : primitive.attributes) {
            if (name == "POSITION") mesh.vertices = ReadList(accessor, Mirrored);
            if (name == "NORMAL") mesh.normals = ReadList(accessor, Mirrored);
            if (name == "TEXCOORD_0") mesh.uv = ReadList(accessor, FromBottomLeft);
            if (name == "COLOR_0") mesh.colors = ReadList(accessor, ToSrgb);
        }
        if (primitive.indices >= 0) {
            // The plus turns the lambda into a function pointer, from which `T` can be deduced.
            mesh.triangles = ReadList(primitive.indices, +[](Vector4 index) { return RoundToInt(index.x); });
        } else {
            // Without indices, each three vertices in a row form a triangle.
            mesh.triangles.resize(mesh.vertices.size());
            std::iota(mesh.triangles.begin(), mesh.triangles.end(), 0);
        }
        // Reversing the whole list also reverses the triangles' order: 0 1 2 3 4 5 becomes 5 4 3
        // and 2 1 0, each wound the other way. This needs a length divisible by three.
        std::ranges::reverse(mesh.triangles);  // to clockwise
        if (mesh.normals.empty()) mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        return mesh;
    }

    // Gives one part per material name, so primitives that share a name are merged into one mesh.
    // Those that are not plain triangle lists are left out, and those without a material go under
    // "Lit".
    std::vector<Model::Part> ReadParts(const tinygltf::Mesh& mesh) const {
        std::vector<Model::Part> parts;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            const std::string material = primitive.material < 0 ? "Lit" : _file.materials.at(primitive.material).name;
            const auto same = std::ranges::find(parts, material, &Model::Part::material);
            if (same == parts.end()) {
                parts.push_back({material, std::make_shared<Mesh>(ReadPrimitive(primitive))});
            } else {
                same->mesh->Append(ReadPrimitive(primitive));
                // The bounds from `ReadPrimitive` cover only the first piece, so they are computed
                // again after each addition.
                same->mesh->RecalculateBounds();
            }
        }
        return parts;
    }

    // Builds paths from the top down, such as "Body/Arm/Hand", by handing each child its parent's
    // path with a slash.
    void ReadNode(int index, const std::string& parentPath) {
        const tinygltf::Node& source = _file.nodes.at(index);
        Model::Node& node = _model.nodes[index];
        // A node's path is never empty once it has been visited, thanks to the substitute name, so
        // this catches a second parent and also a cycle, which would otherwise recurse without
        // end.
        if (!node.path.empty()) throw DataError("a node has two parents");
        node.name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
        node.path = parentPath + node.name;
        node.position = Mirrored(ToVector(source.translation, Vector4(0)));
        node.rotation = MirroredRotation(ToVector(source.rotation, {0, 0, 0, 1}));
        node.scale = ToVector(source.scale, Vector4(1));
        node.children = source.children;
        // Nodes that use the same mesh share its data, since the parts hold pointers.
        if (source.mesh >= 0) node.parts = _meshes.at(source.mesh);
        for (const int child : node.children) ReadNode(child, node.path + '/');
    }

    template <class T>
    AnimationTrack<T> ReadTrack(const tinygltf::AnimationSampler& sampler, T (*convert)(Vector4)) const {
        AnimationTrack<T> track{ReadList(sampler.input, First), ReadList(sampler.output, convert),
                                sampler.interpolation == "STEP"};
        // Cubic keys store three values for each time, so 10 times with 30 values are refused
        // here.
        if (track.values.size() != track.times.size()) throw DataError("a clip must have linear or stepped keys");
        return track;
    }

    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip;
        clip.name = animation.name;
        // One entry for every node of the file, under the same index as in the model; nodes that
        // are not animated keep empty tracks.
        clip.nodes.resize(_file.nodes.size());
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            AnimationClip::NodeTracks& tracks = clip.nodes.at(channel.target_node);
            if (channel.target_path == "translation") tracks.position = ReadTrack(sampler, Mirrored);
            if (channel.target_path == "rotation") tracks.rotation = ReadTrack(sampler, MirroredRotation);
            if (channel.target_path == "scale") tracks.scale = ReadTrack(sampler, Unchanged);
            // The length is the latest key of all channels: tracks that end at 1.5 and 2 seconds
            // make a clip of 2. Channels with other target paths count too.
            for (const float time : ReadList(sampler.input, First)) clip.length = std::max(clip.length, time);
        }
        return clip;
    }

    tinygltf::Model _file;
    std::vector<std::vector<Model::Part>> _meshes;
    Model _model;
};

}

Model ReadGltf(std::string_view bytes) { return GltfReader(bytes).Read(); }

}
