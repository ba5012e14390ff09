// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/zoom.h"

#include <QString>
#include <optional>

// What the command line asks of the program.
struct StartOptions {
    // Without a zoom the window is as the desktop makes it.
    std::optional<Zoom> zoom;
    // The language asked for with --lang ("cs" or "en"); empty: the locale's.
    QString language;
    // Hidden, for tests: where to write what the user can see, on SIGUSR1 (app/window/stateDump.h;
    // on POSIX systems only, empty elsewhere).
    QString stateFile;
    // Hidden, from the program itself: the file a copy changing its zoom handed its lesson over in
    // (app/lesson/zoomChange.h).
    QString handOverFile;
};

// Reads the command line, leaving Qt's own options (-platform, -display, -style...) to Qt.
// --help and --version print their text and end the program with status 0; a bad option or value
// prints one line saying what is allowed and ends it with status 2. None of them opens a window.
// The help and the messages speak the language the program would (--lang, else the locale's).
StartOptions readCommandLine(int argc, char* argv[]);
