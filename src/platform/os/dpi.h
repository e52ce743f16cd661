// Display scaling as the control library names it.
#pragma once

namespace tabrin::dpi {

class CSoftwareDeviceZoom {
public:
    // All our lengths are logical pixels, which the window system scales, so this only rounds.
    static constexpr int computePixels(double length) { return static_cast<int>(length + (length < 0 ? -0.5 : 0.5)); }
};

} // namespace tabrin::dpi
