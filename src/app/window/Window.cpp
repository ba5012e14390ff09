// SPDX-License-Identifier: GPL-3.0-or-later

#include "Window.h"

#include "colours.h"
#include "controlNames.h"
#include "form/controlDesigns.h"
#include "form/controlTooltips.h"
#include "form/frequencyCheck.h"
#include "form/optionHandlers.h"
#include "form/returnPressesButtons.h"
#include "lesson/fullScreen.h"
#include "lesson/lessonMenu.h"
#include "lesson/markerTooltips.h"
#include "lesson/settingsInWindow.h"
#include "lesson/zoomChange.h"
#include "records/countedCalls.h"
#include "records/lightOptions.h"
#include "records/playRecord.h"
#include "records/runRecording.h"
#include "runPathSum.h"
#include "shared/windowTitle.h"
#include "systemColours.h"
#include "view/canvasImageSize.h"
#include "view/pauseNotice.h"
#include "window/destroyedWindow.h"
#include "window/modalFocus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QWindow>
#include <chrono>

namespace {

// The client area when the window is not maximised.
constexpr QSize restoredSize(782, 541);

// Unwinds a run when the window is closed in the middle of it.
struct RunAborted {};
// Unwinds a run stopped by the user.
struct RunStopped {};

// Whether typed text goes into a text box now: the frequency box takes B and ".".
bool typingIntoText() {
    const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    return box && !box->isReadOnly();
}

RunKey runKeyOf(const QKeyEvent& key) {
    return runKeyOf(key.key(), key.modifiers(), typingIntoText());
}

// A run key that a shortcut of the window (PageDown's run, Shift+PageDown's stepped run, F5)
// took before the key reached the window.
RunKey runKeyOfShortcut(const QEvent& event) {
    if (event.type() != QEvent::Shortcut)
        return RunKey::None;
    const QKeySequence keys = static_cast<const QShortcutEvent&>(event).key();
    if (keys.count() != 1)
        return RunKey::None;
    return runKeyOf(keys[0].key(), keys[0].keyboardModifiers(), typingIntoText());
}

bool isKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::ShortcutOverride;
}

// Saving and copying the picture work during a pause too.
bool isPictureKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Save) || key.matches(QKeySequence::Copy);
}

} // namespace

Window::Window()
    : canvas_(restoredSize), controls_(*this, canvas_),
      heldInput_([this](QObject* receiver, QEvent* event) { return duringRun(receiver, event); }) {
    setObjectName(ctl::frmLumiweave);
    setWindowTitle(windowCaption());
    QPalette background = palette();
    background.setColor(QPalette::Window, resolveColour(backgroundGrey));
    setPalette(background);
    setAutoFillBackground(true);
    resize(restoredSize);
    canvas_.setClientSize(restoredSize);
    fitCanvasToWindow();

    buildControls(*this);
    view_ = new CanvasView(canvas_, this);
    view_->setGeometry(rect());
    // The prompt lies beneath the drawing (see below); every other control lies over it.
    view_->lower();
    findChild<QWidget*>(ctl::labKlepnete)->lower();
    view_->setAfterPresent([this] { serveWindowSystem(); });
    view_->setStepOverlay(&stepOverlay_);

    connectHandlers();
    // The loading clicks the options as a person would, and the canvas takes the pen and fill
    // that "Blue" sets; its preview wave would be wiped unseen (below), so it is not drawn.
    canvas_.holdDrawing(true);
    loadSettings(controls_);
    canvas_.holdDrawing(false);
    // The window opens with an empty canvas, and the lesson's record starts from it.
    wipeToPrompt();
    lesson_.record = {startFillFor(controls_.isSelected(ctl::opCerveny)), {}};
    findChild<QWidget*>(ctl::cmdStart)->setFocus();

    installLessonMenu(*this);
    installFullScreenKeys(*this);
    setControlTooltips(*this);
    markTextsThatAreNoFrequency(*this);
    installMarkerTooltips(*this);
    pressButtonsWithReturn(*this);
    closeWhenDestroyedByOthers(*this);
    keepTheFocusOnModalDialogs(*this);
}

