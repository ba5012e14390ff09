// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "lumiweaveVersion.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

QMenu& lessonMenu(Window& window) {
    return *window.findChild<QMenu*>(QStringLiteral("lessonMenu"));
}

// A right click at point of the window, as the window system reports it.
void rightClick(Window& window, QPoint point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, window.mapToGlobal(point));
    QApplication::sendEvent(&window, &event);
}

// Each entry's text (with its key after a tab) and whether it is enabled, in order.
QStringList entries(QMenu& menu) {
    QStringList shown;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            shown << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return shown;
}

const QStringList betweenRuns{
    QStringLiteral("Spustit běh\tPgDown, F5"),
    QStringLiteral("Pozastavit\tP, PgDown, B, . (off)"),
    QStringLiteral("Zastavit běh\tEsc (off)"),
    QStringLiteral("Další trasa\tPgDown, Right (off)"),
    QStringLiteral("Běh po krocích\tShift+PgDown, Shift+F5"),
    QStringLiteral("Uložit obrázek…\tCtrl+S"),
    QStringLiteral("Kopírovat obrázek\tCtrl+C"),
    // Only after a run that ran to its end.
    QStringLiteral("Uložit běh jako animaci… (off)"),
    QStringLiteral("Nová hodina\tCtrl+N"),
    QStringLiteral("Tabulka běhů\tCtrl+T"),
    QStringLiteral("Zvětšení"),
    QStringLiteral("Uložit hodinu…\tCtrl+Shift+S"),
    QStringLiteral("Otevřít hodinu…\tCtrl+O"),
    QStringLiteral("Otevřít poslední hodinu"),
    QStringLiteral("Nápověda\tF1"),
    QStringLiteral("O programu"),
};
const QStringList duringARun{
    QStringLiteral("Spustit běh\tPgDown, F5 (off)"),
    QStringLiteral("Pozastavit\tP, PgDown, B, ."),
    QStringLiteral("Zastavit běh\tEsc"),
    QStringLiteral("Další trasa\tPgDown, Right (off)"),
    QStringLiteral("Běh po krocích\tShift+PgDown, Shift+F5 (off)"),
    QStringLiteral("Uložit obrázek…\tCtrl+S (off)"),
    QStringLiteral("Kopírovat obrázek\tCtrl+C (off)"),
    QStringLiteral("Uložit běh jako animaci… (off)"),
    QStringLiteral("Nová hodina\tCtrl+N (off)"),
    QStringLiteral("Tabulka běhů\tCtrl+T (off)"),
    QStringLiteral("Zvětšení (off)"),
    QStringLiteral("Uložit hodinu…\tCtrl+Shift+S (off)"),
    QStringLiteral("Otevřít hodinu…\tCtrl+O (off)"),
    QStringLiteral("Otevřít poslední hodinu (off)"),
    QStringLiteral("Nápověda\tF1 (off)"),
    QStringLiteral("O programu (off)"),
};

} // namespace

class LessonMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void aRightClickOnTheDrawingOpensTheMenuBetweenRuns() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        rightClick(window, QPoint(300, 150));
        QMenu& menu = lessonMenu(window);
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        // It opens where the click was.
        QCOMPARE(menu.pos(), window.mapToGlobal(QPoint(300, 150)));
        QCOMPARE(entries(menu), betweenRuns);
        menu.close();
    }

    // During a run the menu only pauses or stops it; it opens without a nested event loop, so
    // the run goes on drawing while it is shown.
    void duringARunOnlyTheRunsEntriesAreEnabled() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        QStringList seen;
        bool shownDuringTheRun = false;
        int delaysAfterOpening = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            QMenu& menu = lessonMenu(window);
            if (!menu.isVisible()) {
                if (shownDuringTheRun)
                    return;
                rightClick(window, QPoint(300, 150));
                serve();
                shownDuringTheRun = menu.isVisible();
                seen = entries(menu);
                return;
            }
            if (++delaysAfterOpening == 3)
                menu.close();
        });
        QVERIFY(shownDuringTheRun);
        QCOMPARE(delaysAfterOpening, 3);
        QCOMPARE(seen, duringARun);
        QCOMPARE(window.lesson().markers.size(), size_t(1));

        // After the run the same menu offers the lesson's entries again, and the finished run as
        // an animation.
        rightClick(window, QPoint(300, 150));
        QTRY_VERIFY(lessonMenu(window).isVisible());
        QStringList afterARun = betweenRuns;
        afterARun.replace(7, QStringLiteral("Uložit běh jako animaci…"));
        QCOMPARE(entries(lessonMenu(window)), afterARun);
        lessonMenu(window).close();
    }

    // Like every key made during a run, Ctrl+N waits for the run's end: the run finishes and
    // leaves its marker, then the lesson starts anew.
    void theKeyOfAnEntryDuringARunTakesEffectAfterIt() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        const QImage startUp = window.canvas().image();
        window.runOn(window.canvas(), {});
        int delays = 0;
        int runsSeenAfterTheKey = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2)
                QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
            serve();
            if (delays == 3)
                runsSeenAfterTheKey = window.lesson().runsFinished;
        });
        QCOMPARE(runsSeenAfterTheKey, 1);
        QCOMPARE(window.lesson().runsFinished, 0);
        QVERIFY(window.lesson().markers.empty());
        QVERIFY(window.canvas().image() == startUp);
    }

    // Chosen with the mouse during a run: "Pozastavit" stands the run still, the same entry,
    // now "Pokračovat", lets it go on, and "Zastavit běh" ends it without a marker.
    void theMenuPausesContinuesAndStopsARun() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        QMenu& menu = lessonMenu(window);
        QAction* pause = menu.findChild<QAction*>(QStringLiteral("pause"));
        QAction* stop = menu.findChild<QAction*>(QStringLiteral("stop"));
        const auto choose = [&](QAction* action) {
            rightClick(window, QPoint(300, 150));
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        };
        QStringList pauseTexts;
        bool pausedWhileStanding = false;
        int delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2) {
                choose(pause);
                pauseTexts << pause->text();
                QTimer::singleShot(50, &window, [&] {
                    pausedWhileStanding = window.runPaused();
                    choose(pause);
                    pauseTexts << pause->text();
                });
                // Stands still here until the timer continues the run.
                QVERIFY(serve() >= std::chrono::milliseconds(40));
                QVERIFY(!window.runPaused());
            } else if (delays == 4) {
                choose(stop);
                serve();
            }
        });
        QCOMPARE(pauseTexts,
                 (QStringList{"Pozastavit\tP, PgDown, B, .", "Pokračovat\tP, PgUp, B, ."}));
        QVERIFY(pausedWhileStanding);
        QCOMPARE(delays, 4);
        QVERIFY(!window.runInProgress());
        QVERIFY(!menu.isVisible());
        // Stopped: no number, no marker, no captions.
        QCOMPARE(window.lesson().runsFinished, 0);
        QVERIFY(window.lesson().markers.empty());
        QVERIFY(!window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());
    }

    // The Menu key opens the menu too: the window system sends a keyboard context-menu request
    // to the focused control, which leaves it to the window.
    void theMenuKeyOpensTheMenuOverTheWindow() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        QWidget* start = window.findChild<QWidget*>(ctl::cmdStart);
        QCOMPARE(QApplication::focusWidget(), start);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(),
                                start->mapToGlobal(QPoint()));
        QApplication::sendEvent(start, &event);
        QMenu& menu = lessonMenu(window);
        QTRY_VERIFY(menu.isVisible());
        QVERIFY(window.frameGeometry().intersects(menu.geometry()));
        menu.close();
    }

    // The keys of the lesson's entries work without the menu.
    void f1OpensTheHelpAndItsKeyBringsItBack() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        QTest::keyClick(&window, Qt::Key_F1);
        auto* help = window.findChild<QDialog*>(QStringLiteral("helpWindow"));
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(help->windowTitle().startsWith(QStringLiteral("Nápověda")));
        // Not modal: the window stays usable while the help is open.
        QVERIFY(!help->isModal());
        help->close();
        QVERIFY(!help->isVisible());
        // The menu's entry opens the same window again.
        lessonMenu(window).findChild<QAction*>(QStringLiteral("help"))->trigger();
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(window.findChildren<QDialog*>(QStringLiteral("helpWindow")).size(), 1);
    }

    void aboutNamesTheVersionTheLicenceTheAddressAndQt() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        lessonMenu(window).findChild<QAction*>(QStringLiteral("about"))->trigger();
        auto* box = window.findChild<QMessageBox*>(QStringLiteral("aboutBox"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        const QString text = box->text();
        QVERIFY2(text.contains(QStringLiteral(LUMIWEAVE_VERSION)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
        QVERIFY(text.contains(QStringLiteral("https://lumiweave.org")));
        QVERIFY(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
        box->close();
    }
};

QTEST_MAIN(LessonMenuTest)
#include "test_lessonMenu.moc"
