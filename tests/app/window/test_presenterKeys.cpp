// SPDX-License-Identifier: GPL-3.0-or-later
// A presenter's remote: PageDown starts a run as Start does, wherever the focus is in the window,
// and does nothing during a run (it is not held to start another after it).
#include "window/Window.h"
#include "controlNames.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// A window with 1 path per corridor and no kinks, so that a run is short.
[[nodiscard]] bool showShortRun(Window& window) {
    if (!showActiveAndWait(window))
        return false;
    window.controls().select(ctl::op0z);
    window.controls().select(ctl::op1);
    return true;
}

bool finishedARun(Window& window) {
    return window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible();
}

} // namespace

class PresenterKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The controls that take keys of their own: the frequency box edits text, the scroll bar
    // pages with PageDown, the buttons and options are pressed and moved by keys.
    void pageDownStartsARunWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("frequency box") << QString::fromUtf8(ctl::nKmitocet);
        QTest::newRow("scroll bar") << QString::fromUtf8(ctl::HScroll1);
        QTest::newRow("Konec") << QString::fromUtf8(ctl::cmdKonec);
        QTest::newRow("an option") << QString::fromUtf8(ctl::op5);
    }
    void pageDownStartsARunWhereverTheFocusIs() {
        QFETCH(QString, focused);
        Window window;
        QVERIFY(showShortRun(window));
        auto* control = window.findChild<QWidget*>(focused);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        auto* slowdown = window.findChild<QScrollBar*>(ctl::HScroll1);
        const int slowdownBefore = slowdown->value();
        const QString frequencyBefore = window.controls().getText(ctl::nKmitocet);

        QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
        QCOMPARE(window.lesson().runsFinished, 1);
        QVERIFY(!window.runInProgress());
        QVERIFY(finishedARun(window));
        // The key went to the run alone: no control took it as well.
        QCOMPARE(slowdown->value(), slowdownBefore);
        QCOMPARE(window.controls().getText(ctl::nKmitocet), frequencyBefore);
        QCOMPARE(window.controls().getText(ctl::nTrajektorie), QStringLiteral("1"));
    }

    // Pressed during a run, PageDown neither starts another run afterwards nor reaches a control;
    // the input around it is held and applied as ever.
    void pageDownDuringARunDoesNothing() {
        Window window;
        QVERIFY(showShortRun(window));
        window.findChild<QWidget*>(ctl::nKmitocet)->setFocus();
        int delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2) {
                QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
                QTest::keyClick(window.windowHandle(), Qt::Key_End);
                QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
                QTest::keyClick(window.windowHandle(), Qt::Key_2);
            }
            serve();
        });
        QCOMPARE(delays, 80);
        QCOMPARE(window.lesson().runsFinished, 1);
        QVERIFY(!window.runInProgress());
        QCOMPARE(window.controls().getText(ctl::nKmitocet), QStringLiteral("12"));
        // Between runs it starts one again.
        QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
        QCOMPARE(window.lesson().runsFinished, 2);
    }
};

QTEST_MAIN(PresenterKeysTest)
#include "test_presenterKeys.moc"
