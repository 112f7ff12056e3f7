/*
 * Turns knots into cubic curves and answers queries by length along them. The constructor works
 * out missing tangents, then samples each arc into a polyline with running lengths. `Evaluate`
 * uses that table to turn a share of the length into an arc and its parameter; `Nearest` searches
 * the polyline and goes back through `Evaluate` for the point on the curve. Without knots nothing
 * is baked, and the queries return empty results.
 */
#include "Engine/Splines/Spline.h"

#include <limits>

namespace Engine {
namespace {

constexpr int STEPS_PER_ARC = 32;

/// A cubic Bézier curve from one knot to the next, over u from 0 to 1.
struct Arc {
    Vector3 start, startHandle, endHandle, end;
    float startRoll = 0;
    float endRoll = 0;

    Vector3 Position(float u) const {
        const float v = 1 - u;
        return v * v * v * start + 3 * v * v * u * startHandle + 3 * v * u * u * endHandle + u * u * u * end;
    }
    Vector3 Derivative(float u) const {
        const float v = 1 - u;
        return 3 * v * v * (startHandle - start) + 6 * v * u * (endHandle - startHandle) +
               3 * u * u * (end - endHandle);
    }
    // The derivative vanishes at a knot whose handle has no length. The heading is then taken 1%
    // of the way towards the middle of the arc: at 0.005 for u = 0, at 0.995 for u = 1. An arc
    // shrunk to a point has none there either and gets `FORWARD`.
    Vector3 Heading(float u) const {
        const Vector3 heading = Normalized(Derivative(u));
        if (heading != Vector3(0)) return heading;
        const Vector3 besideCorner = Normalized(Derivative(Lerp(u, 0.5f, 0.01f)));
        return besideCorner != Vector3(0) ? besideCorner : FORWARD;
    }
    /// No point of the arc is nearer than this, because it stays within the box around its four points.
    float LeastSquaredDistance(Vector3 point) const {
        const Vector3 min = glm::min(glm::min(start, startHandle), glm::min(endHandle, end));
        const Vector3 max = glm::max(glm::max(start, startHandle), glm::max(endHandle, end));
        return SquaredLength(point - glm::clamp(point, min, max));
    }
};

/// The heading of the circle through a knot and its neighbours; at an open end, straight at the only neighbour.
Vector3 HeadingAt(std::span<const SplineKnot> knots, std::size_t index, bool isClosed) {
    if (knots[index].direction) return Normalized(*knots[index].direction);
    const std::size_t count = knots.size();
    // The indices wrap around for a closed spline. At an open end one of the two differences joins
    // the wrong knots, but the returns below use only the other.
    const Vector3 arriving = knots[index].position - knots[(index + count - 1) % count].position;
    const Vector3 leaving = knots[(index + 1) % count].position - knots[index].position;
    if (!isClosed && index == 0) return Normalized(leaving);
    if (!isClosed && index == count - 1) return Normalized(arriving);
    // Each direction is weighted by the length of the other, so the nearer neighbour counts more.
    // Arriving by (1, 0, 0) and leaving by (0, 3, 0) gives (3, 1, 0) before normalizing, close to
    // the short side.
    return Normalized(Normalized(arriving) * glm::length(leaving) + Normalized(leaving) * glm::length(arriving));
}

/// As long as it takes for the arc over `chord` to come close to a circle's.
Vector3 HandleAt(std::span<const SplineKnot> knots, std::size_t index, bool isClosed, Vector3 chord) {
    if (knots[index].tangent) return *knots[index].tangent;
    const Vector3 heading = HeadingAt(knots, index, isClosed);
    const float cosine = std::max(glm::dot(heading, Normalized(chord)), 0.0f);
    // Along a straight line the cosine is 1 and the handle a third of the chord. For a quarter of
    // a unit circle the chord is 1.414 and the cosine 0.707, which gives 0.552. Holding the cosine
    // at 0 or above limits the handle to two thirds of the chord and keeps the divisor from
    // reaching zero.
    return heading * (glm::length(chord) * 2 / (3 * (1 + cosine)));
}

struct AuthoredSpline {
    std::vector<SplineKnot> knots;
    bool isClosed = false;

