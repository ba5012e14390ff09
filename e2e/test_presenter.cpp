// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching from the front of the room, in the real window: a presenter remote's PageDown starts
// a run wherever the focus is and does nothing during one; a paused run shows a large notice over
// the drawing, scaled with the zoom, gone the moment the run goes on. Esc drops the runs asked for
// during the run it stops; the picture can be saved while a run is paused.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>

namespace {

// Places in the client area, in the program's pixels.
const QPoint frequencyBox(412, 61);
// Where the pause notice stands.
const QRect noticeArea(528, 262, 240, 80);

bool darkPlate(QColor c) {
    return c.red() < 64 && c.green() < 64 && c.blue() < 64;
}

// The notice's dark plate covers most of its area; the drawing there is mostly background.
bool noticeShown(const QImage& shot, double factor) {
    const QRect area = scaled(noticeArea, factor);
    return countIn(shot, area, darkPlate) > area.width() * area.height() / 2;
}

// Its text: white and yellow, which a run never draws.
int noticeText(const QImage& shot, const QRect& area) {
    return countIn(shot, area, [](QColor c) { return c.red() > 200 && c.green() > 200; });
}

const QString helpTitle = QStringLiteral("^Nápověda – Lumiweave$");
// A blank stretch of the window below the drawing, where the lesson menu opens.
const QPoint menuAt(560, 520);

// The path a stepped run shows.
bool isStepHighlight(QColor c) {
    return c == QColor(255, 0, 255);
}

// The window that has the focus.
QString activeWindow(XSession& x) {
    return x.xdotoolOutput({QStringLiteral("getactivewindow")}).value_or(QString()).trimmed();
}

} // namespace

class PresenterEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    // With the focus in the frequency box, PageDown starts a run; pressed during it, it pauses and
    // steps the run and starts no other after it (Esc stops the run, and nothing more is drawn).
    void pageDownStartsARunAndNoOtherAfterIt() {
        XSession x;
        QVERIFY2(x.startMaximised() && slowDown(x), qPrintable(x.error()));
        const QImage idle = x.shot();
        QVERIFY2(x.click(frequencyBox) && x.key(QStringLiteral("End")) &&
                     x.key(QStringLiteral("Next")),
                 qPrintable(x.error()));
        QVERIFY2(runStarted(x, idle), "PageDown started no run");
        const QString title = x.currentTitle();
        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x); }),
                 "PageDown did not pause the run");
        const QImage pausedShot = x.shot();
        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        // The run steps with the second PageDown: its next path is drawn, before Esc stops it.
        QVERIFY2(runStarted(x, pausedShot), "the second PageDown did not step the run");
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        // A held PageDown would start a run after the stopped one, and its clearing would wipe
        // the stopped run's corridors.
        const QImage stopped = stillAfterStop(x, drawing);
        QVERIFY2(!stopped.isNull(), "Esc did not stop the run, or a run started after it");
        x.keep(stopped, QStringLiteral("pagedown-stopped"));
        QCOMPARE(countIn(stopped, globalVectorCaption, isInk), 0);
        QCOMPARE(x.currentTitle(), title);
        // The frequency box kept its text: the keys were the run's, not the box's. The box has the
        // focus and its cursor blinks, so its text is compared in a shot between two blinks.
        const QRect box(400, 56, 25, 11);
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return x.shot().copy(box) == idle.copy(box); }),
                 "the frequency box's text changed");
    }

    // P during a slow run: the notice stands over the drawing (at zoom 2 twice as large); P
    // again: it is gone, and the run goes on to its end.
    void aPausedRunShowsTheNoticeUntilItGoesOn_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("zoom 1") << 1.0 << defaultScreen;
        QTest::newRow("zoom 2") << 2.0 << QSize(2560, 1600);
    }
    void aPausedRunShowsTheNoticeUntilItGoesOn() {
        QFETCH(double, factor);
        QFETCH(QSize, screen);
        XSession x;
        const QStringList zoom =
            factor == 1 ? QStringList()
                        : QStringList{QStringLiteral("--zoom"), QString::number(factor)};
        QVERIFY2(x.startMaximised(zoom, screen) && slowDown(x, factor), qPrintable(x.error()));
        QVERIFY2(x.click(scaled(startButton, factor)), qPrintable(x.error()));
        QVERIFY2(
            waitUntil(changeTimeoutMs,
                      [&] { return countIn(x.shot(), scaled(corridorBand, factor), isInk) > 0; }),
            "the run did not start");
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QImage paused;
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               paused = x.shot();
                               return noticeShown(paused, factor);
                           }),
                 "no notice");
        paused = whenStill(x, scaled(drawing, factor));
        x.keep(paused, QStringLiteral("pause-notice-zoom%1").arg(factor));
        QVERIFY(titleSaysPaused(x));
        // Its text is large: at zoom 1 "Pozastaveno" alone is some 200 px wide; at zoom 2 the
        // text covers four times the pixels, and none of it lies outside the scaled area.
        const int text = noticeText(paused, scaled(noticeArea, factor));
        QVERIFY2(text > 800 * factor * factor, qPrintable(QString::number(text)));
        QCOMPARE(noticeText(paused, scaled(noticeArea, factor).adjusted(-40, -40, 40, 40)), text);

        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !noticeShown(x.shot(), factor); }),
                 "the notice stayed");
        const QImage done = runEnded(x, factor);
        QVERIFY2(!done.isNull(), "the run did not end");
        x.keep(done, QStringLiteral("pause-notice-gone-zoom%1").arg(factor));
        QCOMPARE(noticeText(done, scaled(noticeArea, factor)), 0);
        QVERIFY(!titleSaysPaused(x));
    }
    // Three clicks on Start and one on the option "0" during a slow run, then Esc: the run stops,
    // no run starts after it, and the option's change still applies.
    void escDropsTheStartClicksMadeDuringTheRun() {
        XSession x;
        QVERIFY2(x.startMaximised() && slowDown(x), qPrintable(x.error()));
        const QImage idle = x.shot();
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runStarted(x, idle), "the run did not start");
        // Three single clicks, 0.6 s apart so that none makes a double click.
        QVERIFY2(
            x.xdotool(QStringLiteral("mousemove %1 click 1 sleep 0.6 click 1 sleep 0.6 click 1")
                          .arg(screenPoint(x, startButton))
                          .split(' ')) &&
                x.click(op0z.center()) && x.key(QStringLiteral("Escape")),
            qPrintable(x.error()));
        // The option's change is applied after the stopped run: "8" loses its dot.
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return x.shot().copy(op8z) != idle.copy(op8z); }),
                 "the click on the option 0 was not applied");
        // A held Start click would start a run after the stopped one, and its clearing would
        // wipe the stopped run's corridors.
        const QImage stopped = stillAfterStop(x, drawing);
        QVERIFY2(!stopped.isNull(), "the program did not become idle after Esc, or a run started");
        x.keep(stopped, QStringLiteral("esc-drops-start-clicks"));
        QCOMPARE(countIn(stopped, globalVectorCaption, isInk), 0);
        QVERIFY(stopped.copy(op0z) != idle.copy(op0z));
        QVERIFY(!titleSaysPaused(x));
    }

    // Ctrl+S while a run is paused opens the save dialog at once; Esc closes it, the run stays
    // paused with its notice, and P lets it run to its end.
    void theSaveDialogOpensWhileARunIsPaused() {
        XSession x;
        QVERIFY2(x.startMaximised() && slowDown(x), qPrintable(x.error()));
        const QImage idle = x.shot();
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runStarted(x, idle), "the run did not start");
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return noticeShown(x.shot(), 1); }), "no notice");
        QVERIFY2(x.key(QStringLiteral("ctrl+s")), qPrintable(x.error()));
        QVERIFY2(
            waitUntil(changeTimeoutMs, [&] { return shownWindow(x, saveDialogTitle).has_value(); }),
            "Ctrl+S opened no save dialog during the pause");
        x.keep(x.screenShot(), QStringLiteral("save-dialog-during-a-pause"));
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, saveDialogTitle); }),
                 "Esc did not close the save dialog");
        QVERIFY(titleSaysPaused(x));
        const QImage stillPaused = whenStill(x, drawing);
        QVERIFY(noticeShown(stillPaused, 1));
        QCOMPARE(countIn(stillPaused, globalVectorCaption, isInk), 0);
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        const QImage done = runEnded(x);
        QVERIFY2(!done.isNull(), "the run did not go on to its end");
        QVERIFY(!noticeShown(done, 1));
    }

    // While a run is paused, keys typed into the save dialog's pop-ups (the name's completer, the
    // list of the file types) are theirs: "p" is typed, not taken as P, and Esc closes the pop-up,
    // not the run. The dialog stays open, the run stays paused, and the picture is saved under
    // the name typed.
    void keysInTheSaveDialogsPopUpsAreTheirs_data() {
        QTest::addColumn<bool>("typeList");
        QTest::newRow("the name's completer") << false;
        QTest::newRow("the list of file types") << true;
    }
    void keysInTheSaveDialogsPopUpsAreTheirs() {
        QFETCH(bool, typeList);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // A picture whose name the completer offers.
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(home.filePath("spirala1.png")));
        XSession x;
        x.setProgramVariable(QStringLiteral("HOME"), home.path());
        QVERIFY2(x.startMaximised() && slowDown(x), qPrintable(x.error()));
        const QImage before = x.shot();
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runStarted(x, before), "the run did not start");
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x); }),
                 "P did not pause the run");
        QVERIFY2(x.key(QStringLiteral("ctrl+s")) && whenShown(x, saveDialogTitle),
                 "Ctrl+S opened no save dialog during the pause");
        // A pop-up is a window of the program's own, listed in its state.
        const auto popUpOpen = [&](const QString& className) {
            const auto state = x.programState();
            return state && state->filter(QStringLiteral("window ") + className).size() == 1;
        };
        QString popUp;
        if (typeList) {
            // The list opens from the focused box of types, which Tab reaches from the name.
            QVERIFY2(waitUntil(changeTimeoutMs,
                               [&] {
                                   const auto state = x.programState();
                                   if (state && state->contains(QStringLiteral(
                                                    "focus fileTypeCombo in saveDialog")))
                                       return true;
                                   x.key(QStringLiteral("Tab"));
                                   return false;
                               }),
                     "Tab did not reach the file types");
            popUp = QStringLiteral("QComboBoxPrivateContainer");
            QVERIFY2(x.key(QStringLiteral("alt+Down")), qPrintable(x.error()));
        } else {
            QVERIFY2(x.xdotool({"type", "--delay", "80", "s"}), qPrintable(x.error()));
            popUp = QStringLiteral("QListView");
        }
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return popUpOpen(popUp); }),
                 qPrintable(QStringLiteral("no %1 opened: ").arg(popUp) +
                            x.programState().value_or(QStringList()).join("; ")));
        x.keep(x.screenShot(), QStringLiteral("save-dialog-pop-up-%1").arg(typeList));
        QVERIFY2(x.xdotool({"type", "--delay", "80", "p"}) && x.key(QStringLiteral("Escape")),
                 qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !popUpOpen(popUp); }),
                 "Esc did not close the pop-up");
        // The run stays paused: its drawing beside the dialog holds still for a second (the
        // dialog's blinking cursor lies over the drawing), and the dialog stays open.
        const auto dialog = shownWindow(x, saveDialogTitle);
        QVERIFY2(dialog, "the save dialog closed");
        const std::optional<QRect> dialogArea = x.shownArea(*dialog);
        QVERIFY2(dialogArea, qPrintable(x.error()));
        QRect besideTheDialog = drawing;
        besideTheDialog.setRight(dialogArea->left() - x.clientArea().left() - 1);
        QVERIFY2(besideTheDialog.width() >= 100, "the dialog covers the drawing");
        QVERIFY2(!whenStill(x, besideTheDialog, 1000).isNull(), "the run went on");
        QVERIFY2(titleSaysPaused(x), "the run went on");
        const QStringList state = x.programState().value_or(QStringList());
        QVERIFY2(state.value(0) == QLatin1String("busy"), "the run ended");
        if (!typeList) {
            // "p" went into the name: the rest of it, and Return, save the picture.
            QVERIFY2(x.xdotool({"type", "--delay", "80", "irala2"}) &&
                         x.key(QStringLiteral("Return")),
                     qPrintable(x.error()));
            QVERIFY2(waitUntil(changeTimeoutMs,
                               [&] { return QFile::exists(home.filePath("spirala2.png")); }),
                     qPrintable("no spirala2.png; " + QDir(home.path()).entryList().join(' ')));
        } else {
            QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        }
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, saveDialogTitle); }),
                 "the save dialog did not close");
        QVERIFY(titleSaysPaused(x));
        // Still paused, the run ends whole after P.
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(!runEnded(x).isNull(), "the run did not go on to its end");
    }

    // A whole lesson from a three-button remote, from every window of the program in front, with
    // the focus: PageDown starts a run, pauses it and steps it; PageUp lets it go on; B pauses and
    // "." continues; Esc stops it; F5 starts a run and Shift+F5 a stepped one. The window stays
    // in front with the focus all along.
    void aRemoteLeadsTheLessonFromEveryWindow_data() {
        QTest::addColumn<QString>("opening"); // xdotool keys that bring the window, or none
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << QString() << QString();
        QTest::newRow("help") << QStringLiteral("F1") << helpTitle;
        QTest::newRow("table of runs")
            << QStringLiteral("ctrl+t") << QStringLiteral("^Tabulka běhů$");
        // The lesson menu's last entry.
        QTest::newRow("about") << QStringLiteral("menu Up Return")
                               << QStringLiteral("^O programu Lumiweave$");
    }
    void aRemoteLeadsTheLessonFromEveryWindow() {
        QFETCH(QString, opening);
        QFETCH(QString, title);
        XSession x;
        // On a large screen the tools, in the middle, stand beside the drawing.
        QVERIFY2(x.startMaximised({}, QSize(2560, 1600)), qPrintable(x.error()));
        // The largest slowdown, half a second after every corridor: a run outlasts the test.
        QVERIFY2(x.xdotool(dragFrom(x, thumbAtStart, scrollBarRightArrow)), qPrintable(x.error()));
        QString front = activeWindow(x);
        if (!opening.isEmpty()) {
            QStringList keys = opening.split(' ');
            if (keys.first() == QLatin1String("menu")) {
                // Opened on a blank stretch below the drawing, and open before the keys come.
                const QRect menuArea(menuAt, QSize(180, 200));
                QVERIFY2(rightClick(x, menuAt), qPrintable(x.error()));
                QVERIFY2(waitUntil(changeTimeoutMs,
                                   [&] { return countIn(x.shot(), menuArea, isInk) > 100; }),
                         "no lesson menu");
                keys.removeFirst();
            }
            QVERIFY2(x.xdotool(QStringList{"key", "--delay", "150"} + keys), qPrintable(x.error()));
            const auto shown = whenShown(x, title);
            QVERIFY2(shown, qPrintable(QStringLiteral("no window %1").arg(title)));
            front = *shown;
            QVERIFY2(waitUntil(changeTimeoutMs, [&] { return activeWindow(x) == front; }),
                     "the window did not take the focus");
            const std::optional<QRect> area = x.shownArea(front);
            QVERIFY2(area && area->left() > x.onScreen(drawing.topRight()).x(),
                     "the window covers the drawing");
        }
        const auto titled = [&](bool pausedNow) {
            return waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x) == pausedNow; });
        };
        const auto steppedPath = [&] { return countIn(x.shot(), drawing, isStepHighlight) > 100; };
        QImage shot = x.shot();
        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        QVERIFY2(runStarted(x, shot), "PageDown started no run");
        QVERIFY2(x.key(QStringLiteral("Next")) && titled(true), "PageDown did not pause the run");
        QVERIFY2(!steppedPath(), "the run was stepped at once");
        QVERIFY2(x.key(QStringLiteral("Next")) && waitUntil(changeTimeoutMs, steppedPath),
                 "PageDown did not step the paused run");
        x.keep(x.shot(), QStringLiteral("remote-stepped-%1").arg(QTest::currentDataTag()));
        QVERIFY2(x.key(QStringLiteral("Prior")) && titled(false),
                 "PageUp did not let the run go on");
        shot = whenStill(x, drawing, 200);
        QVERIFY2(runDrawsOn(x, shot), "the run did not draw on after PageUp");
        QVERIFY2(x.key(QStringLiteral("b")) && titled(true), "B did not pause the run");
        QVERIFY2(x.key(QStringLiteral("period")) && titled(false), "\".\" did not continue");
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY2(!whenIdle(x, drawing).isNull(), "Esc did not stop the run");
        QCOMPARE(activeWindow(x), front);

        shot = x.shot();
        QVERIFY2(x.key(QStringLiteral("F5")), qPrintable(x.error()));
        QVERIFY2(runStarted(x, shot), "F5 started no run");
        QVERIFY2(x.key(QStringLiteral("Escape")) && !whenIdle(x, drawing).isNull(),
                 "Esc did not stop the run F5 started");
        QVERIFY2(x.key(QStringLiteral("shift+F5")) && titled(true),
                 "Shift+F5 started no stepped run");
        QVERIFY2(x.key(QStringLiteral("Next")) && waitUntil(changeTimeoutMs, steppedPath),
                 "PageDown did not step the run Shift+F5 started");
        QVERIFY2(x.key(QStringLiteral("Escape")) && titled(false), "Esc did not stop it");
        const QImage stopped = whenIdle(x);
        QVERIFY2(!stopped.isNull(), "the program did not become idle");
        x.keep(stopped, QStringLiteral("remote-lesson-%1").arg(QTest::currentDataTag()));
        QCOMPARE(activeWindow(x), front);
        QCOMPARE(countIn(stopped, globalVectorCaption, isInk), 0);
    }

    // The run's keys act from every window of the program: from the help window, which has the
    // focus, P pauses and resumes the run and Esc stops it; from the lesson menu open on the
    // drawing P pauses it, and the menu closes as its entry "Pozastavit" would close it.
    void runKeysActFromEveryWindow_data() {
        QTest::addColumn<bool>("fromHelp");
        QTest::newRow("the help window") << true;
        QTest::newRow("the open lesson menu") << false;
    }
    void runKeysActFromEveryWindow() {
        QFETCH(bool, fromHelp);
        XSession x;
        // On a large screen the help, in the middle, stands beside the drawing; the lesson menu
        // needs a screen tall enough to open downwards from the blank stretch below the drawing.
        QVERIFY2(x.startMaximised({}, fromHelp ? QSize(2560, 1600) : QSize(1920, 1080)),
                 qPrintable(x.error()));
        // The largest slowdown, half a second after every corridor: the run outlasts the test.
        QVERIFY2(x.xdotool(dragFrom(x, thumbAtStart, scrollBarRightArrow)), qPrintable(x.error()));
        std::optional<QString> help;
        if (fromHelp) {
            QVERIFY2(x.key(QStringLiteral("F1")), qPrintable(x.error()));
            QVERIFY2(waitUntil(changeTimeoutMs,
                               [&] { return (help = shownWindow(x, helpTitle)).has_value(); }),
                     "F1 opened no help");
        }
        const QImage before = x.shot();
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runStarted(x, before), "the run did not start");
        const QRect menuArea(menuAt, QSize(180, 200));
        if (fromHelp) {
            const std::optional<QRect> helpArea = x.shownArea(*help);
            QVERIFY2(helpArea, "the help is not shown");
            QVERIFY2(helpArea->center().x() > x.onScreen(drawing.topRight()).x(),
                     "the help covers the drawing");
            QVERIFY2(x.xdotool(QStringLiteral("mousemove --sync %1 %2 click 1")
                                   .arg(helpArea->center().x())
                                   .arg(helpArea->center().y())
                                   .split(' ')),
                     qPrintable(x.error()));
            QVERIFY2(waitUntil(changeTimeoutMs, [&] { return activeWindow(x) == *help; }),
                     "the help did not take the focus");
        } else {
            QVERIFY2(rightClick(x, menuAt), qPrintable(x.error()));
            QImage open;
            QVERIFY2(waitUntil(changeTimeoutMs,
                               [&] {
                                   open = x.shot();
                                   return countIn(open, menuArea, isInk) > 100;
                               }),
                     "no menu during the run");
            x.keep(open, QStringLiteral("run-keys-menu-open"));
        }
        const QString tag = fromHelp ? QStringLiteral("help") : QStringLiteral("menu");

        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x); }),
                 "P did not pause the run");
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return noticeShown(x.shot(), 1); }), "no notice");
        const QImage paused = whenStill(x, QRect());
        QVERIFY2(!paused.isNull(), "the paused window did not hold still");
        x.keep(paused, QStringLiteral("run-keys-paused-from-the-%1").arg(tag));
        QVERIFY(noticeShown(paused, 1));
        if (fromHelp)
            QCOMPARE(activeWindow(x), *help);
        else
            QCOMPARE(countIn(paused, menuArea, isInk), 0); // the menu closed

        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !titleSaysPaused(x); }),
                 "P again did not let the run go on");
        // It draws on: the next corridor comes, and the notice goes.
        QVERIFY2(runStarted(x, paused), "the run did not go on");
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !noticeShown(x.shot(), 1); }),
                 "the notice stayed");

        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        // A run going on would draw its next corridor.
        const QImage later = stillAfterStop(x, drawing);
        QVERIFY2(!later.isNull(), "Esc did not stop the run");
        x.keep(later, QStringLiteral("run-keys-stopped-from-the-%1").arg(tag));
        QCOMPARE(countIn(later, globalVectorCaption, isInk), 0);
        QVERIFY(!titleSaysPaused(x));
        // Esc stopped the run and was not kept for later, when it would close the help.
        if (fromHelp)
            QCOMPARE(shownWindow(x, helpTitle), help);
    }
};

QTEST_GUILESS_MAIN(PresenterEndToEnd)
#include "test_presenter.moc"
