// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// Sends key events straight to the window's buttons and checks what they cause: a finished run for
// cmdStart, a closed window for cmdKonec. These declarations let the key and its modifiers be
// columns of the test table. Each test and row has its own Window, so the number of finished runs
// starts afresh.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class ReturnPressesButtonsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void returnOnStartStartsARun_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("runs");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << 1;
        // Qt marks keypad keys with KeypadModifier, so Enter must work although its modifiers are
        // not empty.
        QTest::newRow("keypad Enter")
            << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Space, as ever") << Qt::Key_Space << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Return: another key")
            << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    }
    void returnOnStartStartsARun() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, runs);
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        auto* start = window.findChild<QPushButton*>(ctl::cmdStart);
        start->setFocus();
        QTest::keyClick(start, key, modifiers);
        // Read with no wait in between, so the run has to finish inside keyClick().
        QCOMPARE(window.lesson().runsFinished, runs);
        // The button keeps its look: it never becomes the window's default button.
        QVERIFY(!start->isDefault() && !start->autoDefault());
    }

    // A key held down presses once, however often it repeats.
    void aHeldReturnPressesOnce() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        auto* start = window.findChild<QPushButton*>(ctl::cmdStart);
        start->setFocus();
        // keyClick() would send a release after every press, so the held key is built by hand: one
        // press, three presses flagged as repeats, one release. If repeats counted, this would
        // give 4 runs, not 1.
        QTest::simulateEvent(start, true, Qt::Key_Return, {}, {}, false);
        for (int i = 0; i < 3; ++i)
            QTest::simulateEvent(start, true, Qt::Key_Return, {}, {}, true);
        QTest::simulateEvent(start, false, Qt::Key_Return, {}, {}, false);
        QCOMPARE(window.lesson().runsFinished, 1);
    }

    void returnOnKonecClosesTheWindow() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        auto* konec = window.findChild<QPushButton*>(ctl::cmdKonec);
        konec->setFocus();
        QTest::keyClick(konec, Qt::Key_Return);
        // The Window is a local variable, so it can still be asked after it has closed.
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(ReturnPressesButtonsTest)
#include "test_returnPressesButtons.moc"
