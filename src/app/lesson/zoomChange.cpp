// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/zoomChange.h"

#include "lesson/lessonFiles.h"
#include "lesson/lessonKeeping.h"
#include "lesson/lessonWindow.h"
#include "lesson/runTable.h"
#include "startup/zoomInUse.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <memory>

namespace {

// How long the new program may take to show its window: a start and a rebuild take well under a
// second; a loaded machine may take several.
constexpr int handOverTimeoutMs = 30000;
// How often each program looks: the old one for the ready file, the new one for its window being
// exposed and sized.
constexpr int pollMs = 5;

// True from the moment the new program has started until the hand-over fails. On success it stays
// true, since this program quits. changeZoom does nothing while it is set, so a second hand-over
// cannot begin.
bool handingOver = false;

// While the new program starts, this one's window takes no input: a run or a change begun in it
// now would end with it.
class InputRefused final : public QObject {
  protected:
    // Returning true swallows the event. Painting and timer events pass, so the window still draws
    // itself and the timer watching for the new program goes on running.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

void showZoomNotice(QWidget& window, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information,
                                QCoreApplication::translate("zoomChange", "Zvětšení"), text,
                                QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("zoomNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// At most four significant digits, written the locale's way and without trailing zeros: 1.25 is
// "1,25" in Czech, 1.50 is "1,5".
QString factorText(double factor) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(factor, 'g', 4);
}

// The area the drawing must fit at a zoom, in the program's pixels at zoom 1: the screen in full
// screen, else the client area of a maximised window on the window's screen.
QSizeF areaToFit(const QWidget& window) {
    // Qt measures in pixels already scaled by the zoom, so sizes are multiplied by the factor to
    // bring them to zoom 1: a client area of 1280×720 at 1.5 is 1920×1080.
    const ZoomInUse zoom = zoomInUse();
    if (window.isFullScreen())
        return QSizeF(window.screen()->geometry().size()) * zoom.factor;
    // An area already known is preferred to measuring, which for a window of normal size can only
    // be an estimate.
    if (!zoom.clientAreaAtOne.isEmpty())
        return zoom.clientAreaAtOne;
    if (window.isMaximized())
        return QSizeF(window.size()) * zoom.factor;
    // For a window of normal size, the maximised client area is worked out as the available screen
    // less the window's frame. With 1280×700 available and a title bar of 30, it is 1280×670, or
    // 1920×1005 at zoom 1 when the factor is 1.5.
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QSizeF(available.width() - (frame.width() - client.width()),
                  available.height() - (frame.height() - client.height())) *
           zoom.factor;
}

// Unlike areaToFit, this asks for the known area before anything else, so an area learned earlier
// is passed on unchanged even when the window is in full screen now.
QSizeF maximisedAreaAtOne(const QWidget& window) {
    const ZoomInUse zoom = zoomInUse();
    if (!zoom.clientAreaAtOne.isEmpty())
        return zoom.clientAreaAtOne;
    if (window.isMaximized())
        return QSizeF(window.size()) * zoom.factor;
    return areaToFit(window);
}

// The arguments this program was started with, less its zoom and any hand-over.
QStringList argumentsToHandOn() {
    // The first argument is the program's own name, which QProcess supplies itself.
    const QStringList all = QCoreApplication::arguments().mid(1);
    QStringList kept;
    for (int i = 0; i < all.size(); ++i) {
        const QString& argument = all.at(i);
        const bool withValue =
            argument == QLatin1String("--zoom") || argument == QLatin1String("-zoom") ||
            argument == QLatin1String("--hand-over") || argument == QLatin1String("-hand-over");
        if (withValue) {
            // Skips the option's value as well: of "--zoom 1.5 --x" only "--x" is kept. handOverAt
            // adds its own pair of options after these.
            ++i;
            continue;
        }
        if (argument.startsWith(QLatin1String("--zoom=")) ||
            argument.startsWith(QLatin1String("--hand-over=")))
            continue;
        kept << argument;
    }
    return kept;
}

// Collects what the new program needs to look the same: the lesson, the window's state and place,
// the focused control and whether the run table is open. showHandedOver puts it all back.
HandOver handOverOf(LessonWindow& lessonWindow) {
    const QWidget& window = lessonWindow.widget();
    HandOver handOver;
    handOver.lesson = currentLesson(lessonWindow);
    handOver.shown = window.isFullScreen()  ? HandOver::Shown::FullScreen
                     : window.isMaximized() ? HandOver::Shown::Maximised
                                            : HandOver::Shown::Normal;
    const double factor = zoomInUse().factor;
    // Stored at zoom 1, since the two programs measure differently: a corner at (300, 200) under
    // 1.5 is stored as (450, 300), and a program at 1.25 moves its window to (360, 240).
    handOver.position = (QPointF(window.geometry().topLeft()) * factor).toPoint();
    handOver.clientAreaAtOne = maximisedAreaAtOne(window);
    const QWidget* focused = QApplication::focusWidget();
    // Controls are told by object name. Focus in another window, such as the run table, is not
    // recorded.
    if (focused && focused->window() == &window)
        handOver.focus = focused->objectName();
    // The run table is a window of its own, so it is looked for among the top-level widgets. A
    // closed one still exists, hence the check that it is visible.
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("runTable") && top->isVisible())
            handOver.runTableOpen = true;
    return handOver;
}

// Changes the zoom by starting this program again. The lesson and the window's state go into a
// file whose path the new program gets as an argument; it shows its window and creates the ready
// file. A timer here waits for that file and then remembers the zoom and quits. If the new program
// ends or takes too long, this one takes input again with its lesson untouched.
void handOverAt(LessonWindow& lessonWindow, double factor, const Zoom& remembered) {
    QWidget& window = lessonWindow.widget();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // The process id keeps programs running side by side from using each other's files.
    const QString path = QDir(folder).filePath(
        QStringLiteral("hand-over-%1.json").arg(QCoreApplication::applicationPid()));
    HandOver handOver = handOverOf(lessonWindow);
    handOver.readyFile = path + QStringLiteral(".ready");
    // The file's mere existence is the signal, so one left from an earlier attempt would end this
    // program before the new one has a window.
    QFile::remove(handOver.readyFile);
    {
        // The inner block closes the file, which flushes it, before the new program is started to
        // read it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeHandOver(handOver)) < 0) {
            showZoomNotice(window,
                           QCoreApplication::translate("zoomChange", "Zvětšení nelze změnit: %1")
                               .arg(file.errorString()));
            return;
        }
    }
    qint64 pid = 0;
    QProcess successor;
    successor.setProgram(QCoreApplication::applicationFilePath());
    // QString::number writes a decimal point whatever the locale.
    successor.setArguments(argumentsToHandOn() + QStringList{QStringLiteral("--zoom"),
                                                             QString::number(factor),
                                                             QStringLiteral("--hand-over"), path});
    // This program's QT_SCALE_FACTOR holds its zoom: the new one multiplies its own into the
    // desktop's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QByteArray desktop = zoomInUse().desktopScaleFactor;
    if (desktop.isEmpty())
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    else
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(desktop));
    successor.setProcessEnvironment(environment);
    // Nothing has been locked yet at this point, so a failed start only has to remove the file and
    // say so.
    if (!successor.startDetached(&pid)) {
        QFile::remove(path);
        showZoomNotice(window,
                       QCoreApplication::translate(
                           "zoomChange", "Zvětšení nelze změnit: program se nepodařilo spustit."));
        return;
    }
    handingOver = true;
    auto* refused = new InputRefused;
    refused->setParent(&window);
    // Installed on the application, so it covers the run table and other windows of this program
    // as well as the lesson's.
    qApp->installEventFilter(refused);
    // The window stays until the new one is whole on the screen, so the picture never goes.
    auto* watch = new QTimer(&window);
    // Shared because the timer's callback goes on using it after this function has returned.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(
        watch, &QTimer::timeout, &window,
        [&window, watch, waited, pid, path, refused, remembered, ready = handOver.readyFile] {
            // Looked at before the process is, so a new program that has signalled counts as a
            // success even if it has ended since.
            if (QFile::exists(ready)) {
                watch->stop();
                QFile::remove(ready);
                // Done only now, so a failed hand-over leaves the remembered zoom as it was.
                rememberZoom(remembered);
                // The new program keeps the lesson from here on.
                leaveLessonToSuccessor();
                window.hide();
                QCoreApplication::quit();
                return;
            }
            // Signal 0 is not delivered; kill only reports whether the process could be signalled.
            // A failure is taken to mean that it has ended, and the wait is cut short.
            const bool gone = ::kill(pid_t(pid), 0) != 0;
            if (!gone && waited->elapsed() < handOverTimeoutMs)
                return;
            watch->stop();
            watch->deleteLater();
            // A new program still running after handOverTimeoutMs is ended, so that it cannot open
            // its window later beside this one with the same lesson.
            if (!gone)
                ::kill(pid_t(pid), SIGKILL);
            // The new program may have removed the file already in takeHandOver; removing it again
            // does no harm.
            QFile::remove(path);
            handingOver = false;
            // Must come before the notice: the filter swallows clicks and keys in the whole
            // application, so the notice's button could not be pressed.
            delete refused;
            showZoomNotice(window, QCoreApplication::translate(
                                       "zoomChange",
                                       "Zvětšení se nepodařilo změnit: program s novým zvětšením "
                                       "neotevřel okno. Hodina zůstává, jak byla."));
        });
    watch->start(pollMs);
}

} // namespace

