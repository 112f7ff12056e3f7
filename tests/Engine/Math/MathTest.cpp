/*
 * Pins down the conventions of the math helpers: rounding, rotation order and handedness, damping,
 * curves, easing and noise. Each test compares results with values worked out by hand, within a
 * tolerance where floats may differ.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace {

using namespace Engine;

TEST(MathTest, RoundingTakesHalvesToEvenAndIsDefinedEverywhere) {
    // NaN gives 0, and values too large for an int stop at its limits.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-3.5, -4}, {NAN, 0}, {INFINITY, INT_MAX}, {-1e30, INT_MIN}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(MathTest, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    const auto isNear = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(isNear(Euler(0, 90, 0) * FORWARD, RIGHT));
    EXPECT_TRUE(isNear(Euler(90, 0, 0) * FORWARD, -UP));
    // Z turns right into up, X turns up into forward, and Y turns forward into right again.
    // Another order would end elsewhere.
    EXPECT_TRUE(isNear(Euler(90, 90, 90) * RIGHT, RIGHT));
    EXPECT_TRUE(isNear(ToEuler(Euler(-20, 130, 40)), {340, 130, 40}));
    // At a pitch of 90 yaw and roll turn about the same axis, so the angles may differ and only
    // the rotations are compared.
    EXPECT_LT(Angle(Euler(ToEuler(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.1f);
    for (const Vector3& direction : {Vector3(1, 2, -3), UP, -FORWARD}) {
        EXPECT_TRUE(isNear(LookRotation(direction) * FORWARD, Normalized(direction)));
    }
}

TEST(MathTest, SmoothDampArrivesWithoutOvershoot) {
    float velocity = 500;
    float value = 0;
    for (int i = 0; i < 120; ++i) ASSERT_LE(value = SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.0f), 10);
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(MathTest, CurvesAreHermitePiecesAndNoiseStaysAroundAHalf) {
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    // 1.5 is a quarter of the way from 1 to 3, so the value is 10 + 10 / 4.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);

    float sum = 0;
    float highest = 0;
    for (int i = 0; i < 1000; ++i) {
        // The odd stride keeps the samples off the whole numbers, where Perlin noise has no
        // variation.
        const float noise = PerlinNoise(static_cast<float>(i) * 0.37f);
        sum += noise;
        highest = std::max(highest, noise);
    }
    EXPECT_NEAR(sum / 1000, 0.5f, 0.03f);
    EXPECT_GT(highest, 0.8f);
}

}