void Window::wipeToPrompt() {
    // The prompt is painted on the canvas so that a run's clearing paints over it.
    auto* prompt = findChild<QWidget*>(ctl::labKlepnete);
    canvas_.wipe([prompt](QPainter& painter) { prompt->render(&painter, prompt->pos()); });
    view_->update();
}

void Window::startLessonAfresh() {
    startLesson(lesson_, canvas_, controls_);
    wipeToPrompt();
    lessonChanged();
}

void Window::replaceLesson(const LessonRecord& record, const WindowSettings& settings) {
    if (runInProgress())
        return;
    // Played on a canvas of its own, so that nothing shows until the picture is whole.
    RasterCanvas rebuilt(canvas_.imageSize(), backgroundGrey, canvas_.image().devicePixelRatio());
    rebuilt.setClientSize(size());
    auto* prompt = findChild<QWidget*>(ctl::labKlepnete);
    rebuilt.wipe([prompt](QPainter& painter) { prompt->render(&painter, prompt->pos()); });
    RebuiltLesson lesson = playRecord(record, rebuilt);
    canvas_.wipe([&](QPainter& painter) { painter.drawImage(QPoint(0, 0), rebuilt.image()); });

    // The captions' places are in pixels, as the runs wrote them.
    canvas_.setUnit(Unit::Pixel);
    hideRunCaptions(controls_);
    const ReplayControls& written = lesson.controls;
    for (auto it = written.shown().begin(); it != written.shown().end(); ++it)
        controls_.setVisible(it.key(), it.value());
    for (auto it = written.positions().begin(); it != written.positions().end(); ++it)
        controls_.setPosition(it.key(), static_cast<float>(it.value().x()),
                              static_cast<float>(it.value().y()));
    for (const char* box : {ctl::nPomer, ctl::nHorizDelka})
        if (written.texts().contains(box))
            controls_.setText(box, written.texts().value(box));
    showSettings(*this, controls_, settings);
    // The kink options and "Red" hide the Cornu caption when clicked.
    if (settings.kinks != 8 || settings.red)
        controls_.setVisible(ctl::nCornu, false);
    applyDrawingState(canvas_, lesson.drawingState);

    lesson_.random = lesson.random;
    lesson_.log = std::move(lesson.log);
    lesson_.record = record;
    view_->update();
    lessonChanged();
}

Window::~Window() {
    heldInput_.discard();
    // The view paints from the canvas's image: it goes first, and the canvas tells it nothing
    // more.
    canvas_.setPaintedListener({});
    delete view_;
}

void Window::connectHandlers() {
    const auto onClick = [this](const char* name, auto handler) {
        connect(findChild<QAbstractButton*>(name), &QAbstractButton::clicked, this, handler);
    };
    for (int kinks = 0; kinks <= 8; ++kinks)
        onClick(ctl::kinkOptions[kinks], [this, kinks] { onKinkOptionClick(controls_, kinks); });
    const std::pair<const char*, int> pathOptions[] = {{ctl::op1, 1},   {ctl::op5, 5},
                                                       {ctl::op10, 10}, {ctl::op20, 20},
                                                       {ctl::op50, 50}, {ctl::op100, 100}};
    for (const auto& [name, paths] : pathOptions)
        onClick(name, [this, paths = paths] { onPathsOptionClick(controls_, paths); });
    const std::pair<const char*, int> speedOptions[] = {
        {ctl::opRychla, 1}, {ctl::opPomalejsi, 2000}, {ctl::opPomala, 4000}};
    for (const auto& [name, slowdown] : speedOptions)
        onClick(name, [this, slowdown = slowdown] { onSpeedOptionClick(controls_, slowdown); });
    onClick(ctl::opCerveny, [this] {
        onRedClick(controls_, canvas_);
        recordPreview(true);
    });
    onClick(ctl::opModry, [this] {
        onBlueClick(controls_, canvas_);
        recordPreview(false);
    });
    onClick(ctl::cmdStart, [this] { startRun(); });
    onClick(ctl::cmdKonec, [this] { controls_.closeWindow(); });
    connect(findChild<QScrollBar*>(ctl::HScroll1), &QScrollBar::valueChanged, this,
            [this] { onScrollChange(controls_); });
}

