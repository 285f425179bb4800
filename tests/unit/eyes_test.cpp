/*
 * Checks where the eyes' pupils go: eyeCentres derives both eye centres from the box size in
 * pixels, and movePupils returns, for each pupil, the top-left corner its image must take to
 * follow the pointer, or nothing when that pupil stays. A pointer within 95 of a centre takes that
 * pupil's centre onto it; one farther away puts the centre on the circle of radius 95 toward the
 * pointer.
 */
#include "extras/core/eyes.h"

#include <gtest/gtest.h>

namespace {

constexpr double boxWidth = 169;  // pixels
constexpr double boxHeight = 185; // pixels
// Both pupil images are 165 by 165, so half a pupil is 82.5.
constexpr double pupil = 165;     // twips
const extras::Point leftCentre{816.5, 937.5};
const extras::Point rightCentre{1209.5, 877.5};

// The centre of a pupil image placed with its top-left corner at `corner`.
extras::Point centreOf(const extras::Point& corner) {
    return {corner.x + pupil / 2, corner.y + pupil / 2};
}

// Gives movePupils the same 165 width and height for both pupils.
extras::PupilMoves move(double x, double y) {
    return extras::movePupils(boxWidth, boxHeight, {x, y}, pupil, pupil, pupil, pupil);
}

} // namespace

TEST(Eyes, CentresFromTheBoxSize) {
    const extras::EyeCentres centres = extras::eyeCentres(boxWidth, boxHeight);
    EXPECT_DOUBLE_EQ(centres.left.x, leftCentre.x);
    EXPECT_DOUBLE_EQ(centres.left.y, leftCentre.y);
    EXPECT_DOUBLE_EQ(centres.right.x, rightCentre.x);
    EXPECT_DOUBLE_EQ(centres.right.y, rightCentre.y);
}

TEST(Eyes, PointerOnAnEyeCentreCentresThatPupilOnIt) {
    const extras::PupilMoves moves = move(leftCentre.x, leftCentre.y);
    ASSERT_TRUE(moves.left);
    // Corner = centre minus half the image: 816.5 - 82.5 = 734 and 937.5 - 82.5 = 855.
    EXPECT_DOUBLE_EQ(moves.left->x, 816.5 - 82.5);
    EXPECT_DOUBLE_EQ(moves.left->y, 937.5 - 82.5);
}

TEST(Eyes, PointerBeyondTheRadiusPutsThePupilOnTheCircle) {
    const extras::PupilMoves moves = move(leftCentre.x + 100, leftCentre.y);
    ASSERT_TRUE(moves.left);
    // 100 away is beyond 95, so the centre stops at 95 along the same line.
    EXPECT_DOUBLE_EQ(centreOf(*moves.left).x, leftCentre.x + 95);
    EXPECT_DOUBLE_EQ(centreOf(*moves.left).y, leftCentre.y);
    // Diagonally: 300 right and 400 down is 500 away, so 57 right and 76 down.
    const extras::PupilMoves diagonal = move(leftCentre.x + 300, leftCentre.y + 400);
    ASSERT_TRUE(diagonal.left);
    EXPECT_DOUBLE_EQ(centreOf(*diagonal.left).x, leftCentre.x + 57);
    EXPECT_DOUBLE_EQ(centreOf(*diagonal.left).y, leftCentre.y + 76);
}

TEST(Eyes, NearEyeFollowsThePointerFarEyeStaysOnItsCircle) {
    // (30, -40) is 50 from the right centre, inside 95, so that pupil centres on the pointer; the
    // left eye, over 400 away, stays on its circle, pointing right and up.
    const extras::Point pointer{rightCentre.x + 30, rightCentre.y - 40};
    const extras::PupilMoves moves = move(pointer.x, pointer.y);
    ASSERT_TRUE(moves.right);
    EXPECT_DOUBLE_EQ(centreOf(*moves.right).x, pointer.x);
    EXPECT_DOUBLE_EQ(centreOf(*moves.right).y, pointer.y);
    ASSERT_TRUE(moves.left);
    const double dx = centreOf(*moves.left).x - leftCentre.x;
    const double dy = centreOf(*moves.left).y - leftCentre.y;
    EXPECT_NEAR(dx * dx + dy * dy, 95.0 * 95.0, 1e-6);
    EXPECT_GT(dx, 0);
    EXPECT_LT(dy, 0);
}

TEST(Eyes, PointerExactlyOnTheCircleLeavesThatPupil) {
    const extras::PupilMoves moves = move(leftCentre.x + 95, leftCentre.y);
    // Exactly 95 away gives no move for that pupil, while the right pupil, far from the pointer,
    // still moves; pupilPosition with a 1 by 1 image behaves the same way.
    EXPECT_FALSE(moves.left);
    EXPECT_TRUE(moves.right);
    EXPECT_FALSE(extras::pupilPosition(rightCentre, {rightCentre.x, rightCentre.y - 95}, 1, 1));
}

TEST(Eyes, ImageSizeIsReadForEachPupil) {
    // The left pupil is 100 wide and 60 tall; (900, 900) is about 91.5 from its centre, inside 95,
    // so its corner is 900 - 50 = 850 and 900 - 30 = 870.
    const extras::PupilMoves moves =
        extras::movePupils(boxWidth, boxHeight, {900, 900}, 100, 60, 165, 165);
    ASSERT_TRUE(moves.left);
    EXPECT_DOUBLE_EQ(moves.left->x, 850);
    EXPECT_DOUBLE_EQ(moves.left->y, 870);
}
