// SPDX-License-Identifier: GPL-3.0-or-later
// What a run tells its observer about each path agrees with what it drew, and watching a run
// changes nothing it draws.
#include "RunHarness.h"
#include "RunObserver.h"
#include "drawnRun.h"
#include "numberText.h"

#include <QLocale>
#include <QTest>

namespace {

// Keeps every record, and how many canvas calls and delays the run had made when each came.
struct KeepingObserver final : RunObserver {
    // Only a reference is kept, so the harness has to outlive the observer.
    explicit KeepingObserver(RunHarness& harness) : harness(harness) {}
    void pathsBegin() override { callsAtBegin = harness.canvas.calls.size(); }
    // The three vectors grow together, so index i means the same path in each. The stored values
    // are counts: the last canvas call made before path i was told is calls[callsAt[i] - 1].
    void pathDrawn(const DrawnPath& path) override {
        paths.push_back(path);
        callsAt.push_back(harness.canvas.calls.size());
        waitsAt.push_back(harness.waits.size());
    }
    RunHarness& harness;
    // Stays SIZE_MAX when pathsBegin() was never called, which tells a missed start from one that
    // came before any canvas call.
    std::size_t callsAtBegin = SIZE_MAX;
    // Copies, so that the records can still be examined after the run is over.
    std::vector<DrawnPath> paths;
    std::vector<std::size_t> callsAt;
    std::vector<std::size_t> waitsAt;
};

// Narrows to the canvas's float coordinates, so that a told point can be compared with a drawn one
// exactly, without a tolerance.
Point asDrawn(RunPoint p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

std::vector<Point> asDrawn(const std::vector<RunPoint>& points) {
    std::vector<Point> drawn;
    for (const RunPoint& p : points)
        drawn.push_back(asDrawn(p));
    return drawn;
}

// Two runs match when their calls agree one for one, in order, in operation, end points, colour
// and pen width. Coordinates are compared exactly, since equal draws have to give equal floats.
bool sameCalls(const RecordingCanvas& a, const RecordingCanvas& b) {
    if (a.calls.size() != b.calls.size())
        return false;
    for (std::size_t i = 0; i < a.calls.size(); ++i) {
        const auto& x = a.calls[i];
        const auto& y = b.calls[i];
        if (x.op != y.op || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 ||
            x.colour != y.colour || x.state.penWidth != y.state.penWidth)
            return false;
    }
    return true;
}

} // namespace

class RunObserverTest : public QObject {
    Q_OBJECT

  private slots:
    // The frequencies "0.5" and "1.7" are written with a decimal point, so the locale must be one
    // that reads it.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void everyPathIsToldAsItWasDrawn_data() {
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("paths");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("globalChain");
        QTest::newRow("2 kinks, 5 paths, blue") << "2"
                                                << "5"
                                                << "1" << true;
        QTest::newRow("8 kinks, 1 path, red") << "8"
                                              << "1"
                                              << "0.5" << true;
        // 1.7 is neither the blue nor the red frequency, and such a run has no global chain.
        QTest::newRow("0 kinks, 3 paths, typed frequency") << "0"
                                                           << "3"
                                                           << "1.7" << false;
    }

