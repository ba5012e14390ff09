// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The caption of the dispersion chart's vertical axis, "vL/L0" with the 0 set low like a
// subscript: near-black serif glyphs on a fine dither of two light greys, 39 x 14 pixels, each
// drawn as devicePixelRatio device pixels so that it is as sharp as the text around it.
QImage dispersionAxisCaption(qreal devicePixelRatio = 1);
