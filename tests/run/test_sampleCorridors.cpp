// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunHarness.h"
#include "drawnRun.h"
#include "numberText.h"

#include <QLocale>
#include <QTest>

namespace {

// A whole path's draws, in the order the sampling asks for them: the first kink's jitter, then
// for every kink the next kink's jitter and the kink's height (a reseed lies between the two).
std::vector<float> pathScript(const std::vector<float>& jitters,
                              const std::vector<float>& heights) {
    std::vector<float> script{jitters[0]};
    for (std::size_t k = 0; k < heights.size(); ++k) {
        script.push_back(jitters[k + 1]);
        script.push_back(heights[k]);
    }
    return script;
}

// The kink delay of the n-th path of a run, counted across corridors.
std::int64_t kinkDelayOfPath(int n) {
    static const std::int64_t schedule[] = {500000, 100000, 20000, 4000, 800, 160, 32, 6, 1};
    return n <= 9 ? schedule[n - 1] : 0;
}

} // namespace

class SampleCorridorsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void withoutKinksEveryPathIsTheStraightLine() {
        RunHarness run("0", "5", "1");
        run.random.setScript({0.9f, 0.1f, 0.5f});
        run.run();

        const auto paths = drawnPaths(run.canvas);
        QCOMPARE(paths.size(), std::size_t(400));
        for (const auto& path : paths) {
            QCOMPARE(path.size(), std::size_t(2));
            QCOMPARE(path.back(), (Point{400, sourceYf}));
        }
        // One draw a path whose jitter goes unused, no reseed, and no kink delay: the only
        // waits are the 80 corridor pauses.
        QCOMPARE(run.random.operations, QString(400, QLatin1Char('d')));
        QCOMPARE(run.waits.size(), std::size_t(80));
        for (const auto& wait : run.waits)
            QCOMPARE(wait.steps, std::int64_t(500));
        QCOMPARE(run.controls.texts[ctl::nHorizDelka], QStringLiteral("330"));
    }

    void drawsAndReseedsComeInTheirOrder_data() {
        QTest::addColumn<int>("kinks");
        for (int k = 0; k <= 8; ++k)
            QTest::addRow("%d kinks", k) << k;
    }
    void drawsAndReseedsComeInTheirOrder() {
        QFETCH(int, kinks);
        RunHarness run(wholeText(kinks), "1", "1");
        run.random.setScript({0.25f, 0.75f, 0.5f});
        run.run();

        const QString perPath = QStringLiteral("d") + QStringLiteral("drd").repeated(kinks);
        QCOMPARE(run.random.operations, perPath.repeated(80));
        for (const double value : run.random.reseedValues)
            QCOMPARE(value, 1.0);
    }

    // Every path gets the same script: jitters of 0 and 27 by turns and an unused last one of
    // 15, heights at the top and the bottom of the corridor by turns. So each kink lies at a
    // known extreme, and a draw taken out of turn moves a kink.
    void kinksLieWhereTheirDrawsPutThem() {
        const std::vector<float> jitters{0.05f, 0.95f, 0.05f, 0.95f, 0.05f,
                                         0.95f, 0.05f, 0.95f, 0.55f};
        const std::vector<float> heights{0.005f, 0.995f, 0.005f, 0.995f,
                                         0.005f, 0.995f, 0.005f, 0.995f};
        const double jitter[] = {0, 27, 0, 27, 0, 27, 0, 27};
        const double offset[] = {50, -49, 50, -49, 50, -49, 50, -49}; // 50 - m
        RunHarness run("8", "1", "1");
        run.random.setScript(pathScript(jitters, heights));
        run.run();

        const auto paths = drawnPaths(run.canvas);
        QCOMPARE(paths.size(), std::size_t(80));
        for (int corridor = 1; corridor <= 80; ++corridor) {
            const auto& path = paths[corridor - 1];
            QCOMPARE(path.size(), std::size_t(10));
            const double spread = 1 - corridor / 70.0;
            for (int j = 1; j <= 8; ++j) {
                const double x = 70 + j * 330.0 / 9 + jitter[j - 1];
                const double y = 581 / 2.9 + spread * offset[j - 1];
                QVERIFY2(std::abs(path[j].x - x) < 1e-3 && std::abs(path[j].y - y) < 1e-3,
                         qPrintable(QStringLiteral("corridor %1 kink %2 at (%3, %4)")
                                        .arg(corridor)
                                        .arg(j)
                                        .arg(path[j].x)
                                        .arg(path[j].y)));
            }
        }
        // The corridor's spread: almost +-50 px at first, none at corridor 70, and small and
        // mirrored (a low draw now lies above the line) at corridor 80.
        QCOMPARE(paths[0][1].y - sourceYf, 49.2857f);
        QCOMPARE(paths[0][2].y - sourceYf, -48.3f);
        for (const Point& p : paths[69])
            QCOMPARE(p.y, sourceYf);
        QCOMPARE(paths[79][1].y - sourceYf, -7.14286f);
        QCOMPARE(paths[79][2].y - sourceYf, 7.0f);
        // stepX is 36.67 px: with a jitter of 27 the last kink lies at 390.33, and a jitter of 0
        // after one of 27 leaves the shortest step, 9.67 px.
        QCOMPARE(paths[0][8].x, 390.333f);
        QCOMPARE(paths[0][3].x - paths[0][2].x, 9.66666f);

        // The horizontal length of a path that never turns back is the source-detector distance,
        // summed in double precision.
        QVERIFY(std::abs(textToNumber(run.controls.texts[ctl::nHorizDelka]) - 330) < 1e-9);
    }

    void kinkDelaysSlowTheFirstPathsAndPausesFollowTheSlowdown_data() {
        QTest::addColumn<int>("kinks");
        QTest::addColumn<int>("paths");
        QTest::addColumn<QString>("slowdown");
        QTest::addColumn<std::int64_t>("pause");
        // With one path a corridor the delay reaches into corridor 9; with more, only the
        // first nine paths of corridor 1 wait.
        QTest::newRow("1 path, 2 kinks") << 2 << 1 << "1" << std::int64_t(500);
        QTest::newRow("10 paths, 1 kink") << 1 << 10 << "4000" << std::int64_t(2000000);
        QTest::newRow("100 paths, 8 kinks") << 8 << 100 << "2000" << std::int64_t(1000000);
        QTest::newRow("no kinks") << 0 << 5 << "3999" << std::int64_t(1999500);
    }
    void kinkDelaysSlowTheFirstPathsAndPausesFollowTheSlowdown() {
        QFETCH(int, kinks);
        QFETCH(int, paths);
        QFETCH(QString, slowdown);
        QFETCH(std::int64_t, pause);
        RunHarness run(wholeText(kinks), wholeText(paths), "1", slowdown);
        run.random.setScript({0.3f, 0.6f, 0.9f, 0.1f});
        run.run();

        std::vector<std::int64_t> expected;
        int pathOfRun = 0;
        for (int corridor = 1; corridor <= 80; ++corridor) {
            for (int path = 1; path <= paths; ++path) {
                ++pathOfRun;
                expected.insert(expected.end(), kinks, kinkDelayOfPath(pathOfRun));
            }
            expected.push_back(pause);
        }
        std::vector<std::int64_t> steps;
        for (const auto& wait : run.waits)
            steps.push_back(wait.steps);
        QCOMPARE(steps, expected);

        // A kink delay waits with its kink segment drawn; a pause with its corridor's bar done.
        for (std::size_t i = 0; i < run.waits.size(); ++i) {
            const auto& before = run.canvas.calls[run.waits[i].callsBefore - 1];
            if (expected[i] == pause) {
                QVERIFY(isFootMarker(before));
            } else {
                QVERIFY(isBlackLine(before));
                QVERIFY(before.x2 < 391 && before.state.penWidth == 1);
            }
        }
    }
};

QTEST_APPLESS_MAIN(SampleCorridorsTest)
#include "test_sampleCorridors.moc"
