// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "DirtyTiles.h"
#include "colours.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

// The canvas as a raster image that keeps every pixel drawn into it: aliased, opaque primitives,
// single-precision coordinates, 15 twips to a pixel. Pixels never drawn show the window's
// background and whatever was painted beneath the drawing. Coordinates are the program's own
// pixels; the image holds devicePixelRatio device pixels to each, so that on a zoomed or dense
// screen a line of width 1 is drawn devicePixelRatio device pixels wide, not enlarged.
class RasterCanvas final : public Canvas {
  public:
    explicit RasterCanvas(QSize size, Colour background = backgroundGrey,
                          qreal devicePixelRatio = 1);
    ~RasterCanvas() override;

    void setUnit(Unit unit) override;
    float canvasWidth() const override;
    void setPenWidth(std::int16_t width) override;
    void drawLine(float x1, float y1, float x2, float y2,
                  std::optional<Colour> colour = std::nullopt) override;
    void drawCircle(float x, float y, float radius,
                    std::optional<Colour> colour = std::nullopt) override;
    void setFillStyle(FillStyle style) override;
    void setFillColor(Colour colour) override;

    // Pixels a unit of the current coordinates covers: 1 for pixels, 1/15 for twips.
    double pixelsPerUnit() const;

    // The client area the canvas stands for; canvasWidth follows its width.
    void setClientSize(QSize size);
    // Makes the image cover size (in the program's pixels) at devicePixelRatio, keeping what is
    // drawn where the old and the new image overlap.
    void resizeImage(QSize size, qreal devicePixelRatio);
    // The part of the client area the image covers, in the program's pixels.
    QSize imageSize() const { return imageSize_; }
    // What shows where nothing is drawn.
    QColor backgroundColour() const;
    // Loses everything drawn: the background, then what lies beneath the drawing (if given).
    void wipe(const std::function<void(QPainter&)>& beneath = {});
    // While held, lines and circles leave no pixel and no painted tile; the unit, pen and fill
    // still change as set. For drawing that would be wiped before anyone sees it.
    void holdDrawing(bool held) { drawingHeld_ = held; }

    // The image in device pixels; its devicePixelRatio maps them to the program's pixels.
    const QImage& image() const { return image_; }
    // Told that primitives were drawn: after the first since the painted area was last taken,
    // then after every 32 more, not after each, since a primitive costs about a microsecond.
    // Without a listener the painted area is not kept.
    void setPaintedListener(std::function<void()> listener);
    // The pixels (the program's, not the device's) the primitives drawn since the last call may
    // have touched, in 16 px tiles; the painted area is empty afterwards.
    QRegion takePainted();

  private:
    void preparePen(std::optional<Colour> colour);
    // A horizontal or vertical line at a device pixel ratio that is no whole number, filled on
    // whole device pixels; false for any other line.
    bool fillStraightLine(QPointF from, QPointF to, std::optional<Colour> colour);
    // Keeps the pixels a primitive within these bounds may have touched, and tells the listener
    // when it is due.
    void painted(double left, double top, double right, double bottom);

    QImage image_;
    QSize imageSize_;
    std::unique_ptr<QPainter> painter_;
    QSize clientSize_;
    Unit unit_ = Unit::Twip;
    int penWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Colour fillColour_ = black;
    Colour foreground_;
    Colour background_;
    std::function<void()> paintedListener_;
    DirtyTiles paintedTiles_;
    // Whether the listener has heard of drawing since the painted area was last taken: growing
    // or wiping the image marks tiles too, without a primitive to tell of.
    bool toldSinceTaken_ = false;
    int untold_ = 0;
    bool drawingHeld_ = false;
};