// On many keyboards plus is Shift with the equals key, so Ctrl with equals counts too. The
// keypad's keys carry a modifier of their own and need separate entries. Fit has no key.
QList<QKeySequence> zoomKeys(ZoomRequest request) {
    switch (request) {
    case ZoomRequest::Larger:
        return {
            QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))};
    case ZoomRequest::Smaller:
        return {
            QKeySequence(Qt::CTRL | Qt::Key_Minus),
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))};
    case ZoomRequest::One:
        return {QKeySequence(Qt::CTRL | Qt::Key_0)};
    case ZoomRequest::Fit:
        return {};
    }
    return {};
}

std::optional<ZoomRequest> zoomRequestOf(const QKeyEvent& key) {
    // Shift and the keypad are ignored, while any other modifier beside Ctrl rules the key out:
    // Ctrl+Shift+= asks for a larger zoom, Ctrl+Alt+0 for nothing.
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (!(key.modifiers() & Qt::ControlModifier) || others)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomRequest::Larger;
    case Qt::Key_Minus:
        return ZoomRequest::Smaller;
    case Qt::Key_0:
        return ZoomRequest::One;
    default:
        return std::nullopt;
    }
}

bool isZoomKey(const QKeyEvent& key) {
    return zoomRequestOf(key).has_value();
}

