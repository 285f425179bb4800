#pragma once
// Positions given in twips placed on the screen's pixels (15 twips a pixel).

#include <cmath>

namespace extras {

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / 15));
}

inline double pixelsToTwips(int pixels) {
    return pixels * 15.0;
}

} // namespace extras
