// SPDX-License-Identifier: GPL-3.0-or-later

#include "stateDump.h"

#include "controlNames.h"
#include "window/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected pair: the signal handler writes to end 0 and the event loop reads from end 1. It is
// global because a signal handler is given no context of its own. Both ends are -1 until
// writeStateOnSignal fills them.
int signalSocket[2] = {-1, -1};

// Runs in the middle of whatever the signal interrupted, so it may call only async-signal-safe
// functions. write is one; Qt's are not. It therefore sends a single byte, and the state is
// gathered later, from the event loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

} // namespace

QStringList visibleState(Window& window) {
    QStringList state;
    // Input held during a run is applied after it, so "idle" needs both to be over.
    state << (window.runInProgress() || window.applyingHeldInput() ? QStringLiteral("busy")
                                                                   : QStringLiteral("idle"));
    // findChildren also descends into dialogs that are children of the window; the test on
    // window() leaves their boxes out.
    for (const auto* box : window.findChildren<QLineEdit*>())
        if (box->window() == &window)
            state << QStringLiteral("text %1 \"%2\" cursor %3 selected \"%4\"")
                         .arg(box->objectName(), box->text())
                         .arg(box->cursorPosition())
                         .arg(box->selectedText());
    for (const auto* option : window.findChildren<QRadioButton*>())
        if (option->isChecked())
            state << QStringLiteral("selected ") + option->objectName();
    const auto* bar = window.findChild<QScrollBar*>(ctl::HScroll1);
    state << QStringLiteral("slowdown %1%2")
                 .arg(bar->value())
                 .arg(bar->isSliderDown() ? QStringLiteral(" thumb held") : QString());
    for (const auto* button : window.findChildren<QAbstractButton*>())
        if (button->isDown())
            state << QStringLiteral("held down ") + button->objectName();
    // The focus may be in a dialog, so its window is named too. With no focus in the program, the
    // line is missing.
    if (const QWidget* focus = QApplication::focusWidget())
        state << QStringLiteral("focus %1 in %2")
                     .arg(focus->objectName(), focus->window()->objectName());
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        // Tooltips come and go by timers, and would make equal states differ.
        if (!shown->isVisible() || shown->inherits("QTipLabel"))
            continue;
        const QString name =
            QString::fromLatin1(shown->metaObject()->className()) + u' ' + shown->objectName();
        state << QStringLiteral("window %1 \"%2\"").arg(name, shown->windowTitle());
        // Where it stands, on a line of its own: the window manager may not have placed a new
        // window yet, so a comparison of states may leave these lines out.
        const QRect frame = shown->frameGeometry();
        state << QStringLiteral("area %1 at %2 %3 %4 %5")
                     .arg(name)
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(frame.width())
                     .arg(frame.height());
    }
    state << QStringLiteral("markers %1").arg(window.lesson().markers.size());
    return state;
}

void writeStateOnSignal(Window& window, const QString& path) {
    // Must come before sigaction, so that the handler finds a real descriptor.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, path] {
        char byte;
        // Takes one byte per activation; while more are waiting, the notifier fires again.
        [[maybe_unused]] const auto read = ::read(signalSocket[1], &byte, 1);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(visibleState(window).join(u'\n').toUtf8() + '\n');
        // Without commit, QSaveFile discards what was written.
        file.commit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    // System calls the signal interrupts are resumed where possible, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}
