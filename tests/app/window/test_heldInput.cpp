// SPDX-License-Identifier: GPL-3.0-or-later
// Input made during a run ends exactly as the same input made at the idle window after the run.
// Each case is played twice, in two windows that ran the same run: once while the run draws, once
// after it; what the user can see of the controls and windows must be the same, and differ from
// what a third window shows after the same run and no input (else a case lost in both plays
// would pass).
#include "controlNames.h"
#include "window/Window.h"
#include "windowSystemInput.h"
#include "windowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace {

using Input = std::function<void(UserInput&, Window&)>;

QPoint globalCentre(Window& window, const char* name) {
    auto* control = window.findChild<QWidget*>(name);
    return control->mapToGlobal(control->rect().center());
}

// Places on the slowdown's scroll bar, from its left end.
QPoint onScrollBar(Window& window, int x) {
    auto* bar = window.findChild<QScrollBar*>(ctl::HScroll1);
    return bar->mapToGlobal(QPoint(x, bar->height() / 2));
}

// What the user can see: each text box, the selected options, the slowdown, whether the scroll
// bar is held down, the focus and the text cursor, and the program's open windows.
QStringList seen(Window& window) {
    QStringList state;
    // The window's own boxes: a dialog's file name holds the time of day.
    for (const auto* box : window.findChildren<QLineEdit*>())
        if (box->window() == &window)
            state << box->objectName() + '=' + box->text() + '@' +
                         QString::number(box->cursorPosition());
    for (const auto* option : window.findChildren<QRadioButton*>())
        if (option->isChecked())
            state << option->objectName();
    const auto* bar = window.findChild<QScrollBar*>(ctl::HScroll1);
    const int slowdown = bar->value();
    state << QStringLiteral("slowdown %1").arg(slowdown);
    // A button left held down (a release lost or applied twice) is seen; under it, a scroll bar
    // goes on moving by itself once its repeat starts, after half a second. With no button held,
    // nothing can move it.
    if (const Qt::MouseButtons held = QGuiApplication::mouseButtons()) {
        state << QStringLiteral("mouse buttons held %1").arg(int(held));
        // Either way the bar is read after: whether it moved is what the state tells.
        const bool moved = QTest::qWaitFor([&] { return bar->value() != slowdown; }, 700);
        Q_UNUSED(moved);
    }
    if (bar->isSliderDown() || bar->value() != slowdown)
        state << QStringLiteral("scroll bar held down");
    for (const auto* button : window.findChildren<QAbstractButton*>())
        if (button->isDown())
            state << button->objectName() + QStringLiteral(" held down");
    if (const QWidget* focus = QApplication::focusWidget())
        state << QStringLiteral("focus ") + focus->objectName();
    for (const QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && !shown->inherits("QTipLabel"))
            state << QStringLiteral("window ") + shown->metaObject()->className() + ' ' +
                         shown->objectName();
    // The top-level windows come in no particular order.
    state.sort();
    return state;
}

void closeOtherWindows(Window& window) {
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown != &window && shown->isVisible())
            shown->close();
}

// What is seen a tenth of a second after the input; the other windows are closed then.
QStringList seenAfter(UserInput& user, Window& window) {
    user.wait(100);
    const QStringList state = seen(window);
    closeOtherWindows(window);
    return state;
}

// A window with 1 path per corridor and no kinks, so that a run is short, and the slowdown at
// its right end.
std::unique_ptr<Window> shortRunWindow() {
    auto window = std::make_unique<Window>();
    if (!showActiveAndWait(*window))
        return nullptr;
    window->controls().select(ctl::op0z);
    window->controls().select(ctl::op1);
    auto* bar = window->findChild<QScrollBar*>(ctl::HScroll1);
    bar->setValue(bar->maximum());
    return window;
}

// Runs once, giving input at the run's first delay; what is seen after the run.
QStringList inputDuringARun(const Input& input) {
    auto window = shortRunWindow();
    if (!window)
        return {QStringLiteral("not shown")};
    UserInput user;
    bool given = false;
    window->runOn(window->canvas(), [&](std::int64_t, const BetweenSlices& serve) {
        if (!given) {
            given = true;
            input(user, *window);
        }
        serve();
    });
    return seenAfter(user, *window);
}

