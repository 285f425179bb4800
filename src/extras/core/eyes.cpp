/*
 * Derives the two eye centres from the face box's size, then places each pupil image on the
 * pointer inside a circle of pupilRadius around its eye, or on that circle towards the pointer
 * outside it.
 */
#include "extras/core/eyes.h"

#include <cmath>

namespace extras {

EyeCentres eyeCentres(double boxWidthPixels, double boxHeightPixels) {
    const double halfWidth = boxWidthPixels / 2;
    const double halfHeight = boxHeightPixels / 2;
    return {{halfWidth + 732, halfHeight + 845}, {halfWidth + 1125, halfHeight + 785}};
}

std::optional<Point> pupilPosition(Point eyeCentre, Point pointer, double imageWidth,
                                   double imageHeight) {
    const double dx = pointer.x - eyeCentre.x;
    const double dy = pointer.y - eyeCentre.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance < pupilRadius)
        return Point{pointer.x - imageWidth / 2, pointer.y - imageHeight / 2};
    // Division by distance happens only in this branch, where distance exceeds 95, so it is never
    // zero; e.g. centre (0, 0) and pointer (0, 190) put the pupil's centre at (0, 95).
    if (distance > pupilRadius)
        return Point{eyeCentre.x + pupilRadius * dx / distance - imageWidth / 2,
                     eyeCentre.y + pupilRadius * dy / distance - imageHeight / 2};
    return std::nullopt;
}

// Both pupils use the same pointer, but each keeps its own image size, so two images of different
// sizes still centre correctly.
PupilMoves movePupils(double boxWidthPixels, double boxHeightPixels, Point pointer,
                      double leftWidth, double leftHeight, double rightWidth, double rightHeight) {
    const EyeCentres centres = eyeCentres(boxWidthPixels, boxHeightPixels);
    return {pupilPosition(centres.left, pointer, leftWidth, leftHeight),
            pupilPosition(centres.right, pointer, rightWidth, rightHeight)};
}

} // namespace extras