void refuseZoomDuringPause(QWidget& window) {
    showZoomNotice(window,
                   QCoreApplication::translate(
                       "zoomChange", "Během pozastaveného běhu nelze zvětšení změnit. Nechte běh "
                                     "doběhnout (P) nebo jej zastavte (Esc) a zkuste to znovu."));
}

// Works out the target zoom for the request, then either only remembers it or hands over to a new
// program. Does nothing during a run or while a hand-over is going on. Larger and Smaller move one
// step and explain in a notice when there is none.
void changeZoom(LessonWindow& lessonWindow, ZoomRequest request) {
    QWidget& window = lessonWindow.widget();
    if (handingOver || lessonWindow.runInProgress())
        return;
    const double factor = zoomInUse().factor;
    const QSizeF area = areaToFit(window);
    double target = factor;
    switch (request) {
    case ZoomRequest::Larger: {
        const std::optional<double> step = largerStep(factor);
        if (!step) {
            showZoomNotice(window, QCoreApplication::translate(
                                       "zoomChange", "Větší zvětšení než %1 program nemá.")
                                       .arg(factorText(largestZoom)));
            return;
        }
        // Only Larger needs this check: Smaller makes the drawing smaller, and Fit takes its
        // target from the same area.
        if (!fitsAt(area, *step)) {
            showZoomNotice(window,
                           QCoreApplication::translate(
                               "zoomChange",
                               "Zvětšení %1 se na tuto obrazovku nevejde: kresba by přesáhla její "
                               "okraj. Největší zvětšení, které se vejde, je %2.")
                               .arg(factorText(*step), factorText(fittingZoom(area))));
            return;
        }
        target = *step;
        break;
    }
    case ZoomRequest::Smaller: {
        const std::optional<double> step = smallerStep(factor);
        if (!step) {
            showZoomNotice(window, QCoreApplication::translate(
                                       "zoomChange",
                                       "Menší zvětšení než %1 program nemá: Qt ovládací prvky pod "
                                       "tuto velikost nezmenší, jen je ořízne.")
                                       .arg(factorText(smallestZoom)));
            return;
        }
        target = *step;
        break;
    }
    case ZoomRequest::One:
        target = smallestZoom;
        break;
    case ZoomRequest::Fit:
        target = fittingZoom(area);
        break;
    }
    // Fit is remembered as a choice of its own, with 0 in place of a factor; the other requests
    // store the factor reached.
    const Zoom remembered = request == ZoomRequest::Fit ? Zoom{true, 0} : Zoom{false, target};
    // The zoom is already right, so no new program is needed, but the choice may still be new: Fit
    // can come to the factor now in use and must be remembered as Fit.
    if (qFuzzyCompare(target, factor)) {
        rememberZoom(remembered);
        return;
    }
    // Remembered once the new program has taken over.
    handOverAt(lessonWindow, target, remembered);
}

