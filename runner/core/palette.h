#pragma once

#include <array>

namespace runner {

struct PaletteColour {
    int red;
    int green;
    int blue;
    bool operator==(const PaletteColour&) const = default;
};

// The standard sixteen colours, numbered 0 to 15.
inline constexpr std::array<PaletteColour, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

inline constexpr int kWrongMarkColour = 13;
inline constexpr int kAnswerCaptionColour = 9;

} // namespace runner
