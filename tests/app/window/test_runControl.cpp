// SPDX-License-Identifier: GPL-3.0-or-later
// Input during a run: held and applied after it exactly as at the idle window; Esc stops a run,
// P or Pause pauses it. Input is sent through the window system, as real input comes.
#include "ForwardingCanvas.h"
#include "RecordingCanvas.h"
#include "controlNames.h"
#include "lesson/helpWindow.h"
#include "numberText.h"
#include "shared/windowTitle.h"
#include "window/Window.h"
#include "windowSystemInput.h"
#include "windowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Input = std::function<void(Window&)>;

// Input is sent to the window's handle, so the control's own centre is translated into window
// coordinates. The name must belong to a widget inside the window, since the pointer is used
// untested.
QPoint centreOf(Window& window, const char* name) {
    auto* control = window.findChild<QWidget*>(name);
    return control->mapTo(&window, control->rect().center());
}

// The event goes to the native window and not to the control, so Qt itself picks the widget under
// the point, and whatever holds input back during a run gets to see it first.
void click(Window& window, const char* name) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(window, name));
}

// The key names no target: it reaches whichever widget has the focus, so a test that cares must
// set the focus first, by a click or setFocus().
void key(Window& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

bool selected(Window& window, const char* name) {
    return window.findChild<QRadioButton*>(name)->isChecked();
}

// A window with 1 path per corridor and no kinks, so that a run is short.
[[nodiscard]] bool showShortRun(Window& window) {
    if (!showAndWait(window))
        return false;
    // These two choices give the settings "0 1" that the tests compare with. With no kinks the
    // only delays left are the corridor pauses, 80 in a whole run, a number several tests count
    // on.
    window.controls().select(ctl::op0z);
    window.controls().select(ctl::op1);
    return true;
}

// Runs once on window, giving input at the first delay (a corridor pause), then serving the
// window as the run does. Returns what the settings held while the run went on.
QString runWithInput(Window& window, const Input& input) {
    // The delay work is called at every delay of the run; this flag lets the input through at the
    // first one only.
    bool given = false;
    QString settingsDuringRun;
    // runOn returns only when the run is over, so the locals captured by reference outlive every
    // call of the lambda.
    window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
        if (!given) {
            given = true;
            input(window);
        }
        // The input must come before this call and the reading after it: serving handles the
        // waiting events, so a setting that changed too early would already show in the texts read
        // next.
        serve();
        // Overwritten at each delay, so the text returned is that of the last delay, in the order
        // kinks, paths, frequency. It stays empty if the run had no delay.
        settingsDuringRun = window.controls().getText(ctl::nPocet) + ' ' +
                            window.controls().getText(ctl::nTrajektorie) + ' ' +
                            window.controls().getText(ctl::nKmitocet);
    });
    return settingsDuringRun;
}

} // namespace

// The tests share one pattern. runOn blocks while the run draws, and its delay work stands in for
// the waiting: it counts the delays, sends input at a chosen one and serves the event loop. What
// is seen on the way goes into locals, which are checked after the run has ended. Each test makes
// its own Window, so no settings carry over.
class RunControlTest : public QObject {
    Q_OBJECT

  private slots:
    // The tests close or destroy their only window again and again; without this Qt would ask the
    // application to quit each time, which could cut short the event loops of later tests.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each row gives the input, then the three settings expected after the run and the options
    // that must be checked by then. The run starts from 0 kinks, 1 path and frequency 1, so a
    // value equal to these means that the input left that setting alone.
    void inputDuringARunIsAppliedAfterIt_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("paths");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QStringList>("selectedAfter");

