// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lessonKeeping.h"
#include "lesson/zoomChange.h"
#include "startup/applicationIdentity.h"
#include "startup/classicLook.h"
#include "startup/commandLine.h"
#include "startup/largerThanScreenNotice.h"
#include "startup/programLanguage.h"
#include "startup/startApplication.h"
#include "startup/zoomInUse.h"
#include "window/Window.h"
#ifdef LUMIWEAVE_STATE_FILE
#include "window/stateDump.h"
#endif

#include <QLocale>

int main(int argc, char* argv[]) {
    const StartOptions options = readCommandLine(argc, argv);
    // A copy of the program changing its zoom hands its lesson over to this one.
    const std::optional<HandOver> handOver =
        options.handOverFile.isEmpty() ? std::nullopt : takeHandOver(options.handOverFile);
    // The zoom last chosen in the window, unless the command line asks for one.
    const std::optional<Zoom> zoom = options.zoom || handOver ? options.zoom : rememberedZoom();
    const StartedApplication started = startApplication(
        argc, argv, zoom, handOver ? std::optional(handOver->clientAreaAtOne) : std::nullopt);
    setZoomInUse(started.zoom);
    QApplication& app = *started.application;
    declareApplicationIdentity();
    // Before the first text is made: every window reads its texts through the catalogue.
    loadProgramTranslation(app, chooseLanguage(options.language, QLocale::system().uiLanguages()));
    applyClassicLook();
    Window window;
#ifdef LUMIWEAVE_STATE_FILE
    if (!options.stateFile.isEmpty())
        writeStateOnSignal(window, options.stateFile);
#endif
    keepLessonSafe(window);
    if (handOver) {
        showHandedOver(window, *handOver);
        return app.exec();
    }
    window.showMaximized();
    if (started.largerThanScreen)
        showLargerThanScreenNotice(window);
    // After an end without Konec or the close button, the lesson it left may be restored.
    offerToRestore(window);
    return app.exec();
}
