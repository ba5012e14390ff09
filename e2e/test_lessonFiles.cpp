// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson kept as data: saved and opened with the file dialogs, a bad file's message, and the
// lesson in progress restored after the program was killed.

#include "XSession.h"
#include "places.h"
#include "userActions.h"
#include "waits.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

const QString restoreTitle = QStringLiteral("^Obnovit hodinu$");

// The lesson in progress the program keeps in the session's data folder.
QString unsavedLesson(const XSession& x) {
    return QDir(x.dataHome()).filePath(QStringLiteral("lumiweave/unsaved-lesson.lumiweave"));
}

// The events (runs and preview waves) a kept lesson holds; -1 when there is no file.
int eventsKept(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return int(bytes.count("\"run\":") + bytes.count("\"preview\":"));
}

// Where the drawing differs between two shots: the count of differing pixels.
int differing(const QImage& a, const QImage& b, const QRect& area) {
    if (a.isNull() || b.isNull())
        return -1;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// A file typed into the open or save dialog titled title, accepted with Return.
bool chooseFile(XSession& x, const QString& keys, const QString& title, const QString& path) {
    return x.key(keys) && whenShown(x, title) && x.key(QStringLiteral("ctrl+a")) &&
           x.xdotool(
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path}) &&
           x.key(QStringLiteral("Return")) &&
           waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, title); });
}

bool kill9(XSession& x) {
    const qint64 id = x.programId();
    if (id <= 0 || ::kill(pid_t(id), SIGKILL) != 0)
        return false;
    // Killed, the program has no exit code: it has ended once it has no process.
    x.waitForExit(changeTimeoutMs);
    return x.programId() == 0;
}

// Started again after a kill: the question is asked, and Return (Ano, the default) restores.
// The restored window, idle.
QImage restoreAfterKill(XSession& x, const QString& keptAs) {
    if (!x.launchProgram(true) || !whenShown(x, restoreTitle))
        return {};
    x.keep(x.screenShot(), keptAs + QStringLiteral("-question"));
    if (!x.key(QStringLiteral("Return")) ||
        !waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, restoreTitle); }))
        return {};
    const QImage restored = whenIdle(x);
    x.keep(restored, keptAs);
    return restored;
}

} // namespace

class LessonFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // A lesson saved with Ctrl+Shift+S, a new lesson, and the file opened with Ctrl+O: the
    // picture is back as it was. Then a file that is no lesson: a message, the lesson unchanged.
    void aSavedLessonOpensAsItWasAndABadFileSaysWhy() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY(runToTheEnd(x).width() > 0);
        QVERIFY2(x.click(redOption.center()), qPrintable(x.error()));
        const QImage taught = whenIdle(x);
        QVERIFY(!taught.isNull());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hodina.lumiweave"));
        QVERIFY2(
            chooseFile(x, QStringLiteral("ctrl+shift+s"), QStringLiteral("^Uložit hodinu$"), path),
            "no save dialog, or it did not close");
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return eventsKept(path) == 2; }),
                 "the lesson was not written");

        QVERIFY2(x.key(QStringLiteral("ctrl+n")), qPrintable(x.error()));
        const QImage fresh = afterChange(x, taught, drawing);
        QVERIFY(differing(fresh, taught, drawing) > 0);
        QVERIFY2(chooseFile(x, QStringLiteral("ctrl+o"), QStringLiteral("^Otevřít hodinu$"), path),
                 "no open dialog, or it did not close");
        const QImage opened = afterChange(x, fresh, drawing);
        x.keep(opened, QStringLiteral("lesson-opened"));
        QCOMPARE(differing(opened, taught, drawing), 0);

        const QString bad = folder.filePath(QStringLiteral("spatna.lumiweave"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"program\":\"Lumiweave\"") > 0);
        file.close();
        QVERIFY2(chooseFile(x, QStringLiteral("ctrl+o"), QStringLiteral("^Otevřít hodinu$"), bad),
                 "no open dialog, or it did not close");
        QVERIFY2(whenShown(x, QStringLiteral("^Hodinu nelze otevřít$")), "no message");
        x.keep(x.screenShot(), QStringLiteral("lesson-bad-file"));
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] {
            return !shownWindow(x, QStringLiteral("^Hodinu nelze otevřít$"));
        }));
        QCOMPARE(differing(whenIdle(x), taught, drawing), 0);
    }

    // Killed with SIGKILL at moments of a lesson of runs, stops and preview waves (in the middle
    // of a slow run, or between events), the program asks at its next start whether to restore;
    // Ano gives back the picture of the last finished or stopped run, pixel for pixel. The
    // moments are drawn from a seed (KILL_SEED); KILL_MOMENTS says how many: 5 in the short form
    // the test command runs, 20 in e2e_killedAtTwentyMoments (label long, built with
    // -DLUMIWEAVE_LONG_TESTS=ON), some 20 s a moment on a loaded machine.
    void killedAtAnyMomentLosesAtMostTheRunInProgress() {
        const int moments = qEnvironmentVariableIsSet("KILL_MOMENTS")
                                ? qEnvironmentVariableIntValue("KILL_MOMENTS")
                                : 5;
        const quint32 seed = qEnvironmentVariableIsSet("KILL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("KILL_SEED"))
                                 : 29;
        QRandomGenerator random(seed);
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        // Runs of a few seconds: a path a corridor, two kinks, slowed down.
        QVERIFY(x.click(op1.center()) && x.click(op2z.center()) && slowDown(x));
        QImage settled = whenIdle(x);
        int events = 0;
        for (int moment = 1; moment <= moments; ++moment) {
            const QString name = QStringLiteral("kill-%1-moment-%2").arg(seed).arg(moment);
            // One to three events, each kept before the next.
            for (int i = random.bounded(1, 4); i > 0; --i) {
                switch (random.bounded(3)) {
                case 0:
                    QVERIFY(!runToTheEnd(x).isNull());
                    break;
                case 1: {
                    // A run stopped with Esc.
                    const QImage before = whenIdle(x);
                    QVERIFY(x.click(startButton) && runStarted(x, before));
                    QVERIFY(x.key(QStringLiteral("Escape")));
                    QVERIFY(!stillAfterStop(x).isNull());
                    break;
                }
                default:
                    QVERIFY(x.click((random.bounded(2) ? redOption : blueOption).center()));
                    break;
                }
                ++events;
                settled = whenIdle(x);
                QVERIFY2(waitUntil(changeTimeoutMs,
                                   [&] { return eventsKept(unsavedLesson(x)) == events; }),
                         qPrintable(QStringLiteral("%1: %2 events kept, %3 made")
                                        .arg(name)
                                        .arg(eventsKept(unsavedLesson(x)))
                                        .arg(events)));
            }
            if (random.bounded(2)) {
                // In the middle of a run: it is lost, nothing before it.
                QVERIFY(x.click(startButton) && runStarted(x, settled));
                QTest::qWait(
                    random.bounded(1500)); // the moment of the kill, not a wait for a state
            } else {
                QTest::qWait(random.bounded(500)); // the moment of the kill, not a wait for a state
            }
            QVERIFY2(kill9(x), "the program did not end on SIGKILL");
            const QImage restored = restoreAfterKill(x, name);
            QVERIFY2(!restored.isNull(), qPrintable(name + ": not restored: " + x.error()));
            QVERIFY2(differing(restored, settled, drawing) == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels differ from the last kept picture")
                                    .arg(name)
                                    .arg(differing(restored, settled, drawing))));
            settled = restored;
        }
    }

    // A normal end keeps no lesson in progress: the next start asks nothing, and the last
    // lesson opens from the menu.
    void aNormalEndAsksNothingAndKeepsTheLastLesson() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage taught = runToTheEnd(x);
        QVERIFY(!taught.isNull());
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return eventsKept(unsavedLesson(x)) == 1; }));
        QVERIFY2(x.click(konecButton.center()), qPrintable(x.error()));
        QCOMPARE(x.waitForExit(changeTimeoutMs), std::optional<int>(0));
        QCOMPARE(eventsKept(unsavedLesson(x)), -1);
        QVERIFY2(x.launchProgram(true), qPrintable(x.error()));
        const QImage fresh = whenIdle(x);
        QVERIFY(!shownWindow(x, restoreTitle));
        QVERIFY(differing(fresh, taught, drawing) > 0);
        // The lesson menu from its end: "O programu", "Nápověda", "Otevřít poslední hodinu".
        QVERIFY(rightClick(x, blankDrawing));
        QVERIFY2(x.key(QStringLiteral("Up")) && x.key(QStringLiteral("Up")) &&
                     x.key(QStringLiteral("Up")) && x.key(QStringLiteral("Return")),
                 qPrintable(x.error()));
        const QImage reopened = afterChange(x, fresh, drawing);
        x.keep(reopened, QStringLiteral("last-lesson-opened"));
        QCOMPARE(differing(reopened, taught, drawing), 0);
    }
};

QTEST_GUILESS_MAIN(LessonFilesTest)
#include "test_lessonFiles.moc"
