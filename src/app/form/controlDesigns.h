// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shared/drawnExtent.h"

class QWidget;

// Creates every control of the window at its fixed place, with its caption, font, colours and
// visibility at start-up. Positions are stored in twips, 15 to a pixel.
void buildControls(QWidget& window);