    void everyPathIsToldAsItWasDrawn() {
        QFETCH(QString, kinks);
        QFETCH(QString, paths);
        QFETCH(QString, frequency);
        QFETCH(bool, globalChain);
        // The two harnesses start from the same random sequence, so any difference between their
        // drawings comes from the observer.
        RunHarness unwatched(kinks, paths, frequency);
        unwatched.run();
        RunHarness run(kinks, paths, frequency);
        KeepingObserver observer(run);
        run.ctx.observer = &observer;
        run.run();

        QVERIFY(sameCalls(run.canvas, unwatched.canvas));
        const int perCorridor = paths.toInt();
        QCOMPARE(observer.paths.size(), std::size_t(80 * perCorridor));
        const auto drawn = drawnPaths(run.canvas);
        QCOMPARE(drawn.size(), observer.paths.size());
        // Told after the scene and before the first path's first segment.
        QVERIFY(observer.callsAtBegin < observer.callsAt.front());
        QVERIFY(
            std::none_of(run.canvas.calls.begin(),
                         run.canvas.calls.begin() + std::ptrdiff_t(observer.callsAtBegin),
                         [](const auto& c) { return isBlackLine(c) && c.state.penWidth == 2; }));

        const Point globalStart = asDrawn(observer.paths.front().globalChainStart);
        const auto global = followChain(run.canvas, globalStart, 1);
        // Without a global chain nothing may be found from the told start; with one, there is an
        // arrow for each path.
        QCOMPARE(global.size(), globalChain ? observer.paths.size() : std::size_t(0));
        for (std::size_t i = 0; i < observer.paths.size(); ++i) {
            const DrawnPath& p = observer.paths[i];
            const QByteArray where =
                QByteArray::number(p.corridor) + '/' + QByteArray::number(p.path);
            // Records come corridor by corridor: with 5 paths a corridor, record 7 is corridor 2,
            // path 3.
            QCOMPARE(p.corridor, int(i) / perCorridor + 1);
            QCOMPARE(p.path, int(i) % perCorridor + 1);
            QCOMPARE(p.pathsPerCorridor, double(perCorridor));
            QVERIFY2(asDrawn(p.points) == drawn[i], where);
            // The two ends of the path count as points too, so a path without kinks has 2 and one
            // with 8 kinks has 10.
            QCOMPARE(p.points.size(), std::size_t(kinks.toInt() + 2));
            // The drawn length is worked out from float coordinates, so it can only agree within a
            // tolerance.
            QVERIFY2(std::abs(p.length - polylineLength(drawn[i])) < 1e-3, where);

            // Each corridor has a chain of its own, with one arrow a path; at() throws if the
            // chain is shorter than the path number needs.
            const auto chain = corridorChain(run.canvas, p.corridor);
            const auto& arrow = chain.at(std::size_t(p.path - 1));
            QVERIFY2(asDrawn(p.corridorArrow.tail) == startOf(arrow), where);
            QVERIFY2(asDrawn(p.corridorArrow.head) == endOf(arrow), where);
            QVERIFY2(asDrawn(p.corridorChainStart) == startOf(chain.front()), where);
            QVERIFY2(angleApart(p.phase, angleOf(arrow)) < 1e-3, where);
            // The global arrow is there exactly when the frequency is that of blue or red light.
            QCOMPARE(p.globalArrow.has_value(), globalChain);
            if (globalChain) {
                QVERIFY2(asDrawn(p.globalArrow->tail) == startOf(global[i]), where);
                QVERIFY2(asDrawn(p.globalArrow->head) == endOf(global[i]), where);
            }
            // The bar, and the corridor's pause, come with the corridor's last path only.
            const bool last = p.path == perCorridor;
            QCOMPARE(p.bar.has_value(), last);
            if (last) {
                // The foot marker is the last call before the corridor's last path is told, and
                // the bar's line is the one before it. That line runs from foot to top, so its
                // start is compared with the foot.
                const auto& foot = run.canvas.calls.at(observer.callsAt[i] - 1);
                QVERIFY2(isFootMarker(foot), where);
                QCOMPARE(float(p.bar->foot.x), foot.x1);
                const auto& barLine = run.canvas.calls.at(observer.callsAt[i] - 2);
                QCOMPARE(asDrawn(p.bar->top), endOf(barLine));
                QCOMPARE(asDrawn(p.bar->foot), startOf(barLine));
                // Told after the corridor's pause: the last wait came after the bar.
                QCOMPARE(run.waits.at(observer.waitsAt[i] - 1).callsBefore, observer.callsAt[i]);
            }
        }
        // The last path's ratio so far is the run's.
        QCOMPARE(observer.paths.back().ratioSoFar.has_value(), globalChain);
        // Without a global chain the ratio is empty and must not be dereferenced.
        if (globalChain)
            QCOMPARE(realText(*observer.paths.back().ratioSoFar), run.controls.texts[ctl::nPomer]);
    }

    void anObserverComingInTheMiddleOfAPathHearsItWhole() {
        RunHarness run("3", "2", "1");
        KeepingObserver observer(run);
        // The first delay is the first path's first kink delay.
        run.ctx.busyWait = [&](std::int64_t) {
            // Replacing busyWait also replaces the harness's own record of waits, so one is added
            // by hand for the observer to count. The steps are not looked at here, hence the 0.
            run.waits.push_back({0, run.canvas.calls.size()});
            // Later delays set the same pointer again, which changes nothing.
            run.ctx.observer = &observer;
        };
        run.run();
        // The observer was set only after the start of the paths had been announced.
        QCOMPARE(observer.callsAtBegin, SIZE_MAX);
        QCOMPARE(observer.paths.size(), std::size_t(160));
        // The first path's start and first kink were already drawn when the observer came, so the
        // run has to gather a path's points whether or not anyone is watching.
        QCOMPARE(asDrawn(observer.paths.front().points), drawnPaths(run.canvas).front());
    }

    void theOutcomeIsTheGreenResultant() {
        RunHarness run("8", "5", "1");
        const RunOutcome outcome = run.run();
        const auto resultant = linesOf(run.canvas, green);
        // Exactly one green line, which also makes front() valid below.
        QCOMPARE(resultant.size(), std::size_t(1));
        QVERIFY(std::abs(outcome.resultantLength - lengthOf(resultant.front())) < 1e-3);
        // The frequency "1" means blue light, so the outcome holds a ratio, and the box shows that
        // same number as text.
        QCOMPARE(realText(*outcome.ratio), run.controls.texts[ctl::nPomer]);
    }
};

QTEST_GUILESS_MAIN(RunObserverTest)
#include "test_runObserver.moc"
