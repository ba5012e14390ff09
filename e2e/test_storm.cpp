// SPDX-License-Identifier: GPL-3.0-or-later
// Storms of what a user can do to the window, each played twice in the real window: once while a
// slow run draws, once at the idle window after the same run. Afterwards the user must see the
// same: every text, every option's selection, the slowdown, no control held down, the same open
// windows (read from the program's state file, --state-file), and the same pixels of the window
// (the drawing, the dispersion chart, the controls) in screenshots.
//
// The test command plays a few fixed storms, each kept because it once found a fault, and a few
// seeds; `e2e_storm --seeds 200 [--first-seed 1] [--screen 1280x800]` plays more. A failing row
// prints its storm as a script to play again by hand. A row fails too when an xdotool step fails or
// complains, when the run ended before the storm did (the storm was then not held), and when the
// storm changed nothing that the state or the screen shows (both plays would then agree whatever
// the program did with it).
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

// The screen the storms are played on; --screen WxH plays them on another.
QSize screenSize(1920, 1080);
// How long a play may take to settle: a run of some ten seconds and the input held during it.
constexpr int settleTimeoutMs = 60000;
// How long a row may wait for its four settled states in all; a row that runs out of this time
// fails alone, and a long play of many seeds goes on.
constexpr int rowTimeoutMs = 170000;
QDeadlineTimer rowDeadline;

// The seeds the test command plays, and the fixed storms. Each test function is a ctest test with
// the suite's timeout (e2e/CMakeLists.txt): its rows, each within its deadline, and the start-up
// of the test program fit inside it.
constexpr int testedSeedCount = 3;
constexpr int fixedStormCount = 3;
constexpr int ctestTimeoutMs = STORM_CTEST_TIMEOUT_S * 1000;
constexpr int startUpMarginMs = 30000;
static_assert(rowTimeoutMs * testedSeedCount + startUpMarginMs <= ctestTimeoutMs);
static_assert(rowTimeoutMs * fixedStormCount + startUpMarginMs <= ctestTimeoutMs);

int seedCount = testedSeedCount;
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
    QString name;
    QStringList words;
    QStringList steps;        // one line a step, for the report
    QList<qsizetype> opening; // the ends, in words, of the steps that open a window
    QSize screen = screenSize;
    // When the storm's first window opens, the window manager maps and focuses it this much
    // later, as on a loaded machine.
    int windowManagerLagMs = 0;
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

// The frequency box, where a wheel does nothing: the wheel must not reach the window behind it
// either.
QPoint onFrequencyBox(Dice& dice) {
    return QPoint(dice.between(401, 423), 61);
}

// A step of a storm: its words, and whether it opens a window (the next step waits for it at the
// idle window).
void addStep(Storm& storm, const QStringList& step, bool opens = false) {
    storm.steps << step.join(' ');
    storm.words << step;
    if (opens)
        storm.opening << storm.words.size();
}

