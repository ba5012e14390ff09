// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Window;

// Hovering a marker of the dispersion chart shows the runs behind it, one line each.
void installMarkerTooltips(Window& window);
