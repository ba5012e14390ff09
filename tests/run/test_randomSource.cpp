// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"
#include "RunHarness.h"
#include "drawnRun.h"

#include <QTest>
#include <array>
#include <set>

namespace {

// The paths of the next run with 8 kinks and a path a corridor; the harness draws from the
// program's own random source, which lives as long as the harness.
std::vector<std::vector<Point>> pathsOfNextRun(RunHarness& harness) {
    harness.canvas.clear();
    harness.run();
    return drawnPaths(harness.canvas);
}

// A kink's height as the sampling draws it: jitter draw, reseed with 1, height draw.
int nextKinkHeight(RandomSource& random) {
    random.next();
    random.reseed(1);
    return static_cast<int>(std::floor(100 * static_cast<double>(random.next())));
}

} // namespace

class RandomSourceTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsAreUniformBelowOne() {
        SeededRandom random;
        std::array<int, 10> tenths{};
        const int count = 100000;
        for (int i = 0; i < count; ++i) {
            const float r = random.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            ++tenths[static_cast<std::size_t>(10 * r)];
        }
        for (const int n : tenths)
            QVERIFY2(n > count / 10 * 0.95 && n < count / 10 * 1.05,
                     qPrintable(QString::number(n)));
    }

    void reseedingWithOneNeverRestartsTheSequence() {
        SeededRandom random;
        std::array<int, 100> heights{};
        int repeats = 0;
        int last = -1;
        const int kinks = 10000;
        for (int i = 0; i < kinks; ++i) {
            const int m = nextKinkHeight(random);
            ++heights[static_cast<std::size_t>(m)];
            repeats += m == last;
            last = m;
        }
        // Every height turns up about equally often, and one kink's height says nothing of the
        // next one's.
        for (const int n : heights)
            QVERIFY2(n > kinks / 100 / 2 && n < kinks / 100 * 2, qPrintable(QString::number(n)));
        QVERIFY(repeats < kinks / 100 * 2);
    }

    void reseedFoldsItsValueIntoTheState() {
        SeededRandom random;
        random.next();
        SeededRandom reseededWithOne = random;
        SeededRandom reseededWithTwo = random;
        SeededRandom untouched = random;
        reseededWithOne.reseed(1);
        reseededWithTwo.reseed(2);
        const float one = reseededWithOne.next();
        QVERIFY(one != reseededWithTwo.next());
        QVERIFY(one != untouched.next());
        // A reseed leads somewhere new from every state, not back to one fixed state.
        random.next();
        random.reseed(1);
        QVERIFY(random.next() != one);
    }

    void theFirstRunAfterStartUpRepeatsAndTheNextDiffers() {
        RunHarness atStartUp("8", "1", "1");
        RunHarness atAnotherStartUp("8", "1", "1");
        const auto first = pathsOfNextRun(atStartUp);
        QCOMPARE(pathsOfNextRun(atAnotherStartUp), first);
        const auto second = pathsOfNextRun(atStartUp);
        QCOMPARE(second.size(), first.size());
        QVERIFY(second != first);

        // Within a run the kinks of a path take many heights.
        std::set<float> heights;
        for (const Point& kink : first[0])
            heights.insert(kink.y);
        QVERIFY(heights.size() >= 6);
    }
};

QTEST_APPLESS_MAIN(RandomSourceTest)
#include "test_randomSource.moc"