// Reads the hand-over once: the file is removed whether or not its content can be decoded. Gives
// nothing when it cannot be opened.
std::optional<HandOver> takeHandOver(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<HandOver> handOver = decodeHandOver(file.readAll());
    file.remove();
    return handOver;
}

// The new program's half of the hand-over. The lesson, place and focus are set before the window
// is shown, so it first appears with the lesson in it. The old program waits until the ready file
// is created at the end.
void showHandedOver(LessonWindow& lessonWindow, const HandOver& handOver) {
    QWidget& window = lessonWindow.widget();
    lessonWindow.replaceLesson(handOver.lesson.record, handOver.lesson.settings);
    const double factor = zoomInUse().factor;
    // Undoes the multiplication in handOverOf, with this program's own factor.
    window.move((QPointF(handOver.position) / factor).toPoint());
    if (!handOver.focus.isEmpty())
        if (auto* focused = window.findChild<QWidget*>(handOver.focus))
            focused->setFocus();
    switch (handOver.shown) {
    case HandOver::Shown::Maximised:
        window.showMaximized();
        break;
    case HandOver::Shown::FullScreen:
        window.showFullScreen();
        break;
    case HandOver::Shown::Normal:
        window.show();
        break;
    }
    if (handOver.runTableOpen)
        showRunTable(lessonWindow);
    // Whole once exposed at the size the window manager gives it: painted at once, then told.
    const QSize unsized = window.size();
    auto* watch = new QTimer(&window);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(watch, &QTimer::timeout, &window,
                     [&window, watch, waited, unsized, ready = handOver.readyFile,
                      resized = handOver.shown != HandOver::Shown::Normal] {
                         const bool exposed =
                             window.windowHandle() && window.windowHandle()->isExposed();
                         // Without a window manager nothing maximises the window.
                         const bool sized =
                             !resized || window.size() != unsized || waited->elapsed() > 500;
                         // Not ready yet: the timer asks again after pollMs.
                         if (!exposed || !sized)
                             return;
                         // Stopped before the signal, so the ready file is created only once and
                         // does not come back after the old program has removed it.
                         watch->stop();
                         watch->deleteLater();
                         // repaint draws at once, where update would only queue it, so the picture
                         // is painted before the old window is told to go.
                         window.repaint();
                         // Opening for writing creates the file, and it stays empty: the old
                         // program looks only for its existence, then removes it.
                         QFile file(ready);
                         file.open(QIODevice::WriteOnly);
                     });
    watch->start(pollMs);
}