    void Describe(Fields& field) {
        field("knots", knots);
        field("closed", isClosed);
    }
};

}

/// The arcs, and a polyline along them that turns lengths into places.
struct Spline::Baked {
    int knotCount = 0;
    bool isClosed = false;
    std::vector<Arc> arcs;
    std::vector<Vector3> points;  // `STEPS_PER_ARC` for each arc, and the end
    std::vector<float> lengths;   // from the start to each point
};

Spline::Spline(std::vector<SplineKnot> knots, bool isClosed) {
    if (knots.empty()) return;
    Baked baked{.knotCount = static_cast<int>(knots.size()), .isClosed = isClosed};
    // Three knots make two arcs when open and three when closed. A single knot gets an arc back to
    // itself, so that queries have one to read.
    const std::size_t arcCount = isClosed || knots.size() == 1 ? knots.size() : knots.size() - 1;
    for (std::size_t from = 0; from < arcCount; ++from) {
        const std::size_t to = (from + 1) % knots.size();
        const Vector3 start = knots[from].position;
        const Vector3 end = knots[to].position;
        baked.arcs.push_back({start, start + HandleAt(knots, from, isClosed, end - start),
                              end - HandleAt(knots, to, isClosed, end - start), end, knots[from].roll, knots[to].roll});
    }

    // Neighbouring arcs share a point: two arcs give 65 points, and point 32 both ends the first
    // and starts the second.
    baked.points = {knots.front().position};
    baked.lengths = {0};
    for (const Arc& arc : baked.arcs) {
        for (int step = 1; step <= STEPS_PER_ARC; ++step) {
            const Vector3 point = arc.Position(static_cast<float>(step) / STEPS_PER_ARC);
            baked.lengths.push_back(baked.lengths.back() + glm::distance(baked.points.back(), point));
            baked.points.push_back(point);
        }
    }
    _baked = std::make_shared<Baked>(std::move(baked));
}

int Spline::KnotCount() const { return _baked ? _baked->knotCount : 0; }
bool Spline::IsClosed() const { return _baked && _baked->isClosed; }
float Spline::Length() const { return _baked ? _baked->lengths.back() : 0; }

float Spline::Length(const Matrix4& matrix) const {
    if (!_baked) return 0;
    // Directions ignore the translation. The steps are measured anew because an uneven scale
    // stretches each differently.
    const glm::mat3 linear(matrix);
    float length = 0;
    for (std::size_t i = 1; i < _baked->points.size(); ++i)
        length += glm::length(linear * (_baked->points[i] - _baked->points[i - 1]));
    return length;
}

SplineSample Spline::Evaluate(float t) const {
    if (!_baked) return {};
    const std::vector<float>& lengths = _baked->lengths;
    const float length = Clamp01(t) * Length();
    // Leaving the first and last entries out of the search keeps `next` between them, so t = 1
    // still falls in the last step and gives u = 1. Halfway through step 40 means arc 1 with u =
    // 8.5 / 32, about 0.27.
    const auto next = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, length);
    const auto step = static_cast<std::size_t>(next - lengths.begin() - 1);
    const Arc& arc = _baked->arcs[step / STEPS_PER_ARC];
    const float u =
        (static_cast<float>(step % STEPS_PER_ARC) + InverseLerp(lengths[step], *next, length)) / STEPS_PER_ARC;

    const Vector3 tangent = arc.Heading(u);
    const Vector3 level = Normalized(ProjectOnPlane(UP, tangent));
    // Smoothstep is flat at both ends, so the roll passes through a knot without a sudden change
    // of rate.
    const float roll = Lerp(arc.startRoll, arc.endRoll, glm::smoothstep(0.0f, 1.0f, u));
    return {arc.Position(u), tangent, AngleAxis(-roll, tangent) * (level != Vector3(0) ? level : UP)};
}

SplineNearest Spline::Nearest(Vector3 point) const {
    float best = std::numeric_limits<float>::infinity();  // squared
    if (!_baked) return {.distance = best};

    // The nearest knot rules out most arcs.
    float bound = best;
    // A knot lies on the curve, so an arc whose box is farther away than this cannot win. The
    // bound stays apart from `best`, which starts at infinity: if the knot itself is nearest, its
    // distance would not be less than the bound, and no length would be recorded.
    for (const Arc& arc : _baked->arcs) bound = std::min(bound, SquaredLength(arc.start - point));

    float length = 0;
    for (std::size_t index = 0; index < _baked->arcs.size(); ++index) {
        if (_baked->arcs[index].LeastSquaredDistance(point) > std::min(bound, best)) continue;
        for (std::size_t step = index * STEPS_PER_ARC; step < (index + 1) * STEPS_PER_ARC; ++step) {
            const Vector3 toPoint = point - _baked->points[step];
            const Vector3 along = _baked->points[step + 1] - _baked->points[step];
            // The share is held within the step, and the tiny minimum avoids dividing by zero
            // where two points coincide.
            const float share = Clamp01(glm::dot(toPoint, along) / std::max(SquaredLength(along), 1e-12f));
            const float squaredDistance = SquaredLength(toPoint - along * share);
            if (squaredDistance < best) {
                best = squaredDistance;
                length = Lerp(_baked->lengths[step], _baked->lengths[step + 1], share);
            }
        }
    }
    const float t = InverseLerp(0, Length(), length);
    // Taken from the curve, not the polyline, and the distance is measured to this same position
    // so that the results agree.
    const Vector3 position = Evaluate(t).position;
    return {position, t, glm::distance(position, point)};
}

void SplineKnot::Describe(Fields& field) {
    field("position", position);
    field("direction", direction);
    field("tangent", tangent);
    field("roll", roll);
}

void FieldCodec<SplineKnot>::Read(SplineKnot& knot, const Json& json, const FieldSource& source) {
    // A bare list such as [1, 0, 2] is just the position; the other fields keep what they had.
    if (json.IsArray())
        ReadValue(knot.position, json);
    else
        Record(knot).Read(json, source);
}

void FieldCodec<Spline>::Read(Spline& spline, const Json& json, const FieldSource& source) {
    AuthoredSpline authored;
    // A bare list holds the knots of an open spline; closing it takes the object form.
    if (json.IsArray())
        FieldCodec<std::vector<SplineKnot>>::Read(authored.knots, json, source);
    else
        Record(authored).Read(json, source);
    spline = Spline(std::move(authored.knots), authored.isClosed);
}

}
