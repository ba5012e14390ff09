// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping a run path by path: the keys, the highlight and readout over the drawing, and a
// stepped run ending exactly as the same run unstepped. Keys go through the window system, as
// real input comes.
#include "ForwardingCanvas.h"
#include "RecordingCanvas.h"
#include "chainOrigin.h"
#include "controlNames.h"
#include "drawnRun.h"
#include "frequency.h"
#include "records/finishedRuns.h"
#include "records/markerRecords.h"
#include "records/ratioReading.h"
#include "view/stepOverlay.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <numbers>

namespace {

const QColor highlight(255, 0, 255);

void key(Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Calls atPause once at every pause of a run, with the pause's number from 0. The timer is served
// by the run's own service of the event loop, paused or not.
class AtEveryPause {
  public:
    AtEveryPause(Window& window, std::function<void(int)> atPause) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [&window, atPause, this] {
            if (!window.runPaused() || acting_)
                return;
            acting_ = true;
            atPause(pauses_++);
            acting_ = false;
        });
        timer_.start();
    }
    int pauses() const { return pauses_; }

  private:
    QTimer timer_;
    int pauses_ = 0;
    bool acting_ = false;
};

bool holdsColour(const QImage& image, const QColor& colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] == colour.rgb())
                return true;
    }
    return false;
}

// The numbers of a readout line, read in the locale's way.
QList<double> numbersIn(const QString& line) {
    QList<double> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    for (const auto& match : number.globalMatch(line)) {
        bool ok = false;
        numbers << QLocale().toDouble(match.captured(), &ok);
        if (!ok)
            numbers << qQNaN();
    }
    return numbers;
}

double distance(Point a, Point b) {
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

// The delays of a run in a test: no waiting, only the run's service of the window.
const Window::DelayWork serveOnly = [](std::int64_t, const BetweenSlices& serve) { serve(); };

} // namespace

class StepModeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The same run (same seed) stepped through some paths, then continued, and not stepped.
    void aSteppedRunEndsAsTheSameRunUnstepped_data() {
        QTest::addColumn<QString>("kinkOption");
        QTest::addColumn<QString>("pathsOption");
        QTest::addColumn<int>("steps"); // then P; -1: stepped to the end
        QTest::newRow("2 kinks, 5 paths, stepped to the end") << ctl::op2z << ctl::op5 << -1;
        QTest::newRow("default run, 50 steps then continued") << ctl::op8z << ctl::op100 << 50;
    }

    void aSteppedRunEndsAsTheSameRunUnstepped() {
        QFETCH(QString, kinkOption);
        QFETCH(QString, pathsOption);
        QFETCH(int, steps);
        Window plain;
        QVERIFY(showAndWait(plain));
        plain.controls().select(kinkOption);
        plain.controls().select(pathsOption);
        plain.startRun();

        Window stepped;
        QVERIFY(showActiveAndWait(stepped));
        stepped.controls().select(kinkOption);
        stepped.controls().select(pathsOption);
        QStringList lastReadout;
        int highlighted = 0;
        AtEveryPause stepper(stepped, [&](int pause) {
            lastReadout = stepReadout(stepped.stepOverlay());
            highlighted += stepped.stepOverlay().path.has_value();
            key(stepped, steps < 0 || pause < steps ? Qt::Key_PageDown : Qt::Key_P);
        });
        stepped.startSteppedRun();
        const int paths = 80 * plain.controls().getText(ctl::nTrajektorie).toInt();
        // Before the first path, and after every path stepped.
        QCOMPARE(stepper.pauses(), steps < 0 ? paths + 1 : steps + 1);
        QCOMPARE(highlighted, stepper.pauses() - 1);
        QVERIFY(!stepped.stepOverlay().shown);

        QVERIFY(stepped.canvas().image() == plain.canvas().image());
        QCOMPARE(stepped.controls().getText(ctl::nPomer), plain.controls().getText(ctl::nPomer));
        QCOMPARE(stepped.lesson().markers.size(), std::size_t(1));
        QCOMPARE(stepped.lesson().markers[0].marker.y, plain.lesson().markers[0].marker.y);

        // The ratio reads the same in the tooltip, the table and, after the last path, the
        // readout.
        const QString ratio = ratioForReading(plain.lesson().runs.at(0).ratio);
        QVERIFY(describeRun(stepped.lesson().markers[0])
                    .contains(QStringLiteral("poměr ") + ratio + u','));
        QCOMPARE(runCells(stepped.lesson().runs.at(0)).at(RatioColumn), ratio);
        if (steps < 0)
            QVERIFY2(lastReadout.contains(QStringLiteral("Poměr zatím: ") + ratio),
                     qPrintable(lastReadout.join(u'|')));
    }

    // Checked against what the run drew, under a locale with a decimal comma.
    void theReadoutTellsThePathsNumbers() {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op2z);
        window.controls().select(ctl::op5);
        RecordingCanvas recording;
        ForwardingCanvas canvas{&window.canvas(), &recording};
        std::vector<QStringList> readouts;
        std::vector<DrawnPath> told;
        AtEveryPause stepper(window, [&](int pause) {
            readouts.push_back(stepReadout(window.stepOverlay()));
            if (window.stepOverlay().path)
                told.push_back(*window.stepOverlay().path);
            key(window, pause < 7 ? Qt::Key_PageDown : Qt::Key_P);
        });
        window.runOn(canvas, serveOnly, Window::RunStart::Stepped);
        QCOMPARE(readouts.size(), std::size_t(8));
        QVERIFY(readouts[0].join(u' ').contains(QStringLiteral("PgDown")));

        const auto paths = drawnPaths(recording);
        const auto origin = chooseChainOrigin(QStringLiteral("2"), Light::Blue);
        const Point globalStart{float(origin->x), float(origin->y)};
        const auto global = followChain(recording, globalStart, 1);
        for (std::size_t k = 1; k < readouts.size(); ++k) {
            const QStringList& lines = readouts[k];
            const QByteArray shown = lines.join(u'|').toUtf8();
            const int corridor = int(k - 1) / 5 + 1;
            const int path = int(k - 1) % 5 + 1;
            QCOMPARE(lines.at(0),
                     QStringLiteral("Koridor %1, trasa %2 z 5").arg(corridor).arg(path));
            QVERIFY2(lines.at(1).contains(u','), shown);

            // The length drawn, and the length the arrow is turned by: 10 px more.
            const double length = polylineLength(paths.at(k - 1));
            const QList<double> lengths = numbersIn(lines.at(1));
            QVERIFY2(std::abs(lengths.at(0) - length) <= 0.051, shown);
            QVERIFY2(std::abs(lengths.at(2) - (length + 10)) <= 0.051, shown);
            // In the run's own wavelength (100.03 px for blue light); a decimal number takes
            // "vlnové délky" and "otáčky".
            const QList<double> phase = numbersIn(lines.at(2));
            const double wavelength = 2 * std::numbers::pi / waveNumber(1);
            QVERIFY2(std::abs(phase.at(1) - (length + 10) / wavelength) <= 0.00051, shown);
            QVERIFY2(lines.at(2).contains(QStringLiteral(" vlnové délky")), shown);
            QVERIFY2(lines.at(2).contains(QStringLiteral(" otáčky")), shown);
            const double turns = phase.at(2);

            // The direction as a protractor reads the arrow drawn on the screen (y downwards):
            // counter-clockwise from the direction source to detector (to the right).
            const auto chain = corridorChain(recording, corridor);
            const auto& arrow = chain.at(std::size_t(path - 1));
            const double shownDegrees = numbersIn(lines.at(3)).at(0);
            QVERIFY2(angleApart(-shownDegrees * std::numbers::pi / 180, angleOf(arrow)) < 0.002,
                     shown);
            // A pupil's check: the turns times 360, reduced to a turn, are the direction.
            const double fromTurns = std::fmod(std::fmod(turns * 360, 360) + 360, 360);
            QVERIFY2(angleApart(fromTurns * std::numbers::pi / 180,
                                shownDegrees * std::numbers::pi / 180) <
                         0.5 * std::numbers::pi / 180,
                     shown);
            const double corridorResultant = distance({70.0f + 8 * corridor, 481}, endOf(arrow));
            QVERIFY2(std::abs(numbersIn(lines.at(4)).at(0) - corridorResultant) <= 0.0051, shown);
            const double globalResultant = distance(globalStart, endOf(global.at(k - 1)));
            QVERIFY2(std::abs(numbersIn(lines.at(5)).at(0) - globalResultant) <= 0.0051, shown);

            // The ratio were the run to end here: the path's horizontal length over the
            // resultant.
            double horizontal = 0;
            const auto& points = paths.at(k - 1);
            for (std::size_t i = 1; i < points.size(); ++i)
                horizontal += std::abs(double(points[i].x) - points[i - 1].x);
            QCOMPARE(lines.at(6), QStringLiteral("Poměr zatím: ") +
                                      ratioForReading(std::max(1.0, horizontal / globalResultant)));
            // The bar comes with the corridor's last path.
            QCOMPARE(told.at(k - 1).bar.has_value(), path == 5);
        }
    }

    // A frequency text the run cannot turn an arrow with is told in words, never as "inf" or a
    // number of turns; the arrow points along the source-to-detector direction.
    void theReadoutSaysWhatTheRunDidWithAnOddFrequency_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("told");
        QTest::newRow("1e308") << QStringLiteral("1e308") << QStringLiteral("nekonečno");
        QTest::newRow("0") << QStringLiteral("0")
                           << QStringLiteral("kmitočet 0 nemá vlnovou délku");
        QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("„abc“ není číslo");
    }

    void theReadoutSaysWhatTheRunDidWithAnOddFrequency() {
        QFETCH(QString, frequency);
        QFETCH(QString, told);
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        window.controls().setText(ctl::nKmitocet, frequency);
        QStringList readout;
        AtEveryPause stepper(window, [&](int pause) {
            if (pause == 1)
                readout = stepReadout(window.stepOverlay());
            key(window, pause < 1 ? Qt::Key_PageDown : Qt::Key_P);
        });
        window.runOn(window.canvas(), serveOnly, Window::RunStart::Stepped);
        const QString shown = readout.join(u'|');
        QVERIFY2(readout.at(2).contains(told), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("inf")) && !shown.contains(QStringLiteral("nan")) &&
                     !shown.contains(QStringLiteral("otáčky")),
                 qPrintable(shown));
        QCOMPARE(readout.at(3).section(u' ', 0, 2), QStringLiteral("Směr šipky: 0,0°"));
    }

    // Each step key steps a paused run; from a pause in the middle of a path the first step
    // finishes that path. The highlight is over the drawing, never in it, and goes when the run
    // continues.
    void theStepKeysStepAPausedRun_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("PageDown") << QStringLiteral("PageDown");
        QTest::newRow("Right arrow") << QStringLiteral("Right");
        QTest::newRow("Shift+PageDown") << QStringLiteral("Shift+PageDown");
        QTest::newRow("the menu's entry") << QStringLiteral("menu");
    }

    void theStepKeysStepAPausedRun() {
        QFETCH(QString, how);
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op2z);
        window.controls().select(ctl::op5);
        const auto step = [&] {
            if (how == QLatin1String("PageDown"))
                key(window, Qt::Key_PageDown);
            else if (how == QLatin1String("Right"))
                key(window, Qt::Key_Right);
            else if (how == QLatin1String("Shift+PageDown"))
                key(window, Qt::Key_PageDown, Qt::ShiftModifier);
            else
                window.findChild<QMenu*>(QStringLiteral("lessonMenu"))
                    ->findChild<QAction*>(QStringLiteral("nextPath"))
                    ->trigger();
        };
        std::vector<std::pair<int, int>> shown; // corridor, path
        bool onScreenOnly = true;
        bool steppingWhilePaused = false;
        bool shownAtPlainPause = true;
        int delays = 0;
        AtEveryPause stepper(window, [&](int pause) {
            if (pause == 0) { // the P below: not stepped yet, nothing shown
                shownAtPlainPause = window.stepOverlay().shown || window.runStepping();
                step();
                return;
            }
            const auto& p = window.stepOverlay().path;
            shown.emplace_back(p ? p->corridor : 0, p ? p->path : 0);
            steppingWhilePaused = window.runStepping();
            if (pause == 1) {
                onScreenOnly = holdsColour(window.canvasView().grab().toImage(), highlight) &&
                               !holdsColour(window.canvas().image(), highlight);
            }
            if (pause < 3)
                step();
            else
                key(window, Qt::Key_P); // continues normally: no pause after this
        });
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 1)
                key(window, Qt::Key_P); // in the first kink delay of the first path
            serve();
        });
        QCOMPARE(stepper.pauses(), 4);
        QCOMPARE(shown, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));
        QVERIFY(!shownAtPlainPause);
        QVERIFY(steppingWhilePaused);
        QVERIFY(onScreenOnly);
        QVERIFY(!window.stepOverlay().shown);
        QVERIFY(!holdsColour(window.canvasView().grab().toImage(), highlight));
        QCOMPARE(window.lesson().runs.size(), std::size_t(1));
        // The step keys were not held for the controls: the kink option is as it was.
        QCOMPARE(window.controls().getText(ctl::nPocet), QStringLiteral("2"));
    }

    void escAtAStepStopsTheRun() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        const QString ratioBefore = window.controls().getText(ctl::nPomer);
        AtEveryPause stepper(
            window, [&](int pause) { key(window, pause < 2 ? Qt::Key_PageDown : Qt::Key_Escape); });
        window.runOn(window.canvas(), serveOnly, Window::RunStart::Stepped);
        QCOMPARE(stepper.pauses(), 3);
        QVERIFY(!window.runInProgress());
        QVERIFY(!window.stepOverlay().shown);
        QVERIFY(!holdsColour(window.canvasView().grab().toImage(), highlight));
        QCOMPARE(window.controls().getText(ctl::nPomer), ratioBefore);
        QVERIFY(window.lesson().runs.empty());
    }

    // Shift+PageDown at the idle window starts a run that waits before its first path; P lets it
    // run to its end.
    void shiftPageDownStartsASteppedRun() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        bool waitedBeforeAnyPath = false;
        AtEveryPause stepper(window, [&](int) {
            waitedBeforeAnyPath = window.stepOverlay().shown && !window.stepOverlay().path;
            key(window, Qt::Key_P);
        });
        key(window, Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(stepper.pauses(), 1);
        QVERIFY(waitedBeforeAnyPath);
        QCOMPARE(window.lesson().runs.size(), std::size_t(1));
    }
};

QTEST_MAIN(StepModeTest)
#include "test_stepMode.moc"
