// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// A colour is either RGB (red + 256 * green + 65536 * blue) or a system colour:
// 0x80000000 plus the index of a role of the desktop's colour scheme, resolved when drawn.
using Colour = std::uint32_t;

enum class Unit { Twip, Pixel };
enum class FillStyle { Transparent, Solid };

// The window's client area as an immediate-mode drawing surface: origin top left, y downwards.
// Lines and circles are drawn with the state in force at the call.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void setUnit(Unit unit) = 0;
    // Width of the client area in the current unit, as the window is sized now.
    virtual float canvasWidth() const = 0;
    virtual void setPenWidth(std::int16_t width) = 0;
    // Without a colour, lines and circles use the foreground colour.
    virtual void drawLine(float x1, float y1, float x2, float y2,
                          std::optional<Colour> colour = std::nullopt) = 0;
    virtual void drawCircle(float x, float y, float radius,
                            std::optional<Colour> colour = std::nullopt) = 0;
    virtual void setFillStyle(FillStyle style) = 0;
    virtual void setFillColor(Colour colour) = 0;

    static constexpr Colour rgb(int red, int green, int blue) {
        return static_cast<Colour>(red + 256 * green + 65536 * blue);
    }
};
