// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/zoom.h"

#include <QApplication>
#include <memory>
#include <optional>

// Creates the application, its windows scaled by zoom (on top of the desktop's own scaling) when
// one is given. A zoom larger than the screen takes is reduced to the largest that fits, with a
// notice on standard error. Without a display the program ends here, with one line saying so and
// status 1.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const std::optional<Zoom>& zoom);
