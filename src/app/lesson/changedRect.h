// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle outside which the two pictures (of one size, 32 bits a pixel) are the
// same; empty when they are the same everywhere.
QRect changedRect(const QImage& before, const QImage& after);
