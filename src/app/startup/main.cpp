// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/applicationIdentity.h"
#include "app/startup/classicLook.h"
#include "app/startup/commandLine.h"
#include "app/startup/qtTranslation.h"
#include "app/startup/startApplication.h"
#include "app/window/Window.h"
#ifdef LUMIWEAVE_STATE_FILE
#include "app/window/stateDump.h"
#endif

// Reads the options first, because the zoom must reach Qt before the application object is
// created. Identity, Qt's texts and the look are then set before the window is built, and the
// event loop's result becomes the exit status.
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
