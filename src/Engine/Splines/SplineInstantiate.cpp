/*
 * Scatters prefabs and meshes beside splines. Regenerate swaps in a fresh holder object, then
 * Stations divides a spline into places, SpotBeside turns a place into a position, rotation and
 * scale, and PickItem chooses what goes there. Prefabs become objects under the holder, while
 * meshes become entries in its PropsRenderer. One seeded generator passes through all these steps,
 * so the number and order of draws decide the result: an extra draw shifts whatever comes after
 * it.
 */
#include "Engine/Splines/SplineInstantiate.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Material.h"
#include "Engine/Splines/SplineContainer.h"

namespace Engine {
namespace {

constexpr float GROUND_REACH = 60;  // metres above and below the spline
constexpr int MAX_STATIONS = 10'000;

float Draw(Vector2 range, RandomGenerator& random) { return random.Range(range.x, range.y); }

}

void SplineClearing::Describe(Fields& field) { field("radius", _radius); }

bool SplineClearing::Contains(Vector3 position) const {
    // The distance counts only across the ground, so a clearing reaches to any height above and
    // below its object.
    return glm::length(ProjectOnPlane(position - GetTransform().Position(), UP)) < _radius;
}

void SplineInstantiate::Item::Describe(Fields& field) {
    field("prefab", prefab);
    prop.Describe(field);
    field("weight", weight);
    field("scale", scale);
}

void SplineInstantiate::Describe(Fields& field) {
    field("container", _container);
    field("splineIndex", _splineIndex);
    field("everySpline", _everySpline);
    field("items", _items);
    field("spacing", _spacing);
    field("count", _count);
    field("range", _range);
    field("jitter", _jitter);
    field("side", _side);
    field("up", _up);
    field("yaw", _yaw);
    field("scale", _scale);
    field("seed", _seed);
    field("mirrored", _mirrored);
    field("ground", _ground);
    field("alignToSlope", _alignToSlope);
    field("sideAlongX", _sideAlongX);
    field("avoidsClearings", _avoidsClearings);
    if (!field.IsFilling()) return;
    // Written as a negation so that a spacing that is not a number fails too.
    if (!(_spacing > 0)) throw DataError("the spacing must be above 0");
    for (const Item& item : _items)
        if (static_cast<bool>(item.prefab) == static_cast<bool>(item.prop.mesh))
            throw DataError("an item needs either a prefab or a mesh");
}

void SplineInstantiate::OnStart() {
    // The holder is made before Regenerate gives up on an empty spline, so a run that placed
    // nothing counts as well.
    if (!_placed) Regenerate();
}

void SplineInstantiate::Regenerate() {
    const Ref<SplineContainer> container = _container ? _container : GetComponentInParent<SplineContainer>();
    if (!container) throw std::logic_error("'" + GetSceneObject().Path() + "' has no spline to place things along");
    Transform& holder = ReplaceHolder();
    if (_items.empty() || container->GetSpline(_splineIndex).KnotCount() == 0) return;

    auto& props = holder.GetSceneObject().AddComponent<PropsRenderer>();
    std::vector<int> kinds;
    for (const Item& item : _items) kinds.push_back(item.prefab ? -1 : props.AddKind(item.prop));
    const Matrix4 toHolder = glm::inverse(holder.LocalToWorld());

    RandomGenerator random(static_cast<std::uint64_t>(_seed));
    const std::vector<Ref<SplineClearing>> clearings = Clearings();
    const std::vector<Spot> spots = Spots(*container, random);
    props.Reserve(spots.size());
    for (const Spot& spot : spots) {
        // The item is drawn even for a spot that a clearing rejects, so moving a clearing does not
        // change what stands elsewhere.
        const std::size_t index = PickItem(random);
        if (std::ranges::any_of(clearings, [&](const auto& clearing) { return clearing->Contains(spot.position); }))
            continue;

        const Item& item = _items[index];
        const Vector3 scale(spot.scale * item.scale);
        if (item.prefab) {
            Transform& copy = Instantiate(item.prefab, spot.position, spot.rotation, holder)->GetTransform();
            copy.SetLocalScale(copy.LocalScale() * scale);
        } else {
            props.Add(kinds[index], toHolder * Compose(spot.position, spot.rotation, scale));
        }
    }
}

std::vector<Ref<SplineClearing>> SplineInstantiate::Clearings() const {
    if (!_avoidsClearings) return {};
    const Transform* outermost = &GetTransform();
    // Climbs to the root and keeps the highest object with a container. Without one, the search
    // below starts at this object.
    for (const Transform* above = outermost; above; above = above->Parent())
        if (above->GetComponent<SplineContainer>()) outermost = above;
    return outermost->GetComponentsInChildren<SplineClearing>();
}

std::vector<SplineInstantiate::Spot> SplineInstantiate::Spots(const SplineContainer& container,
                                                              RandomGenerator& random) const {
    std::vector<Spot> spots;
    for (int spline = 0; spline < std::ssize(container.Splines()); ++spline) {
        if (!_everySpline && spline != _splineIndex) continue;
        for (int side = 0; side < (_mirrored ? 2 : 1); ++side)
            for (const float t : Stations(container.CalculateLength(spline), random))
                if (const auto spot = SpotBeside(container.Evaluate(spline, t), side == 1, random))
                    spots.push_back(*spot);
    }
    return spots;
}

Transform& SplineInstantiate::ReplaceHolder() {
    if (_placed) _placed->SetActive(false);
    Destroy(_placed);
    _placed = CreateObject("Placed", GetTransform());
    _placed->SetLayer(GetSceneObject().Layer());
    return _placed->GetTransform();
}

std::vector<float> SplineInstantiate::Stations(float splineLength, RandomGenerator& random) const {
    const float length = splineLength * std::abs(_range.y - _range.x);
    // A length of 100 with a spacing of 10 gives 10 stations. Even a very short spline gets one,
    // and the upper limit bounds the work for a tiny spacing.
    const int count = Clamp(_count > 0 ? _count : RoundToInt(length / _spacing), 1, MAX_STATIONS);
    std::vector<float> stations;
    for (int i = 0; i < count; ++i) {
        // Of 10 stations over the full range, the first lies at 0.5 / 10 = 0.05 without jitter.
        // With a jitter of 0.8 it falls between 0.01 and 0.09, so neighbours keep their order.
        const float stretches = static_cast<float>(i) + 0.5f + _jitter * random.Range(-0.5f, 0.5f);
        stations.push_back(Lerp(_range.x, _range.y, stretches / static_cast<float>(count)));
    }
    return stations;
}

std::optional<SplineInstantiate::Spot> SplineInstantiate::SpotBeside(const SplineSample& sample, bool isMirrored,
                                                                     RandomGenerator& random) const {
    const float sign = isMirrored ? -1 : 1;
    const Vector3 axis = GetTransform().Right();
    // The axis is flipped where it points against the spline's own right, so that positive offsets
    // stay on the right-hand side.
    const Vector3 right = !_sideAlongX ? sample.Right() : glm::dot(sample.Right(), axis) < 0 ? -axis : axis;
    Vector3 position = sample.position + right * (sign * Draw(_side, random));
    // These are drawn before the ground is tested, so a place without ground uses up as many draws
    // as one with it.
    const float height = Draw(_up, random);
    const float yaw = sign * Draw(_yaw, random);
    const float scale = Draw(_scale, random);

    Vector3 slope = sample.up;
    if (_ground != LayerMask()) {
        const auto hit = Physics::Raycast(position + UP * GROUND_REACH, -UP, 2 * GROUND_REACH, _ground);
        if (!hit) return std::nullopt;
        position = hit->point;
        slope = hit->normal;
    }
    const Vector3 up = _alignToSlope ? slope : UP;
    return Spot{position + up * height, LookRotation(ProjectOnPlane(sample.tangent, up), up) * Euler(0, yaw, 0), scale};
}

std::size_t SplineInstantiate::PickItem(RandomGenerator& random) const {
    float total = 0;
    for (const Item& item : _items) total += item.weight;
    float remaining = random.Value() * total;
    // Walks through the weights until the drawn amount is used up. With weights 3 and 1, a random
    // value of 0.5 gives 2, which the first item covers; 0.8 gives 3.2, which leaves 0.2 for the
    // second. The last item takes whatever remains, so rounding cannot run past the end. There
    // must be at least one item, which Regenerate checks.
    std::size_t index = 0;
    while (index + 1 < _items.size() && (remaining -= _items[index].weight) >= 0) ++index;
    return index;
}

}
