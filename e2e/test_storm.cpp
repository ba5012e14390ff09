// SPDX-License-Identifier: GPL-3.0-or-later
// Storms of what a user can do to the window, each played twice in the real window: once while a
// slow run draws, once at the idle window after the same run. Afterwards the user must see the
// same: every text, every option's selection, the slowdown, no control held down, the same open
// windows (read from the program's state file, --state-file), and the same pixels of the window
// (the drawing, the dispersion chart, the controls) in screenshots.
//
// The test command plays a few seeds; `e2e_storm --seeds 200 [--first-seed 1]` plays more. A
// failing seed prints its storm as a script to play again by hand.
//
// What a storm leaves out, and why: Start and Konec (a run started by the storm, or the end of
// the program, would leave nothing to compare), Esc and P while the run draws (they stop and
// pause it: they act at once by design), the menu's entries (during a run only pausing and
// stopping are offered; the menu is opened and closed by a click on a control instead), and
// drops (a drop during a run is refused by design, as its data cannot wait). The save dialog and
// the help are closed by Escape after the run, in both plays.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "waits.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <random>

namespace {

constexpr QSize screenSize(1920, 1080);
// How long a play may take to settle: a run of some ten seconds and the input held during it.
constexpr int settleTimeoutMs = 60000;
// How long a row may wait for its four settled states in all. Qt Test ends the whole program when
// a row takes 300 s; a row that runs out of this time fails alone, and a long mode goes on.
constexpr int rowTimeoutMs = 240000;
QDeadlineTimer rowDeadline;

int seedCount = 3;
int firstSeed = 1;

// Where the controls are, in the client area's pixels.
const QPoint options[] = {
    {30, 38},  {70, 40},  {110, 38}, {30, 54},  {70, 54},  {110, 54}, // paths
    {198, 40}, {246, 38}, {286, 40}, {198, 54}, {246, 54}, {286, 54},
    {198, 72}, {246, 72}, {286, 72}, // kinks
    {342, 46}, {342, 70},            // Red, Blue
};
// How far the slowdown's thumb is dragged before the run: a run of some ten seconds, which
// holds a storm even when a loaded machine plays it slowly.
constexpr int thumbDrag = 16;
// The text cursor blinks in the frequency box: its pixels are compared through the state file.
const QRect frequencyBox(399, 55, 27, 13);

// A storm: xdotool words, in which "@x,y" stands for a point of the client area.
struct Storm {
    int seed;
    QStringList words;
    QStringList steps;        // one line a step, for the report
    QList<qsizetype> opening; // the ends, in words, of the steps that open a window
};

class Dice {
  public:
    explicit Dice(int seed) : engine_(seed) {}
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

