// SPDX-License-Identifier: GPL-3.0-or-later

#include "returnPressesButtons.h"

#include "controlNames.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class ReturnPresses final : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // The keypad's Enter comes with the keypad modifier; any other modifier makes a
        // different key.
        if (!enter || (key.modifiers() & ~Qt::KeypadModifier))
            return false;
        // A held key presses once, as Space does.
        if (!key.isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void pressButtonsWithReturn(QWidget& window) {
    auto* filter = new ReturnPresses(&window);
    for (const char* name : {ctl::cmdStart, ctl::cmdKonec})
        window.findChild<QPushButton*>(QString::fromUtf8(name))->installEventFilter(filter);
}

#include "returnPressesButtons.moc"
