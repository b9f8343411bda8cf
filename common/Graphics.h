// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain drawing values without Qt, shared by the aids' grid models and the worksheet's page
// canvas: a colour, a point and a rectangle. The windows and the Qt page canvas turn them into
// Qt's own types.

#include <cstdint>

namespace numerilo {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kColorWhite{255, 255, 255};
inline constexpr Rgb kColorYellow{255, 255, 0};
inline constexpr Rgb kColorSilver{192, 192, 192};
inline constexpr Rgb kColorGray{128, 128, 128};
inline constexpr Rgb kColorBlue{0, 0, 255};
inline constexpr Rgb kColorBlack{0, 0, 0};
inline constexpr Rgb kColorNavy{0, 0, 128};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle in pixels; right and bottom lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace numerilo
