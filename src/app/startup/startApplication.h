// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/zoomInUse.h"

#include <QApplication>
#include <memory>
#include <optional>

struct StartedApplication {
    std::unique_ptr<QApplication> application;
    // Even at zoom 1 the window is larger than the screen (asked for with a zoom): Start and
    // Konec may lie off it.
    bool largerThanScreen = false;
    // The zoom it was started at, and the client area the probe measured, if it did.
    ZoomInUse zoom;
};

// Creates the application, its windows scaled by zoom (on top of the desktop's own scaling) when
// one is given. A zoom larger than the screen takes is reduced to the largest that fits, with a
// notice on standard error. A QT_SCALE_FACTOR that is not a number from 1 to 4 is left out, with
// a notice. Without a display the program ends here, with one line saying so and status 1.
// handedArea, from a program handing its lesson over, is the client area it measured: the factor
// was checked against it there and is taken as it is, without measuring again.
StartedApplication startApplication(int& argc, char** argv, const std::optional<Zoom>& zoom,
                                    const std::optional<QSizeF>& handedArea = std::nullopt);
