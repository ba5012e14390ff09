// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

#include <QColor>

// The colour to paint with now: system colours follow the application palette where it has a
// matching role, else the classic desktop scheme.
QColor resolveColour(Colour colour);