void Window::recordPreview(bool red) {
    ::recordPreview(lesson_, red);
    lessonChanged();
}

void Window::startRun() {
    runOn(canvas_, busyWork);
}

void Window::change(RunEvent event) {
    const RunPhase was = phase_;
    phase_ = runPhaseAfter(phase_, event);
    if (phase_ == was)
        return;
    // Only a stepped run is watched: an unwatched run pays nothing for the observer. A run that
    // stops or closes while stepped keeps it until it has unwound.
    if (run_ && phase_ == RunPhase::Stepping) {
        run_->observer = this;
        everStepped_ = true;
    } else if (run_ && phase_ == RunPhase::Running) {
        run_->observer = nullptr;
    }
    // A stepped run's readout names the keys itself, and the notice would cover it.
    view_->showPauseNotice(phase_ == RunPhase::Paused);
}

void Window::runOn(Canvas& canvas, const DelayWork& work, RunStart start) {
    const RunEvent starting = start == RunStart::Stepped ? RunEvent::StartStepped : RunEvent::Start;
    // Nothing during a run, nor while the input held during a stopped run is applied, nor while
    // an animation is written from the record.
    if (runsHeldOff_ || runPhaseAfter(phase_, starting) == phase_)
        return;
    const BetweenSlices serve = [this] { return serveWindowSystem(); };
    // The lesson's record keeps what the run reads, and counts its calls so that a stopped run
    // can be played again to the same call.
    LessonEvent recorded = runAtStart(lesson_, controls_, canvas.canvasWidth());
    CallCount calls;
    CountedCanvas countedCanvas(canvas, calls);
    CountedRandom countedRandom(lesson_.random, calls);
    CountedControls countedControls(controls_, calls);
    RunContext ctx{countedCanvas, countedControls, countedRandom, [&](std::int64_t steps) {
                       if (steps <= 0 || !work)
                           return;
                       view_->present();
                       work(steps, serve);
                   }};
    ctx.observer = nullptr;
    run_ = &ctx;
    everStepped_ = false;
    const struct Unwatched {
        Window& window;
        ~Unwatched() { window.run_ = nullptr; }
    } unwatched{*this};
    // Whether the run was started from the frequency box (PageDown there).
    const QPointer<QWidget> focusBefore = focusWidget();
    change(starting);
    heldInput_.start();
    const auto started = std::chrono::steady_clock::now();
    pausedFor_ = {};
    bool stopped = false;
    try {
        const RunOutcome outcome = runPathSum(ctx);
        recorded.run.stepped = everStepped_;
        // The time it drew: the pauses and the steps' waits are not the run's.
        recordFinishedRun(lesson_, recorded, controls_, outcome,
                          std::chrono::steady_clock::now() - started - pausedFor_);
    } catch (const RunStopped&) {
        // What the run drew stays. The pen is left as a finished run leaves it, for the preview
        // waves drawn before the next run.
        canvas.setPenWidth(1);
        stopped = true;
        recorded.run.stepped = everStepped_;
        recordStoppedRun(lesson_, recorded, calls.calls);
    } catch (const RunAborted&) {
        change(RunEvent::Unwound);
        heldInput_.discard();
        close();
        return;
    }
    // A stopped run takes with it the runs and lesson commands asked for during it: the Start
    // clicks and the menu's keys made meanwhile do nothing when they are applied; the changes of
    // the settings are applied as always.
    change(stopped ? RunEvent::Unwound : RunEvent::Finished);
    view_->present();
    lessonChanged();
    heldInput_.apply();
    change(RunEvent::HeldInputApplied);
    leaveTheFrequencyBox(focusBefore);
}

