#include "Window.h"

#include "app/InputHold.h"
#include "app/layout.h"
#include "app/previewWave.h"
#include "app/settingsHandlers.h"
#include "app/windowTitle.h"
#include "raster/systemColours.h"
#include "run/busyWork.h"
#include "run/runPathSum.h"
#include "surface/colours.h"
#include "surface/controlNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// The client area when the window is not maximised.
constexpr QSize restoredSize(782, 541);
// A run draws down to y = 630 and right of x = 700, beyond the restored client area.
constexpr QSize smallestImage(800, 640);

QSize initialImageSize() {
    QSize size = smallestImage;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.expandedTo(screen->size());
    return size;
}

// Unwinds a run when the window is closed in the middle of it.
struct RunAborted {};

} // namespace

Window::Window() : canvas_(initialImageSize()), controls_(*this, canvas_) {
    setObjectName(ctl::frmLumiweave);
    setWindowTitle(QStringLiteral("Lumiweave  - ") + webAddress);
    QPalette background = palette();
    background.setColor(QPalette::Window, resolveColour(backgroundGrey));
    setPalette(background);
    setAutoFillBackground(true);
    resize(restoredSize);
    canvas_.setClientSize(restoredSize);

    buildControls(*this);
    view_ = new CanvasView(canvas_, this);
    view_->setGeometry(rect());
    // The prompt lies beneath the drawing (see below); every other control lies over it.
    view_->lower();
    findChild<QWidget*>(ctl::labKlepnete)->lower();
    view_->setAfterPresent([this] { serveWindowSystem(); });

    connectHandlers();
    loadSettings(controls_);
    // What the loading drew is never seen: the window opens with an empty canvas, the prompt
    // painted on it so that a run's clearing paints over it.
    auto* prompt = findChild<QWidget*>(ctl::labKlepnete);
    canvas_.wipe([prompt](QPainter& painter) { prompt->render(&painter, prompt->pos()); });
    findChild<QWidget*>(ctl::cmdStart)->setFocus();
}

void Window::connectHandlers() {
    const auto onClick = [this](const char* name, auto handler) {
        connect(findChild<QAbstractButton*>(name), &QAbstractButton::clicked, this, handler);
    };
    const char* kinkOptions[] = {ctl::op0z, ctl::op1z, ctl::op2z, ctl::op3z, ctl::op4z,
                                 ctl::op5z, ctl::op6z, ctl::op7z, ctl::op8z};
    for (int kinks = 0; kinks <= 8; ++kinks)
        onClick(kinkOptions[kinks], [this, kinks] { onKinkOptionClick(controls_, kinks); });
    const std::pair<const char*, int> pathOptions[] = {{ctl::op1, 1},   {ctl::op5, 5},
                                                       {ctl::op10, 10}, {ctl::op20, 20},
                                                       {ctl::op50, 50}, {ctl::op100, 100}};
    for (const auto& [name, paths] : pathOptions)
        onClick(name, [this, paths] { onPathsOptionClick(controls_, paths); });
    const std::pair<const char*, int> speedOptions[] = {
        {ctl::opRychla, 1}, {ctl::opPomalejsi, 2000}, {ctl::opPomala, 4000}};
    for (const auto& [name, slowdown] : speedOptions)
        onClick(name, [this, slowdown] { onSpeedOptionClick(controls_, slowdown); });
    onClick(ctl::opCerveny, [this] { onRedClick(controls_, canvas_); });
    onClick(ctl::opModry, [this] { onBlueClick(controls_, canvas_); });
    onClick(ctl::cmdStart, [this] { startRun(); });
    onClick(ctl::cmdKonec, [this] { controls_.closeWindow(); });
    connect(findChild<QScrollBar*>(ctl::HScroll1), &QScrollBar::valueChanged, this,
            [this] { onScrollChange(controls_); });
}

void Window::startRun() {
    runOn(canvas_, busyWork);
}

void Window::runOn(Canvas& canvas, const DelayWork& work) {
    if (running_)
        return;
    running_ = true;
    const std::function<void()> serve = [this] { serveWindowSystem(); };
    RunContext ctx{canvas, controls_, random_, [&](std::int64_t steps) {
                       if (steps <= 0 || !work)
                           return;
                       view_->present();
                       work(steps, serve);
                   }};
    InputHold heldInput;
    try {
        runPathSum(ctx);
        running_ = false;
        view_->present();
        heldInput.release();
    } catch (const RunAborted&) {
        running_ = false;
        close();
    }
}

void Window::serveWindowSystem() {
    if (!running_ || serving_)
        return;
    // Repaints and the window system's requests; clicks and keys wait in the held input, so the
    // settings a run reads cannot change under it. (Qt's ExcludeUserInputEvents would hold back
    // the close button too.)
    serving_ = true;
    QCoreApplication::processEvents();
    serving_ = false;
    if (closeRequested_)
        throw RunAborted{};
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    canvas_.setClientSize(size());
    canvas_.ensureImageSize(size());
    if (view_)
        view_->setGeometry(rect());
}

void Window::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Unwind the run first; it closes the window when it has.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    event->accept();
}
