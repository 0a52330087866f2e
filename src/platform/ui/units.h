#pragma once

#include <cmath>

namespace platform {

// The windows' sizes are given in twips: 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

inline double pixelsToTwips(int pixels)
{
    return double(pixels) * kTwipsPerPixel;
}

} // namespace platform
