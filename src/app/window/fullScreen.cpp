// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fullScreen.h"

#include "window/Window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace {

// Esc's shortcut exists only while the window is full screen, so that between runs it takes
// Esc from nothing else.
class EscLeavesFullScreen final : public QObject {
  public:
    explicit EscLeavesFullScreen(Window& window) : QObject(&window), window_(window) {
        esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        esc_->setObjectName(QStringLiteral("leaveFullScreenKey"));
        esc_->setEnabled(false);
        connect(esc_, &QShortcut::activated, this, [this] {
            if (window_.isFullScreen() && !window_.runInProgress())
                toggleFullScreen(window_);
        });
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange)
            esc_->setEnabled(window_.isFullScreen());
        return false;
    }

  private:
    Window& window_;
    QShortcut* esc_ = nullptr;
};

} // namespace

void toggleFullScreen(QWidget& window) {
    // The maximised state stays under full screen, and comes back with it.
    window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
}

bool isFullScreenKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F11 && !(key.modifiers() & ~Qt::KeypadModifier);
}

void installFullScreenKeys(Window& window) {
    auto* f11 = new QShortcut(fullScreenKey, &window);
    f11->setObjectName(QStringLiteral("fullScreenKey"));
    QObject::connect(f11, &QShortcut::activated, &window, [&window] { toggleFullScreen(window); });
    new EscLeavesFullScreen(window);
}
