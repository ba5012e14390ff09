// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/fullScreen.h"

#include "lesson/lessonWindow.h"

#include <QWidget>

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace {

// Esc's shortcut exists only while the window is full screen, so that between runs it takes
// Esc from nothing else.
class EscLeavesFullScreen final : public QObject {
  public:
    explicit EscLeavesFullScreen(LessonWindow& window)
        : QObject(&window.widget()), window_(window) {
        esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window.widget());
        esc_->setObjectName(QStringLiteral("leaveFullScreenKey"));
        esc_->setEnabled(false);
        connect(esc_, &QShortcut::activated, this, [this] {
            if (window_.widget().isFullScreen() && !window_.runInProgress())
                toggleFullScreen(window_.widget());
        });
        window.widget().installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_.widget() && event->type() == QEvent::WindowStateChange)
            esc_->setEnabled(window_.widget().isFullScreen());
        return false;
    }

  private:
    LessonWindow& window_;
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

void installFullScreenKeys(LessonWindow& window) {
    QWidget& widget = window.widget();
    auto* f11 = new QShortcut(fullScreenKey, &widget);
    f11->setObjectName(QStringLiteral("fullScreenKey"));
    QObject::connect(f11, &QShortcut::activated, &widget, [&widget] { toggleFullScreen(widget); });
    new EscLeavesFullScreen(window);
}