Storm makeStorm(int seed) {
    Dice dice(seed);
    Storm storm{QStringLiteral("seed %1").arg(seed), {}, {}, {}};
    bool dialogOpen = false; // the save dialog takes the keys; clicks on the window are blocked
    bool helpOpen = false;
    const int count = dice.between(10, 18);
    const QStringList keys{"1",    "2",     "5",    "0",   "a",         "x",
                           "Left", "Right", "Home", "End", "BackSpace", "Delete"};
    for (int i = 0; i < count; ++i) {
        QStringList step;
        bool opens = false; // a window: the next step waits for it at the idle window
        const int kind = dice.upTo(110);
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
        if (kind >= 100) {
            // The wheel, up or down a few notches, over the scroll bar or the frequency box.
            const QPoint target =
                dice.upTo(3) ? QPoint(dice.between(456, 560), 32) : onFrequencyBox(dice);
            step << "mousemove" << at(target) << "click"
                 << "--repeat" << QString::number(dice.between(1, 4)) << "--delay"
                 << QString::number(dice.between(20, 80)) << (dice.upTo(2) ? "4" : "5");
        } else if (kind < 22) {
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
            step << "mousemove" << at(onFrequencyBox(dice)) << "click"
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
        addStep(storm, step, opens);
    }
    return storm;
}

QStringList drag(QPoint from, QPoint over, QPoint to) {
    return {"mousemove", at(from), "mousedown", "1",   "sleep",     "0.1",
            "mousemove", at(over), "sleep",     "0.1", "mousemove", at(to),
            "sleep",     "0.1",    "mouseup",   "1",   "sleep",     "0.2"};
}

// Storms kept as they are, each because it once ended differently in the two plays.
QList<Storm> fixedStorms() {
    // The wheel turned over the scroll bar behind the save dialog: held during the run, it was
    // sent past the dialog that blocks it at the idle window.
    // Red is chosen first, so that the storm changes something at the idle window too.
    Storm wheel{QStringLiteral("wheel behind the save dialog"), {}, {}, {}};
    addStep(wheel, {"mousemove", at(QPoint(342, 46)), "click", "1", "sleep", "0.2"});
    addStep(wheel, {"key", "ctrl+s", "sleep", "1.5"}, true);
    addStep(wheel, {"mousemove", at(QPoint(500, 32)), "click", "--repeat", "4", "--delay", "30",
                    "4", "sleep", "0.3"});
    // The help opened twice, the thumb dragged, the save dialog and the table asked for, clicks,
    // the wheel and a drag beside the dialog, its menu key: it ended differently about half the
    // time.
    Storm twice{QStringLiteral("help twice, then the save dialog"), {}, {}, {}};
    addStep(twice, {"key", "F1", "sleep", "0.2"}, true);
    addStep(twice, {"key", "F1", "sleep", "0.2"});
    addStep(twice, drag({482, 32}, {500, 32}, {498, 32}));
    addStep(twice, {"key", "ctrl+s", "sleep", "0.2"}, true);
    addStep(twice, {"key", "ctrl+t", "sleep", "0.2"});
    addStep(twice, {"mousemove", at(QPoint(520, 32)), "click", "1", "sleep", "0.2"});
    addStep(twice, {"mousemove", at(QPoint(412, 61)), "click", "--repeat", "3", "--delay", "30",
                    "5", "sleep", "0.2"});
    addStep(twice, {"key", "Menu", "sleep", "0.1", "mousemove", at(QPoint(198, 72)), "click", "1",
                    "sleep", "0.2"});
    addStep(twice, drag({482, 32}, {485, 32}, {497, 32}));
    addStep(twice, {"mousemove", at(QPoint(455, 32)), "mousedown", "1", "sleep", "0.4", "mouseup",
                    "1", "sleep", "0.2"});
    // The same on a projector's screen, where the help covers the slowdown and the options, and
    // the window manager slow to map and focus the help: held input waited a fixed 1.5 s for
    // the focus, then sent Ctrl+S to the window beneath, which opened the save dialog.
    Storm slowHelp = twice;
    slowHelp.name = QStringLiteral("help twice, the window manager slow, on 1280 x 800");
    slowHelp.screen = QSize(1280, 800);
    slowHelp.windowManagerLagMs = 2500;
    return {wheel, twice, slowHelp};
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

Seen failed(XSession& x) {
    return {{}, {}, {}, x.error()};
}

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

bool launch(XSession& x, const QString& home, QSize screen) {
    x.setProgramVariable(QStringLiteral("HOME"), home);
    return x.startMaximised({}, screen) &&
           x.xdotoolExactly(
               onScreen(x, {"mousemove", at(thumbAtStart), "mousedown", "1", "sleep", "0.1",
                            "mousemove", at(thumbAtStart + QPoint(thumbDrag, 0)), "sleep", "0.1",
                            "mouseup", "1", "sleep", "0.3"}));
}

// The object names of the program's open windows.
QStringList windowsIn(const QStringList& state) {
    QStringList windows;
    for (const QString& line : state)
        if (line.startsWith(QLatin1String("window ")))
            windows << line.section(' ', 2, 2);
    return windows;
}

// With the window manager stopped: once the program shows a window that was not open before,
// the window manager goes on after the storm's lag, and maps and focuses it then.
bool lagWindowManager(XSession& x, const Storm& storm, const QStringList& before) {
    const bool shown = waitUntil(settleTimeoutMs, [&] {
        for (const QString& window : windowsIn(x.programState().value_or(QStringList{})))
            if (!before.contains(window))
                return true;
        return false;
    });
    // The lag itself, not a wait for a result: the window manager stays stopped for so long
    // after the window was shown. It proves that held input waits for the new window however
    // late it comes (2.5 s: past the 1.5 s held input waited before, within the 5 s it waits now).
    QTest::qWait(storm.windowManagerLagMs);
    return x.pauseWindowManager(false) && shown;
}

const QStringList closing{"sleep", "0.3",    "key",       "Escape", "sleep", "0.4",
                          "key",   "Escape", "sleep",     "0.4",    "key",   "Escape",
                          "sleep", "0.3",    "mousemove", "1900",   "1070"};

// The storm played while the first run draws.
Seen playDuringARun(const Storm& storm, const QString& folder) {
    XSession x;
    if (!launch(x, folder, storm.screen))
        return failed(x);
    const QStringList windowsBefore = windowsIn(x.programState().value_or(QStringList{}));
    if (!x.xdotoolExactly(
            onScreen(x, QStringList{"mousemove", at(startButton), "click", "1", "sleep", "0.3"} +
                            storm.words)))
        return failed(x);
    // The storm is held only if the run was still drawing when it ended.
    const auto state = x.programState();
    if (!state || state->value(0) != "busy")
        return {{}, {}, {}, QStringLiteral("the run ended before the storm did")};
    // The held input opens its windows after the run.
    if (storm.windowManagerLagMs > 0 &&
        !(x.pauseWindowManager(true) && lagWindowManager(x, storm, windowsBefore)))
        return {{}, {}, {}, x.error().isEmpty() ? QStringLiteral("no window opened") : x.error()};
    const Seen done = settledState(x);
    if (!done.error.isEmpty())
        return done;
    if (!x.xdotoolExactly(closing))
        return failed(x);
    return settledState(x);
}

// How long a key that opens a window (the save dialog, the help) may take to open it and give
// it the focus.
constexpr int openingTimeoutMs = 5000;

// The storm at the idle window as a user plays it: after a key that opens a window, the next
// step waits until the window is open and has the focus, as the held input waits for it. Played
// at once, a click could reach the window beneath before a slow program has opened the dialog
// that would block it.
bool playAtTheIdleWindow(XSession& x, const Storm& storm) {
    // Whether a window has the focus.
    const auto focusIn = [](const QStringList& state, const QString& window) {
        for (const QString& line : state)
            if (line.startsWith(QLatin1String("focus ")) && line.endsWith(" in " + window))
                return true;
        return false;
    };
    qsizetype from = 0;
    for (const qsizetype end : storm.opening) {
        const QStringList before = windowsIn(x.programState().value_or(QStringList{}));
        const bool lags = storm.windowManagerLagMs > 0 && from == 0;
        if (lags && !x.pauseWindowManager(true))
            return false;
        if (!x.xdotoolExactly(onScreen(x, storm.words.mid(from, end - from))))
            return false;
        if (lags && !lagWindowManager(x, storm, before))
            return false;
        from = end;
        waitUntil(openingTimeoutMs, [&] {
            const QStringList state = x.programState().value_or(QStringList{});
            for (const QString& window : windowsIn(state))
                if (!before.contains(window) && focusIn(state, window))
                    return true;
            return false;
        });
    }
    // A storm may end with the key that opens a window: nothing is left to play.
    const QStringList rest = storm.words.mid(from);
    return rest.isEmpty() || x.xdotoolExactly(onScreen(x, rest));
}

// The same run, then the storm at the idle window; what was seen before the storm goes to
// beforeTheStorm, and what the storm left, before the windows it opened are closed, to stormed.
Seen playAfterTheRun(const Storm& storm, const QString& folder, Seen* beforeTheStorm,
                     Seen* stormed) {
    XSession x;
    if (!launch(x, folder, storm.screen))
        return failed(x);
    if (!x.xdotoolExactly(
            onScreen(x, {"mousemove", at(startButton), "click", "1", "sleep", "0.3"})))
        return failed(x);
    *beforeTheStorm = settledState(x);
    if (!beforeTheStorm->error.isEmpty())
        return *beforeTheStorm;
    if (!playAtTheIdleWindow(x, storm))
        return failed(x);
    // As in the play during the run, where the program settles before the closing keys come.
    *stormed = settledState(x);
    if (!stormed->error.isEmpty())
        return *stormed;
    if (!x.xdotoolExactly(closing))
        return failed(x);
    return settledState(x);
}

// What differs between two settled states, in the state file and on the screen; screenshots of
// a difference are kept under name, unless name is empty.
QStringList differencesBetween(const Seen& one, const QString& oneName, const Seen& other,
                               const QString& otherName, const QString& name = {}) {
    QStringList differences;
    for (const QString& line : one.state)
        if (!other.state.contains(line) && !isWhereAWindowStands(line))
            differences << oneName + QStringLiteral(" only: ") + line;
    for (const QString& line : other.state)
        if (!one.state.contains(line) && !isWhereAWindowStands(line))
            differences << otherName + QStringLiteral(" only: ") + line;
    // A window may stand elsewhere in the two plays: where it stands in either is left out.
    const QList<QRect> others = one.otherWindows + other.otherWindows;
    const QImage oneShot = without(one.shot, others);
    const QImage otherShot = without(other.shot, others);
    if (oneShot != otherShot && name.isEmpty()) {
        differences << QStringLiteral("the screenshots differ");
    } else if (oneShot != otherShot) {
        QString file = name;
        file.replace(' ', '-');
        differences << QStringLiteral("the screenshots differ (kept as storm-%1-*.png)").arg(file);
        QDir(QStringLiteral(SCREENSHOT_DIR)).mkpath(QStringLiteral("."));
        oneShot.save(QStringLiteral(SCREENSHOT_DIR "/storm-%1-%2.png").arg(file, oneName));
        otherShot.save(QStringLiteral(SCREENSHOT_DIR "/storm-%1-%2.png").arg(file, otherName));
    }
    return differences;
}

QString script(const Storm& storm) {
    return QStringLiteral("%1; in client-area points (@x,y), after the slowdown's thumb is "
                          "dragged %2 px right and Start is clicked:\nxdotool %3")
        .arg(storm.name)
        .arg(thumbDrag)
        .arg(storm.steps.join(QStringLiteral(" \\\n  ")));
}

// Plays a storm during a run and after it, and compares.
void playAndCompare(const Storm& storm) {
    // Qt Test cuts a long failure message short: the storm is printed whole if the row fails.
    const struct ScriptOnFailure {
        const Storm& storm;
        ~ScriptOnFailure() {
            if (QTest::currentTestFailed())
                qInfo().noquote() << script(storm);
        }
    } scriptOnFailure{storm};
    rowDeadline.setRemainingTime(rowTimeoutMs);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Seen held = playDuringARun(storm, folder.path());
    QVERIFY2(held.error.isEmpty(), qPrintable(held.error));
    Seen beforeTheStorm;
    Seen stormed;
    const Seen idle = playAfterTheRun(storm, folder.path(), &beforeTheStorm, &stormed);
    QVERIFY2(idle.error.isEmpty(), qPrintable(idle.error));
    QStringList differences = differencesBetween(held, "during", idle, "after", storm.name);
    // Were the storm lost or ignored in both plays, they would agree: it must show, before the
    // windows it opened are closed (a storm behind the save dialog changes only the dialog).
    if (differencesBetween(beforeTheStorm, "run", stormed, "storm").isEmpty())
        differences << QStringLiteral("the storm changed nothing");
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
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
        playAndCompare(makeStorm(seed));
    }

    void fixedStormsEndAsAtTheIdleWindow_data() {
        QTest::addColumn<int>("index");
        const QList<Storm> storms = fixedStorms();
        QCOMPARE(storms.size(), fixedStormCount);
        for (int i = 0; i < storms.size(); ++i)
            QTest::newRow(qPrintable(storms[i].name)) << i;
    }

    void fixedStormsEndAsAtTheIdleWindow() {
        QFETCH(int, index);
        playAndCompare(fixedStorms().at(index));
    }
};

int main(int argc, char* argv[]) {
    // --seeds N, --first-seed S and --screen WxH are the storm's own; the rest goes to Qt Test.
    QStringList rest;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--screen") && i + 1 < argc) {
            const QStringList wh = QString::fromLocal8Bit(argv[++i]).split('x');
            if (wh.size() == 2)
                screenSize = QSize(wh[0].toInt(), wh[1].toInt());
            continue;
        }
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
    // Qt Test's watchdog ends a test function, all its rows, after 300 s unless told otherwise
    // (ctest tells it the suite's timeout): a long play by hand has as long as its rows may take.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(qint64(std::max(seedCount, fixedStormCount)) * rowTimeoutMs +
                                   startUpMarginMs));
    QCoreApplication app(argc, argv);
    StormEndToEnd test;
    return QTest::qExec(&test, int(args.size()), args.data());
}

#include "test_storm.moc"
