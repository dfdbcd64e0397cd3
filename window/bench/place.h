#pragma once

#include <string_view>

namespace zelmar {

// Places in device-independent pixels within the client area below the menu
// bar; Qt scales them for other screen densities.
struct Place {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct LabelPlace {
    std::string_view Caption;
    int Left;
    int Top;
    int PointSize;
};

}  // namespace zelmar