        QTest::newRow("one option") << Input([](Window& w) { click(w, ctl::op8z); }) << "8"
                                    << "1"
                                    << "1" << QStringList{ctl::op8z, ctl::op1};
        // One click in each group of options: both must be kept, not just the latest, giving 3
        // kinks and 50 paths.
        QTest::newRow("two options") << Input([](Window& w) {
            click(w, ctl::op50);
            click(w, ctl::op3z);
        }) << "3"
                                     << "50"
                                     << "1" << QStringList{ctl::op3z, ctl::op50};
        // Choosing red also rewrites the frequency, here to halfText(), so the row shows that a
        // held click has its full effect when applied and that the click after it still counts.
        QTest::newRow("red then a kink option") << Input([](Window& w) {
            click(w, ctl::opCerveny);
            click(w, ctl::op5z);
        }) << "5"
                                                << "1" << halfText()
                                                << QStringList{ctl::op5z, ctl::opCerveny};
        QTest::newRow("double click on an option") << Input([](Window& w) {
            QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, centreOf(w, ctl::op20));
        }) << "0"
                                                   << "20"
                                                   << "1" << QStringList{ctl::op0z, ctl::op20};
        QTest::newRow("a tap of a finger on an option") << Input([](Window& w) {
            // Static, so that the touch device is created once and the press and the release come
            // from the same one. Each touchEvent statement sends its event when its temporary
            // ends, which makes these two separate events.
            static QPointingDevice* const screen = QTest::createTouchDevice();
            QTest::touchEvent(w.windowHandle(), screen).press(0, centreOf(w, ctl::op8z));
            QTest::touchEvent(w.windowHandle(), screen).release(0, centreOf(w, ctl::op8z));
        }) << "8"
                                                        << "1"
                                                        << "1" << QStringList{ctl::op8z, ctl::op1};
        // The button pressed first keeps the mouse until the release, and a release outside it is
        // no click. Held input must keep this pairing: were the release applied alone to the
        // second option, the paths could become 50.
        QTest::newRow("press on one option, release on another") << Input([](Window& w) {
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, centreOf(w, ctl::op5));
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, centreOf(w, ctl::op50));
        }) << "0"
                                                                 << "1"
                                                                 << "1"
                                                                 << QStringList{ctl::op0z,
                                                                                ctl::op1};
        // The order matters when the input is applied: the click selects 1 kink and takes the
        // focus, and only then can the arrow key move the choice on to 2.
        QTest::newRow("keys on the focused option") << Input([](Window& w) {
            click(w, ctl::op1z); // focus and select
            key(w, Qt::Key_Right);
        }) << "2"
                                                    << "1"
                                                    << "1" << QStringList{ctl::op2z, ctl::op1};
        QTest::newRow("a number typed into the frequency box") << Input([](Window& w) {
            click(w, ctl::nKmitocet);
            // The click puts the cursor wherever it lands in the text, so End comes first;
            // Backspace then removes the "1" and the typed 2 is all that remains.
            key(w, Qt::Key_End);
            key(w, Qt::Key_Backspace);
            key(w, Qt::Key_2);
        }) << "0"
                                                               << "1"
                                                               << "2"
                                                               << QStringList{ctl::op0z, ctl::op1};
    }

    void inputDuringARunIsAppliedAfterIt() {
        QFETCH(Input, input);
        Window window;
        QVERIFY(showShortRun(window));
        // Two moments are checked: the settings at the run's last delay, which must still be the
        // starting ones, and further down those after runOn has returned, when the held input has
        // been applied.
        const QString during = runWithInput(window, input);
        // Nothing changed under the run.
        QCOMPARE(during, QStringLiteral("0 1 1"));
        QFETCH(QString, kinks);
        QFETCH(QString, paths);
        QFETCH(QString, frequency);
        QCOMPARE(window.controls().getText(ctl::nPocet), kinks);
        QCOMPARE(window.controls().getText(ctl::nTrajektorie), paths);
        QCOMPARE(window.controls().getText(ctl::nKmitocet), frequency);
        QFETCH(QStringList, selectedAfter);
        for (const QString& name : selectedAfter)
            QVERIFY2(selected(window, qPrintable(name)), qPrintable(name));
    }

    void aDragOfTheScrollBarThumbMovesItAfterTheRun() {
        Window window;
        QVERIFY(showShortRun(window));
        // The position is worked out from the bar's height, taking the arrow button to be as wide
        // as the bar is high; 3 px further right is on the thumb.
        auto* bar = window.findChild<QScrollBar*>(ctl::HScroll1);
        // The thumb stands at the left end, just right of the arrow button.
        const QPoint thumb = bar->mapTo(&window, QPoint(bar->height() + 3, bar->height() / 2));
        runWithInput(window, [&](Window& w) {
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, thumb);
            QTest::mouseMove(w.windowHandle(), thumb + QPoint(20, 0));
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, thumb + QPoint(20, 0));
        });
        // How far 20 px moves the value depends on the bar's length and range, so only a lower
        // bound is tested. The text beside it must agree with the value exactly.
        QVERIFY2(bar->value() > 100, qPrintable(QString::number(bar->value())));
        QCOMPARE(window.controls().getText(ctl::nSpomaleni), wholeText(bar->value()));
    }

    void escStopsARunAndLeavesWhatItDrew() {
        Window window;
        QVERIFY(showShortRun(window));
        window.controls().select(ctl::op8z);
        const QString ratioBefore = window.controls().getText(ctl::nPomer);
        RecordingCanvas recording;
        ForwardingCanvas canvas{&window.canvas(), &recording};
        int delays = 0;
        // No count of primitives can be -1, so the comparison after the run fails if the Esc was
        // never sent.
        int primitivesAtEsc = -1;
        window.runOn(canvas, [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 3) {
                click(window, ctl::op2z); // before the Esc: applied after the run
                key(window, Qt::Key_Escape);
                // Counted right after the key and before the window is served: anything drawn from
                // here on, even while the run winds up, would make the final count larger.
                primitivesAtEsc = recording.primitives();
            }
            serve();
        });
        // The run ends within the delay in which Esc came; a fourth delay would mean that it had
        // gone on to another corridor.
        QCOMPARE(delays, 3);
        QVERIFY(!window.runInProgress());
        QCOMPARE(recording.primitives(), primitivesAtEsc);
        // No ratio, no marker, no captions.
        QCOMPARE(window.controls().getText(ctl::nPomer), ratioBefore);
        QVERIFY(!window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
        QCOMPARE(recording.state().penWidth, 1);
        // The click made before Esc was held and then applied, so the 8 kinks set above have
        // become 2.
        QCOMPARE(window.controls().getText(ctl::nPocet), QStringLiteral("2"));
        QVERIFY(window.isVisible());

        // The next run is complete.
        window.controls().select(ctl::op0z);
        // The held click left 2 kinks, so the option was set back to 0 first. The second run uses
        // the same canvases, to show that nothing of the stop stays behind in the window or in
        // them.
        recording.clear();
        window.runOn(canvas, {});
        QVERIFY(window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
        QCOMPARE(window.controls().getText(ctl::nPomer), QStringLiteral("1"));
    }

    void pauseStandsTheRunStillUntilTheSameKey_data() {
        QTest::addColumn<Qt::Key>("pauseKey");
        QTest::newRow("P") << Qt::Key_P;
        QTest::newRow("Pause") << Qt::Key_Pause;
    }

    void pauseStandsTheRunStillUntilTheSameKey() {
        QFETCH(Qt::Key, pauseKey);
        Window window;
        QVERIFY(showShortRun(window));
        RecordingCanvas recording;
        ForwardingCanvas canvas{&window.canvas(), &recording};
        int delays = 0;
        // The sum of what serve() returns over the whole run: the time the run stood paused while
        // being served.
        std::chrono::nanoseconds stood{0};
        int primitivesWhilePaused = -1;
        QString titleWhilePaused;
        bool pausedSeen = false;
        window.runOn(canvas, [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2) {
                key(window, pauseKey);
                // Taken after the pause key and copied into the timer's lambda, because this local
                // is gone by the time the timer fires. The other locals are captured by reference,
                // as they live until runOn has returned.
                const int atPause = recording.primitives();
                // serve() below does not return while the run is paused, so the key that ends the
                // pause must come from the event loop it keeps running. The timer is therefore set
                // before that call.
                QTimer::singleShot(150, &window, [&, atPause] {
                    pausedSeen = window.runPaused();
                    titleWhilePaused = window.windowTitle();
                    primitivesWhilePaused = recording.primitives() - atPause;
                    click(window, ctl::op5z); // held while paused too
                    key(window, pauseKey);
                });
            }
            stood += serve();
        });
        QVERIFY(pausedSeen);
        QCOMPARE(titleWhilePaused, windowCaption() + pausedSuffix());
        QCOMPARE(primitivesWhilePaused, 0);
        // The timer starts a little before serve() does, so slightly less than its 150 ms may be
        // counted; 140 leaves room for that.
        QVERIFY2(stood >= std::chrono::milliseconds(140),
                 qPrintable(QString::number(stood.count())));
        QCOMPARE(window.windowTitle(), windowCaption());
        QCOMPARE(delays, 80); // every corridor pause: the run went on to its end
        QVERIFY(window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
        // The click made in the middle of the pause was held like any other and applied at the end
        // of the run.
        QCOMPARE(window.controls().getText(ctl::nPocet), QStringLiteral("5"));
    }

    // P and Esc act at once from the help window and from the open menu too, and are not
    // applied after the run (where Esc would close the help).
    void runKeysActFromEveryWindow_data() {
        QTest::addColumn<bool>("fromHelp");
        QTest::newRow("the help window") << true;
        QTest::newRow("the open lesson menu") << false;
    }

    void runKeysActFromEveryWindow() {
        QFETCH(bool, fromHelp);
        Window window;
        QVERIFY(showShortRun(window));
        // Stays null in the menu row, where the check on the help window at the end is skipped.
        QWidget* help = nullptr;
        if (fromHelp) {
            showHelp(window);
            help = window.findChild<QWidget*>(QStringLiteral("helpWindow"));
            QVERIFY(QTest::qWaitForWindowActive(help));
        }
        UserInput user;
        int delays = 0;
        bool pausedByP = false;
        bool menuClosed = false;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2) {
                // A right click on the window opens the lesson menu, which then takes the keys as
                // a popup. In the help row the active help window takes them.
                if (!fromHelp)
                    user.click(window.mapToGlobal(QPoint(300, 300)), Qt::RightButton);
                // A failing QVERIFY returns from this lambda only: the failure is recorded, but
                // the run goes on and the checks after runOn are still made.
                QVERIFY(fromHelp || QApplication::activePopupWidget());
                user.key(Qt::Key_P);
                // Read before the window is served again, so this holds only if the key acted at
                // once and was not put aside for later.
                pausedByP = window.runPaused();
                // P must also close the menu it was pressed in. In the help row there is no popup,
                // so this is simply true.
                menuClosed = !QApplication::activePopupWidget();
                // Once the run stands still, Esc from the same window.
                QTimer::singleShot(100, &window, [&] { user.key(Qt::Key_Escape); });
            }
            serve();
        });
        QVERIFY(pausedByP);
        QVERIFY(menuClosed);
        // Esc reached the run while it stood paused in the second delay, so no third delay came.
        QCOMPARE(delays, 2); // stopped
        QVERIFY(!window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
        // Esc stopped the run and was used up by that: had it also gone to the help window, now or
        // after the run, the window would be closed.
        if (help)
            QVERIFY(help->isVisible());
    }

    // After Esc, the Start clicks and the menu's commands made during the run do nothing; the
    // settings chosen during it are applied.
    void escDropsTheRunsAndCommandsAskedForDuringTheRun() {
        Window window;
        QVERIFY(showShortRun(window));
        UserInput user;
        int delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2) {
                // More than one request to start, so that a single one left over after Esc would
                // show as a finished run or a marker below.
                for (int i = 0; i < 3; ++i)
                    user.click(window.mapToGlobal(centreOf(window, ctl::cmdStart)), Qt::LeftButton,
                               600);
                user.click(window.mapToGlobal(centreOf(window, ctl::op5z)));
                user.key(Qt::Key_N, Qt::ControlModifier);
                user.key(Qt::Key_F1);
                // Esc comes last on purpose: everything before it is already held, and the stop
                // must sort it, keeping the choice of 5 kinks and dropping the starts, Ctrl+N and
                // F1.
                user.key(Qt::Key_Escape);
            }
            serve();
        });
        QCOMPARE(delays, 2);
        // Gives the event loop time for anything still queued; without it a run or a help window
        // about to open could be missed by the checks below.
        user.wait(100);
        QVERIFY(!window.runInProgress());
        // No run after the stopped one: none finished or left a marker; and no new lesson,
        // which would have put the focus on Start after the click on "5".
        QCOMPARE(window.lesson().markers.size(), size_t(0));
        QCOMPARE(window.lesson().runsFinished, 0);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget*>(ctl::op5z));
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("helpWindow")));
        QCOMPARE(window.controls().getText(ctl::nPocet), QStringLiteral("5"));
        QVERIFY(selected(window, ctl::op5z));

        // Between runs the same keys work again.
        user.key(Qt::Key_F1);
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("helpWindow")));
    }

    // During a pause, Ctrl+C copies and Ctrl+S opens the save dialog; the dialog takes its own
    // keys (P and Esc too) and the run stays paused until P after it.
    void savingAndCopyingWorkDuringAPause() {
        Window window;
        // Active, and not just shown, because Ctrl+C and Ctrl+S are shortcuts and Qt matches those
        // against the active window.
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        // Emptied first, so that an image found there later can only have come from the copy made
        // during the pause.
        QApplication::clipboard()->clear();
        UserInput user;
        int delays = 0;
        bool copied = false;
        bool dialogOpen = false;
        bool pausedWhileOpen = false;
        QString typedIntoDialog;
        bool pausedAfterDialog = false;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2) {
                user.key(Qt::Key_P);
                // Fires inside the serve() call below while the run is paused. All the steps must
                // fit in this one callback, since its last key is what lets serve() return.
                QTimer::singleShot(100, &window, [&] {
                    user.key(Qt::Key_C, Qt::ControlModifier);
                    copied = !QApplication::clipboard()->image().isNull();
                    user.key(Qt::Key_S, Qt::ControlModifier);
                    // The dialog deletes itself when it is closed.
                    const QPointer<QFileDialog> dialog =
                        window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
                    dialogOpen = dialog && dialog->isVisible();
                    if (dialogOpen) {
                        // The dialog is expected to open with the focus in its file name box. If
                        // something else has the focus, the typed text is recorded as empty and
                        // the comparison after the run fails.
                        auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                        if (name)
                            name->clear();
                        user.type(QStringLiteral("p"));
                        typedIntoDialog = name ? name->text() : QString();
                    }
                    // Read after the "p" was typed: had that letter reached the run as well, the
                    // pause would be over by now.
                    pausedWhileOpen = window.runPaused();
                    user.key(Qt::Key_Escape);
                    // From here on the flag means opened and closed again. A dialog that has
                    // deleted itself leaves the QPointer null, which counts as closed; one that
                    // never opened keeps the flag false.
                    dialogOpen = dialogOpen && (!dialog || !dialog->isVisible());
                    // The Esc just sent belonged to the dialog alone, so the run must be neither
                    // stopped nor continued by it. That the count of delays reaches 80 later
                    // confirms this.
                    pausedAfterDialog = window.runPaused();
                    user.key(Qt::Key_P);
                });
            }
            serve();
        });
        QVERIFY(copied);
        QVERIFY(dialogOpen); // opened during the pause, closed by Esc
        QCOMPARE(typedIntoDialog, QStringLiteral("p"));
        QVERIFY(pausedWhileOpen);
        QVERIFY(pausedAfterDialog);
        QCOMPARE(delays, 80); // the run went on after the pause, to its end
        QVERIFY(window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
    }

    void runKeysOutsideARunDoNothing() {
        Window window;
        QVERIFY(showShortRun(window));
        // With the focus in a text box a key has somewhere to go, so the test also shows that Esc
        // and Pause leave the text as it was: it still reads "1" when the letter is added.
        window.findChild<QLineEdit*>(ctl::nKmitocet)->setFocus();
        key(window, Qt::Key_Escape);
        key(window, Qt::Key_Pause);
        QVERIFY(!window.runInProgress());
        QVERIFY(!window.runPaused());
        QCOMPARE(window.windowTitle(), windowCaption());
        QVERIFY(window.isVisible());
        // In the frequency box, P is a letter as any other.
        key(window, Qt::Key_End);
        // Sent without Shift, so the letter is a small one; after End it lands behind the "1",
        // giving "1p".
        key(window, Qt::Key_P);
        QCOMPARE(window.controls().getText(ctl::nKmitocet), QStringLiteral("1p"));
    }

    void aRunAfterAClosedRunIsComplete() {
        Window window;
        QVERIFY(showShortRun(window));
        int delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            // The close request comes from inside the run, while runOn is still on the stack. The
            // run must end first, without another delay, and the window must be hidden once runOn
            // has returned.
            if (++delays == 2)
                window.close(); // as the close button asks
            serve();
        });
        QVERIFY(!window.isVisible());
        QCOMPARE(delays, 2);
        // Shown again, the window runs to the end: the close request ended with its run.
        QVERIFY(showShortRun(window));
        // The counter is used again for the second run; a close request still remembered would end
        // that run before its 80 delays.
        delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            ++delays;
            serve();
        });
        QCOMPARE(delays, 80);
        QVERIFY(window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests, pairing each with its
// _data slot. The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(RunControlTest)
#include "test_runControl.moc"
