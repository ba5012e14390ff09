// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Window.h"
#include "app/applicationIdentity.h"
#include "app/classicLook.h"
#include "app/commandLine.h"
#include "app/qtTranslation.h"
#include "app/startApplication.h"
#ifdef LUMIWEAVE_STATE_FILE
#include "app/stateDump.h"
#endif

// Reads the command line first, because starting the application needs its zoom. Identity,
// translation and look are set before the window is built, and the event loop's result becomes the
// exit code.
int main(int argc, char* argv[]) {
    const StartOptions options = readCommandLine(argc, argv);
    const auto app = startApplication(argc, argv, options.zoom);
    declareApplicationIdentity();
    loadQtTranslation(*app);
    applyClassicLook();
    Window window;
#ifdef LUMIWEAVE_STATE_FILE
    if (!options.stateFile.isEmpty())
        writeStateOnSignal(window, options.stateFile);
#endif
    window.showMaximized();
    return app->exec();
}
