// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalFocus.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// When focus lands on a window that a modal dialog blocks, activation is handed back to the
// dialog; chains of transient parents decide what is blocked.
bool inTransientChain(QWindow* start, const QWindow* sought) {
    for (QWindow* window = start; window; window = window->transientParent())
        if (window == sought)
            return true;
    return false;
}

} // namespace

QWindow* blockingModalWindow(QWindow* window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !window || inTransientChain(window, modal))
        return nullptr;
    // A window-modal dialog blocks only its transient ancestors, so unrelated windows keep the
    // focus; an application-modal one skips this test.
    if (modal->modality() == Qt::WindowModal && !inTransientChain(modal->transientParent(), window))
        return nullptr;
    return modal;
}

void keepTheFocusOnModalDialogs(QWidget& owner) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &owner, [](QWindow* focus) {
        QPointer<QWindow> modal = blockingModalWindow(focus);
        if (!modal)
            return;
        // After the change of focus has been dealt with everywhere.
        QMetaObject::invokeMethod(
            modal,
            [modal] {
                // By the time this queued call runs, the dialog may be gone, hidden or no longer
                // blocking the focused window.
                if (modal && modal->isVisible() &&
                    blockingModalWindow(QGuiApplication::focusWindow()) == modal)
                    modal->requestActivate();
            },
            Qt::QueuedConnection);
    });
}
