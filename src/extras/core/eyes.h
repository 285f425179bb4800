#pragma once
// Where the face's pupils go as the pointer moves over the face.

#include <optional>

namespace extras {

// A point in the face box's twips.
struct Point {
    double x = 0;
    double y = 0;
};

// How far a pupil's centre may move from its eye's centre, in twips.
inline constexpr double pupilRadius = 95.0;

struct EyeCentres {
    Point left;
    Point right;
};

// The eye centres for a face box of the given outer size in pixels. Half the
// size in pixels plus offsets in twips: the mix of units is how the face's
// artwork was fitted, and gives (816.5, 937.5) and (1209.5, 877.5) for the
// box of 169 x 185 pixels.
EyeCentres eyeCentres(double boxWidthPixels, double boxHeightPixels);

// The new top-left corner of a pupil image of the given size for the pointer
// at `pointer`: centred on the pointer when it is within the radius, on the
// circle towards the pointer when it is beyond, no move (nullopt) when the
// pointer is exactly on the circle.
std::optional<Point> pupilPosition(Point eyeCentre, Point pointer, double imageWidth,
                                   double imageHeight);

struct PupilMoves {
    std::optional<Point> left;  // top-left corner of LeftEye, or no move
    std::optional<Point> right; // top-left corner of RightEye, or no move
};

// Both pupils for one movement of the pointer (twips of the face box); the
// image sizes are in twips.
PupilMoves movePupils(double boxWidthPixels, double boxHeightPixels, Point pointer,
                      double leftWidth, double leftHeight, double rightWidth, double rightHeight);

} // namespace extras