void Window::leaveTheFrequencyBox(const QWidget* before) {
    // A key meant for the run (P), pressed a moment after a run started from the frequency box
    // has ended, must not be typed into the box: the focus goes to Start, where PageDown starts
    // the next run all the same. Text typed into the box during the run has been applied to it
    // by now; a focus the held input moved elsewhere stays there.
    auto* frequency = findChild<QWidget*>(ctl::nKmitocet);
    if (before == frequency && focusWidget() == frequency)
        findChild<QWidget*>(ctl::cmdStart)->setFocus(Qt::OtherFocusReason);
}

void Window::whenLessonChanges(std::function<void()> listener) {
    lessonListeners_.push_back(std::move(listener));
}

void Window::lessonChanged() {
    for (const auto& listener : lessonListeners_)
        listener();
}

void Window::togglePause() {
    change(RunEvent::TogglePause);
}

void Window::startSteppedRun() {
    runOn(canvas_, busyWork, RunStart::Stepped);
}

void Window::stepRun() {
    change(RunEvent::Step);
}

void Window::pathsBegin() {
    pauseAtStep(std::nullopt);
}

void Window::pathDrawn(const DrawnPath& path) {
    pauseAtStep(path);
}

void Window::pauseAtStep(std::optional<DrawnPath> path) {
    // Everything the step drew is on the screen before the highlight goes over it.
    view_->present();
    if (phase_ != RunPhase::Stepping)
        return;
    stepOverlay_.shown = true;
    stepOverlay_.path = std::move(path);
    stepOverlay_.frequencyText = controls_.getText(ctl::nKmitocet);
    view_->update();
    // The highlight goes however the pause ends: stepping on, continuing, or stopping.
    const struct Hide {
        Window& window;
        ~Hide() {
            window.stepOverlay_ = {};
            window.view_->update();
        }
    } hide{*this};
    change(RunEvent::StepReached);
    serveWindowSystem();
}

void Window::stopRun() {
    change(RunEvent::Stop);
}

std::chrono::nanoseconds Window::serveWindowSystem() {
    if (!runInProgress() || serving_)
        return {};
    // Repaints and the window system's requests; the user's input waits in the held input, so
    // the settings a run reads cannot change under it. (Qt's ExcludeUserInputEvents would hold
    // back the close button and the run keys too.)
    serving_ = true;
    QCoreApplication::processEvents();
    std::chrono::nanoseconds stood{0};
    if (runPaused()) {
        const auto pausedAt = std::chrono::steady_clock::now();
        setWindowTitle(windowCaption() + pausedSuffix());
        while (runPaused())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The notice goes the moment the run goes on or stops, not at the next present.
        view_->repaint(pauseNoticeArea());
        setWindowTitle(windowCaption());
        stood = std::chrono::steady_clock::now() - pausedAt;
        pausedFor_ += stood;
    }
    serving_ = false;
    if (phase_ == RunPhase::Closing)
        throw RunAborted{};
    if (phase_ == RunPhase::Stopping)
        throw RunStopped{};
    return stood;
}

