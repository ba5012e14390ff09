// SPDX-License-Identifier: GPL-3.0-or-later

#include "startApplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// How long the probe window may take to be shown maximised: a window manager answers in a few
// milliseconds; without one the window is shown unframed and never maximised.
constexpr int probeTimeoutMs = 1500;
// A window manager slowed by a loaded machine may take seconds, and openbox now and then leaves a
// window just mapped unanswered: while the probe is not shown yet, or framed and not yet
// maximised, it is shown again, so many times in all.
constexpr int probeShowings = 4;
// Room for a title bar when the window manager neither maximises the probe nor tells its frame.
constexpr int titleBarAllowance = 32;

// A message Qt gave while the application was being created, told once it exists.
struct KeptMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<KeptMessage> keptMessages;

[[noreturn]] void endWithoutDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    std::fflush(stdout);
    if (display.isEmpty())
        std::fputs("lumiweave: no display to open the window on: DISPLAY is not set\n", stderr);
    else
        std::fprintf(stderr, "lumiweave: cannot open the window: no display at DISPLAY=%s\n",
                     display.constData());
    std::fflush(stderr);
    // Qt is half started: leave without running its clean-up.
    std::_Exit(1);
}

QtMessageHandler qtsOwnHandler = nullptr;

void tellKept() {
    for (const KeptMessage& kept : keptMessages)
        qtsOwnHandler(kept.type,
                      QMessageLogContext(kept.file, kept.line, kept.function, kept.category),
                      kept.text);
    keptMessages.clear();
}

// Whether Qt found no display, as its X11 plugin tells before it gives up.
bool noDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    for (const KeptMessage& kept : keptMessages)
        if (kept.text.contains(QStringLiteral("could not connect to display")))
            return true;
    return false;
}

// Qt ends the program (qFatal, then abort) when it cannot start its window system: without a
// display, which is told in one line; for any other cause (a platform plugin that cannot be
// loaded, say) Qt's own explanation is the one to read.
void keepOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (noDisplay())
            endWithoutDisplay();
        tellKept();
        qtsOwnHandler(QtCriticalMsg, context, text);
        std::fflush(stderr);
        std::_Exit(1);
    }
    keptMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

template <typename Application> std::unique_ptr<Application> create(int& argc, char** argv) {
    qtsOwnHandler = qInstallMessageHandler(keepOrEnd);
    auto application = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(qtsOwnHandler);
    tellKept();
    return application;
}

// The client area of a maximised window on the screen the window opens on, in the program's
// pixels at zoom 1 (the desktop's own scaling applied). Only the window manager knows how much of
// the screen its frame takes, and it tells only once a window is shown: an empty probe window is
// shown maximised for the moment the window manager takes to answer (the program's own window
// then takes its place), and its client area is what the program's window will get.
QSizeF maximisedClientArea(int argc, char** argv) {
    // Qt takes its own options out of the arguments it is given; the application proper needs
    // them as well.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const auto probeApplication = create<QGuiApplication>(count, arguments.data());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize unmaximised(64, 48);
    QWindow probe;
    probe.setTitle(QStringLiteral("Lumiweave"));
    probe.setGeometry(QRect(available.topLeft(), unmaximised));
    const auto answered = [&] { return probe.isExposed() && probe.size() != unmaximised; };
    // Without a window manager the probe is shown unframed and never maximised: no showing again.
    const auto managed = [&] { return !probe.isExposed() || !probe.frameMargins().isNull(); };
    for (int showing = 1; showing <= probeShowings && !answered(); ++showing) {
        if (showing > 1) {
            if (!managed())
                break;
            probe.hide();
            probe.setGeometry(QRect(available.topLeft(), unmaximised));
        }
        probe.showMaximized();
        QElapsedTimer waited;
        waited.start();
        while (!answered() && waited.elapsed() < probeTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (probe.isExposed() && probe.size() != unmaximised) {
        // The manager may place the frame after sizing the window: let it finish.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return QSizeF(probe.size());
    }
    // Not maximised: the screen less the frame the window manager reported; without a window
    // manager there is no frame; a window never shown leaves room for a title bar.
    const QMargins frame = probe.frameMargins();
    if (!frame.isNull())
        return QSizeF(available.width() - frame.left() - frame.right(),
                      available.height() - frame.top() - frame.bottom());
    if (probe.isExposed())
        return QSizeF(available.size());
    return QSizeF(available.width(), available.height() - titleBarAllowance);
}

// QT_SCALE_FACTOR is checked as --zoom is: Qt trusts it, and -1 crashes it, 0 or nan leave a
// process without a window. A bad one is left out with a notice rather than ending the program:
// the desktop or a launcher sets it, not the person starting the program.
void leaveOutABadScaleFactor() {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ||
        scaleFactorIsSound(qgetenv("QT_SCALE_FACTOR")))
        return;
    std::fprintf(stderr,
                 "lumiweave: QT_SCALE_FACTOR=%s is left out: it takes a number from %s to %s "
                 "(such as 1.5)\n",
                 qgetenv("QT_SCALE_FACTOR").constData(), qPrintable(QString::number(smallestZoom)),
                 qPrintable(QString::number(largestZoom)));
    qunsetenv("QT_SCALE_FACTOR");
}

// The factor to start at: the one asked for, unless it is larger than the one that fits;
// largerThanScreen tells whether the window does not fit even at 1.
double chosenFactor(int argc, char** argv, const Zoom& zoom, bool& largerThanScreen,
                    QSizeF& measured) {
    if (!zoom.fit && zoom.factor <= smallestZoom)
        return zoom.factor;
    const QSizeF clientArea = maximisedClientArea(argc, argv);
    measured = clientArea;
    const double fitting = fittingZoom(clientArea);
    if (!fitsAt(clientArea, smallestZoom)) {
        // A screen smaller than the window. Qt draws widgets unscaled and cut off under a scale
        // factor below 1, so the window cannot shrink: say what is lost and what is left.
        std::fprintf(stderr,
                     "lumiweave: the window does not fit the screen even at zoom 1 (Qt draws "
                     "nothing smaller); Start and Konec may lie off the screen: PageDown starts "
                     "a run\n");
        largerThanScreen = true;
        return smallestZoom;
    }
    if (zoom.fit)
        return fitting;
    if (zoom.factor > fitting) {
        std::fprintf(stderr,
                     "lumiweave: zoom %s does not fit the screen; using %s, the largest that "
                     "does\n",
                     qPrintable(QString::number(zoom.factor)),
                     qPrintable(QString::number(fitting)));
        return fitting;
    }
    return zoom.factor;
}

} // namespace

StartedApplication startApplication(int& argc, char** argv, const std::optional<Zoom>& zoom,
                                    const std::optional<QSizeF>& handedArea) {
    leaveOutABadScaleFactor();
    const QByteArray desktopScaleFactor = qgetenv("QT_SCALE_FACTOR");
    bool largerThanScreen = false;
    QSizeF measured;
    double factor = 1;
    if (handedArea && zoom && !zoom->fit) {
        factor = zoom->factor;
        measured = *handedArea;
    } else if (zoom) {
        factor = chosenFactor(argc, argv, *zoom, largerThanScreen, measured);
    }
    if (factor != 1) {
        // Qt scales every window, control, font and picture by QT_SCALE_FACTOR, read when the
        // application is created; a factor the desktop set already is kept under the zoom.
        bool set = false;
        const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
        qputenv("QT_SCALE_FACTOR",
                QByteArray::number(set && desktop > 0 ? desktop * factor : factor));
    }
    return {
        create<QApplication>(argc, argv), largerThanScreen, {factor, measured, desktopScaleFactor}};
}