  private:
    std::mt19937 engine_;
};

QString at(QPoint p) {
    return QStringLiteral("@%1,%2").arg(p.x()).arg(p.y());
}

Storm makeStorm(int seed) {
    Dice dice(seed);
    Storm storm{seed, {}, {}, {}};
    bool dialogOpen = false; // the save dialog takes the keys; clicks on the window are blocked
    bool helpOpen = false;
    const int count = dice.between(10, 18);
    const QStringList keys{"1",    "2",     "5",    "0",   "a",         "x",
                           "Left", "Right", "Home", "End", "BackSpace", "Delete"};
    for (int i = 0; i < count; ++i) {
        QStringList step;
        bool opens = false; // a window: the next step waits for it at the idle window
        const int kind = dice.upTo(100);
        const auto option = [&] { return options[dice.upTo(std::size(options))]; };
        const auto onScrollBar = [&] {
            switch (dice.upTo(3)) {
            case 0:
                return scrollBarLeftArrow;
            case 1:
                return scrollBarRightArrow;
            default:
                return QPoint(dice.between(466, 550), 32);
            }
        };
        if (kind < 22) {
            step << "mousemove" << at(option()) << "click"
                 << "1";
        } else if (kind < 32) {
            const QPoint target = dice.upTo(2) ? option() : onScrollBar();
            step << "mousemove" << at(target) << "click"
                 << "--repeat"
                 << "2"
                 << "--delay" << QString::number(dice.between(40, 120)) << "1";
        } else if (kind < 46) {
            step << "mousemove" << at(onScrollBar()) << "click"
                 << "1";
        } else if (kind < 53) {
            step << "mousemove" << at(QPoint(dice.between(466, 550), 32)) << "mousedown"
                 << "1"
                 << "sleep"
                 << "0.1"
                 << "mousemove" << at(QPoint(dice.between(456, 560), 32)) << "sleep"
                 << "0.1"
                 << "mouseup"
                 << "1";
        } else if (kind < 61) {
            step << "mousemove" << at(QPoint(dice.between(401, 423), 61)) << "click"
                 << "1";
        } else if (kind < 82) {
            step << "key"
                 << "--delay"
                 << "40";
            for (int k = dice.between(1, 3); k > 0; --k)
                step << keys[dice.upTo(keys.size())];
        } else if (kind < 86) {
            step << "key"
                 << "ctrl+n";
        } else if (kind < 89 && !helpOpen) {
            step << "key"
                 << "ctrl+s";
            opens = !dialogOpen;
            dialogOpen = true;
        } else if (kind < 93 && !helpOpen && !dialogOpen) {
            step << "key"
                 << "F1";
            opens = true;
            helpOpen = true;
        } else if (!dialogOpen) {
            // The lesson menu, closed by a click on an option soon after. Not after Ctrl+S: during
            // a run the right button opens the menu at once, before the held Ctrl+S has opened
            // its dialog, which at the idle window blocks the click.
            step << "mousemove" << at(QPoint(dice.between(20, 450), dice.between(300, 600)))
                 << "click"
                 << "3"
                 << "sleep" << QStringLiteral("0.%1").arg(dice.between(1, 3)) << "mousemove"
                 << at(option()) << "click"
                 << "1"
                 << "sleep"
                 << "0.05"
                 << "click"
                 << "1";
        } else {
            step << "mousemove" << at(option()) << "click"
                 << "1";
        }
        step << "sleep" << QStringLiteral("0.%1").arg(dice.between(5, 30), 2, 10, QChar('0'));
        storm.steps << step.join(' ');
        storm.words << step;
        if (opens)
            storm.opening << storm.words.size();
    }
    return storm;
}

QStringList onScreen(XSession& x, const QStringList& words) {
    QStringList placed;
    for (const QString& word : words) {
        if (!word.startsWith('@')) {
            placed << word;
            continue;
        }
        const QStringList xy = word.mid(1).split(',');
        const QPoint p = x.onScreen(QPoint(xy[0].toInt(), xy[1].toInt()));
        placed << QString::number(p.x()) << QString::number(p.y());
    }
    return placed;
}

QImage withoutBlink(QImage shot) {
    for (int y = frequencyBox.top(); y <= frequencyBox.bottom(); ++y)
        for (int x = frequencyBox.left(); x <= frequencyBox.right(); ++x)
            shot.setPixel(x, y, 0);
    return shot;
}

// Where a window stands is not compared: the window manager may not have placed it yet.
bool isWhereAWindowStands(const QString& line) {
    return line.startsWith(QStringLiteral("area "));
}

// The program's other windows (a dialog left open) are compared through the state, where their
// texts stand; their pixels hold the time of day (the suggested file name). Where they stand, in
// the shot's pixels, widened by the window manager's frame: a window the window manager has not
// framed yet tells its area without it.
QList<QRect> otherWindowAreas(const QStringList& state, QPoint clientOrigin) {
    QList<QRect> areas;
    for (const QString& line : state) {
        if (!isWhereAWindowStands(line) || line.contains(QStringLiteral(" frmLumiweave ")))
            continue;
        const QStringList at = line.section(QStringLiteral(" at "), -1).split(' ');
        if (at.size() == 4)
            areas << QRect(at[0].toInt(), at[1].toInt(), at[2].toInt(), at[3].toInt())
                         .translated(-clientOrigin)
                         .adjusted(-8, -32, 8, 8);
    }
    return areas;
}

QImage without(QImage shot, const QList<QRect>& areas) {
    for (const QRect& area : areas) {
        const QRect inShot = area.intersected(shot.rect());
        for (int y = inShot.top(); y <= inShot.bottom(); ++y)
            for (int x = inShot.left(); x <= inShot.right(); ++x)
                shot.setPixel(x, y, 0);
    }
    return shot;
}

struct Seen {
    QStringList state;
    QImage shot;
    QList<QRect> otherWindows;
    QString error;
};

// Waits until the program is idle and nothing changes any more: the state twice the same 600 ms
// apart, and the window's pixels likewise.
Seen settledState(XSession& x) {
    Seen seen;
    QStringList last;
    QImage lastShot;
    const int timeoutMs = int(std::min<qint64>(settleTimeoutMs, rowDeadline.remainingTime()));
    const bool settled = waitUntil(timeoutMs, [&] {
        const auto state = x.programState();
        if (!state)
            return false;
        const QImage shot = withoutBlink(x.shot());
        const bool same = *state == last && shot == lastShot && state->value(0) == "idle";
        last = *state;
        lastShot = shot;
        if (!same)
            QTest::qWait(600); // the pause between two readings that must agree
        return same;
    });
    if (!settled)
        seen.error = QStringLiteral("the window never settled within %1 s; last state: ")
                         .arg(timeoutMs / 1000) +
                     last.join("; ");
    seen.state = last;
    seen.shot = lastShot;
    seen.otherWindows = otherWindowAreas(last, x.clientArea().topLeft());
    return seen;
}

bool launch(XSession& x, const QString& home) {
    x.setProgramVariable(QStringLiteral("HOME"), home);
    return x.startMaximised({}, screenSize) &&
           x.xdotool(onScreen(x, {"mousemove", at(thumbAtStart), "mousedown", "1", "sleep", "0.1",
                                  "mousemove", at(thumbAtStart + QPoint(thumbDrag, 0)), "sleep",
                                  "0.1", "mouseup", "1", "sleep", "0.3"}));
}

const QStringList closing{"sleep", "0.3",    "key",       "Escape", "sleep", "0.4",
                          "key",   "Escape", "sleep",     "0.4",    "key",   "Escape",
                          "sleep", "0.3",    "mousemove", "1900",   "1070"};

// The storm played while the first run draws.
Seen playDuringARun(const Storm& storm, const QString& folder, bool* fitted) {
    XSession x;
    if (!launch(x, folder))
        return {{}, {}, {}, x.error()};
    x.xdotool(onScreen(x, QStringList{"mousemove", at(startButton), "click", "1", "sleep", "0.3"} +
                              storm.words));
    // Whether the run was still drawing when the storm ended.
    const auto state = x.programState();
    *fitted = state && state->value(0) == "busy";
    const Seen done = settledState(x);
    if (!done.error.isEmpty())
        return done;
    x.xdotool(closing);
    return settledState(x);
}

// How long a key that opens a window (the save dialog, the help) may take to open it and give
// it the focus.
constexpr int openingTimeoutMs = 5000;

// The storm at the idle window as a user plays it: after a key that opens a window, the next
// step waits until the window is open and has the focus, as the held input waits for it. Played
// at once, a click could reach the window beneath before a slow program has opened the dialog
// that would block it.
void playAtTheIdleWindow(XSession& x, const Storm& storm) {
    // The object names of the open windows, and whether one of them has the focus.
    const auto windowsIn = [](const QStringList& state) {
        QStringList windows;
        for (const QString& line : state)
            if (line.startsWith(QLatin1String("window ")))
                windows << line.section(' ', 2, 2);
        return windows;
    };
    const auto focusIn = [](const QStringList& state, const QString& window) {
        for (const QString& line : state)
            if (line.startsWith(QLatin1String("focus ")) && line.endsWith(" in " + window))
                return true;
        return false;
    };
    qsizetype from = 0;
    for (const qsizetype end : storm.opening) {
        const QStringList before = windowsIn(x.programState().value_or(QStringList{}));
        x.xdotool(onScreen(x, storm.words.mid(from, end - from)));
        from = end;
        waitUntil(openingTimeoutMs, [&] {
            const QStringList state = x.programState().value_or(QStringList{});
            for (const QString& window : windowsIn(state))
                if (!before.contains(window) && focusIn(state, window))
                    return true;
            return false;
        });
    }
    x.xdotool(onScreen(x, storm.words.mid(from)));
}

// The same run, then the storm at the idle window.
Seen playAfterTheRun(const Storm& storm, const QString& folder) {
    XSession x;
    if (!launch(x, folder))
        return {{}, {}, {}, x.error()};
    x.xdotool(onScreen(x, {"mousemove", at(startButton), "click", "1", "sleep", "0.3"}));
    const Seen done = settledState(x);
    if (!done.error.isEmpty())
        return done;
    playAtTheIdleWindow(x, storm);
    x.xdotool(closing);
    return settledState(x);
}

QString script(const Storm& storm) {
    return QStringLiteral("seed %1; in client-area points (@x,y), after the slowdown's thumb is "
                          "dragged %2 px right and Start is clicked:\nxdotool %3")
        .arg(storm.seed)
        .arg(thumbDrag)
        .arg(storm.steps.join(QStringLiteral(" \\\n  ")));
}

} // namespace

class StormEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void inputDuringARunEndsAsAtTheIdleWindow_data() {
        QTest::addColumn<int>("seed");
        for (int seed = firstSeed; seed < firstSeed + seedCount; ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void inputDuringARunEndsAsAtTheIdleWindow() {
        QFETCH(int, seed);
        const Storm storm = makeStorm(seed);
        rowDeadline.setRemainingTime(rowTimeoutMs);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        bool fitted = false;
        const Seen held = playDuringARun(storm, folder.path(), &fitted);
        QVERIFY2(held.error.isEmpty(), qPrintable(held.error + '\n' + script(storm)));
        const Seen idle = playAfterTheRun(storm, folder.path());
        QVERIFY2(idle.error.isEmpty(), qPrintable(idle.error + '\n' + script(storm)));
        if (!fitted)
            qWarning("seed %d: the run ended before the storm did", seed);
        QStringList differences;
        for (const QString& line : held.state)
            if (!idle.state.contains(line) && !isWhereAWindowStands(line))
                differences << QStringLiteral("after a run only: ") + line;
        for (const QString& line : idle.state)
            if (!held.state.contains(line) && !isWhereAWindowStands(line))
                differences << QStringLiteral("at the idle window only: ") + line;
        // A window may stand elsewhere in the two plays: where it stands in either is left out.
        const QList<QRect> others = held.otherWindows + idle.otherWindows;
        const QImage heldShot = without(held.shot, others);
        const QImage idleShot = without(idle.shot, others);
        if (heldShot != idleShot) {
            differences
                << QStringLiteral("the screenshots differ (kept as storm-%1-*.png)").arg(seed);
            QDir(QStringLiteral(SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
            heldShot.save(QStringLiteral(SCREENSHOT_DIR "/storm-%1-during.png").arg(seed));
            idleShot.save(QStringLiteral(SCREENSHOT_DIR "/storm-%1-after.png").arg(seed));
        }
        QVERIFY2(differences.isEmpty(),
                 qPrintable(differences.join('\n') + QStringLiteral("\n") + script(storm)));
    }
};

int main(int argc, char* argv[]) {
    // --seeds N and --first-seed S are the storm's own; the rest goes to Qt Test.
    QStringList rest;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if ((arg == QLatin1String("--seeds") || arg == QLatin1String("--first-seed")) &&
            i + 1 < argc) {
            (arg == QLatin1String("--seeds") ? seedCount : firstSeed) = std::atoi(argv[++i]);
            continue;
        }
        rest << arg;
    }
    std::vector<QByteArray> kept;
    std::vector<char*> args;
    for (const QString& arg : rest)
        kept.push_back(arg.toLocal8Bit());
    for (QByteArray& arg : kept)
        args.push_back(arg.data());
    QCoreApplication app(argc, argv);
    StormEndToEnd test;
    return QTest::qExec(&test, int(args.size()), args.data());
}

#include "test_storm.moc"