InputHold::Verdict Window::duringRun(QObject* receiver, QEvent* event) {
    using Verdict = InputHold::Verdict;
    // A dialog opened during a pause (the save dialog, its questions and messages) blocks the
    // window beneath it; it and its pop-ups (the name's completer, the type's list, a menu),
    // windows of their own, take their input as at the idle window: no key of theirs is a run key.
    if (QApplication::activeModalWidget())
        return Verdict::Pass;
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (isKey(event->type())) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The run's keys act from every window of the program, the open menu included. The
        // Right arrow is the controls' while the run is neither paused nor stepped.
        const RunKey runKey = runKeyOf(key);
        if (runKey != RunKey::None && (runKey != RunKey::Right || runPaused() || runStepping()))
            return onRunKey(key, runKey);
        if (runPaused() && isPictureKey(key))
            return Verdict::Pass;
        // F11 takes the window in and out of full screen at once, during a run too; a zoom key
        // during a pause is refused with a notice rather than held for after the run.
        if (isFullScreenKey(key) || (runPaused() && isZoomKey(key)))
            return Verdict::Pass;
    }
    // A popup, the drawing's menu, is served as at the idle window.
    if (window && window->type() == Qt::Popup)
        return Verdict::Pass;
    // PageDown, F5 (front of the room: they start a run between runs) and Shift+PageDown are
    // taken by the window's shortcuts before the key reaches the window. During a run they act
    // as the keys do; held, they would start a run after this one.
    if (const RunKey runKey = runKeyOfShortcut(*event); runKey != RunKey::None) {
        actOn(runKey);
        return Verdict::Drop;
    }
    if (receiver != windowHandle())
        return Verdict::Hold;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return static_cast<const QKeyEvent&>(*event).key() == Qt::Key_Menu ? Verdict::Pass
                                                                           : Verdict::Hold;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Konec is the program's own close button: pressed during a run, drawing, paused or
        // stepped, it ends the program at once, as the title bar's close button does.
        if (mouse.button() == Qt::LeftButton && konecTakes(mouse))
            return Verdict::Pass;
        const bool menuClick =
            mouse.button() == Qt::RightButton && onDrawing(mouse.position().toPoint());
        return menuClick ? Verdict::Pass : Verdict::Hold;
    }
    case QEvent::ContextMenu:
        return static_cast<const QContextMenuEvent&>(*event).reason() == QContextMenuEvent::Keyboard
                   ? Verdict::Pass
                   : Verdict::Hold;
    default:
        return Verdict::Hold;
    }
}

InputHold::Verdict Window::onRunKey(const QKeyEvent& key, RunKey runKey) {
    if (key.type() != QEvent::KeyPress || key.isAutoRepeat())
        return key.type() == QEvent::ShortcutOverride ? InputHold::Verdict::Hold
                                                      : InputHold::Verdict::Drop;
    actOn(runKey);
    return InputHold::Verdict::Drop;
}

void Window::actOn(RunKey runKey) {
    switch (runKey) {
    case RunKey::Stop:
        stopRun();
        break;
    case RunKey::PauseOrGoOn:
        togglePause();
        break;
    case RunKey::Next:
        // A remote's one "next" button: it pauses a drawing run and steps a paused one; a stepped
        // run pauses at its next path by itself.
        if (runPaused())
            stepRun();
        else if (!runStepping())
            togglePause();
        break;
    case RunKey::Back:
        if (runPaused())
            togglePause();
        break;
    case RunKey::Step:
    case RunKey::Right:
        stepRun();
        break;
    case RunKey::Start: // a run after this one is not asked for
    case RunKey::None:
        return;
    }
    // As the menu's entry would: chosen, it closes.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

bool Window::konecTakes(const QMouseEvent& mouse) const {
    const auto* konec = findChild<const QAbstractButton*>(ctl::cmdKonec);
    if (!konec)
        return false;
    // The release goes to the button its press went to, wherever the pointer is by then.
    if (mouse.type() == QEvent::MouseButtonRelease && konec->isDown())
        return true;
    return childAt(mouse.position().toPoint()) == konec;
}

bool Window::onDrawing(QPoint windowPoint) const {
    if (!rect().contains(windowPoint))
        return false;
    const QWidget* under = childAt(windowPoint);
    return !under || under == view_ || under->objectName() == QLatin1String(ctl::labKlepnete);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    canvas_.setClientSize(size());
    fitCanvasToWindow();
    if (view_)
        view_->setGeometry(rect());
}

void Window::fitCanvasToWindow() {
    // Drawn at the window's own device pixels, so that on a zoomed or dense screen the drawing
    // is as sharp as the controls; but never larger than the largest screen can show.
    const QSize imageSize = canvasImageSize(size(), largestScreenSize());
    canvas_.resizeImage(
        imageSize, canvasImageRatio(imageSize, devicePixelRatioF(), largestScreenDevicePixels()));
}

void Window::closeEvent(QCloseEvent* event) {
    if (runInProgress()) {
        // Unwind the run first; it closes the window when it has.
        change(RunEvent::Close);
        event->ignore();
        return;
    }
    event->accept();
}