// The same run, then the same input.
QStringList inputAfterTheRun(const Input& input) {
    auto window = shortRunWindow();
    if (!window)
        return {QStringLiteral("not shown")};
    window->runOn(window->canvas(), {});
    UserInput user;
    input(user, *window);
    return seenAfter(user, *window);
}

} // namespace

class HeldInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void inputDuringARunEndsAsAtTheIdleWindow_data() {
        QTest::addColumn<Input>("input");

        QTest::newRow("double click on the scroll bar's left arrow")
            << Input([](UserInput& u, Window& w) { u.doubleClick(onScrollBar(w, 5)); });
        QTest::newRow("double click on the scroll bar's trough")
            << Input([](UserInput& u, Window& w) { u.doubleClick(onScrollBar(w, 40)); });
        QTest::newRow("double click on an option")
            << Input([](UserInput& u, Window& w) { u.doubleClick(globalCentre(w, ctl::op20)); });
        QTest::newRow("typing, Ctrl+N, a click into the typed text, typing")
            << Input([](UserInput& u, Window& w) {
                   u.click(globalCentre(w, ctl::nKmitocet));
                   u.key(Qt::Key_End);
                   u.type(QStringLiteral("123456789"));
                   u.key(Qt::Key_N, Qt::ControlModifier);
                   auto* box = w.findChild<QWidget*>(ctl::nKmitocet);
                   u.click(box->mapToGlobal(QPoint(box->width() - 4, box->height() / 2)));
                   u.type(QStringLiteral("XY"));
               });
        QTest::newRow("a double click into a text, a pause, a click beside it, typing")
            << Input([](UserInput& u, Window& w) {
                   const QPoint box = globalCentre(w, ctl::nKmitocet);
                   u.click(box);
                   u.click(box);
                   u.pause(2 * QApplication::doubleClickInterval());
                   u.click(box - QPoint(3, 0));
                   u.type(QStringLiteral("X"));
               });
        QTest::newRow("a click that closes the menu, and another at once")
            << Input([](UserInput& u, Window& w) {
                   u.click(globalCentre(w, ctl::nKmitocet));
                   u.type(QStringLiteral("7"));
                   u.click(w.mapToGlobal(QPoint(300, 300)), Qt::RightButton);
                   u.click(globalCentre(w, ctl::opModry), Qt::LeftButton, 50);
                   u.click(globalCentre(w, ctl::opModry));
               });
        // One dialog, not three: the others would be seen.
        QTest::newRow("Ctrl+S three times") << Input([](UserInput& u, Window&) {
            for (int i = 0; i < 3; ++i)
                u.key(Qt::Key_S, Qt::ControlModifier);
        });
        QTest::newRow("F1, then keys for the help") << Input([](UserInput& u, Window&) {
            u.key(Qt::Key_F1);
            u.key(Qt::Key_End);
            u.key(Qt::Key_Tab);
        });
    }

    void inputDuringARunEndsAsAtTheIdleWindow() {
        QFETCH(Input, input);
        const QStringList atIdle = inputAfterTheRun(input);
        const QStringList held = inputDuringARun(input);
        // Input lost in both plays would leave both alike: it must be seen.
        const QStringList untouched = inputAfterTheRun([](UserInput&, Window&) {});
        QVERIFY2(atIdle != untouched, qPrintable(QStringLiteral("the input changed nothing: ") +
                                                 atIdle.join(QStringLiteral("; "))));
        // The differences, for the failure message.
        QStringList differences;
        for (const QString& line : held)
            if (!atIdle.contains(line))
                differences << QStringLiteral("held only: ") + line;
        for (const QString& line : atIdle)
            if (!held.contains(line))
                differences << QStringLiteral("idle only: ") + line;
        QVERIFY2(held == atIdle, qPrintable(differences.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(HeldInputTest)
#include "test_heldInput.moc"
