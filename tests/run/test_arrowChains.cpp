// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunHarness.h"
#include "drawnRun.h"
#include "numberText.h"

#include <QLocale>
#include <QTest>
#include <set>

namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double blueWaveNumber = 0.0628164;
constexpr double redWaveNumber = 0.0314082;

// What is wrong with a chain that should have the given number of arrows, each of the given
// length and direction, and reach the given distance from its start; empty when nothing is.
QString chainFault(const std::vector<RecordingCanvas::Call>& chain, std::size_t arrows,
                   double arrowLength, double angle, double reach) {
    if (chain.size() != arrows)
        return QStringLiteral("%1 arrows, not %2").arg(chain.size()).arg(arrows);
    for (const auto& arrow : chain) {
        if (std::abs(lengthOf(arrow) - arrowLength) >= 1e-3)
            return QStringLiteral("an arrow %1 px long").arg(lengthOf(arrow));
        if (angleApart(angleOf(arrow), angle) >= 1e-2)
            return QStringLiteral("an arrow at %1 degrees").arg(angleOf(arrow) / degree);
    }
    const double reached = chain.empty() ? 0
                                         : std::hypot(double(chain.back().x2) - chain.front().x1,
                                                      double(chain.back().y2) - chain.front().y1);
    if (std::abs(reached - reach) >= 1e-3)
        return QStringLiteral("reaches %1 px").arg(reached);
    return {};
}

} // namespace

class ArrowChainsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Without kinks every path is 330 long, so all arrows of a run share one direction: the
    // chains are straight, 20 px for a corridor and 330.4 px for the run, whatever the number
    // of paths shares them out.
    void chainsKeepTheirLengthForEveryPathCount_data() {
        QTest::addColumn<int>("paths");
        for (const int n : {1, 5, 10, 20, 50, 100})
            QTest::addRow("%d paths", n) << n;
    }
    void chainsKeepTheirLengthForEveryPathCount() {
        QFETCH(int, paths);
        RunHarness run("0", wholeText(paths), "1");
        run.run();

        const double blue = 143.70 * degree; // left and down on the screen
        for (int corridor = 1; corridor <= 80; ++corridor) {
            const QString fault = chainFault(corridorChain(run.canvas, corridor),
                                             std::size_t(paths), 20.0 / paths, blue, 20);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("corridor %1: ").arg(corridor) + fault));
        }
        const auto global = followChain(run.canvas, {450, 245}, 1);
        const QString fault =
            chainFault(global, std::size_t(80 * paths), 4.13 / paths, blue, 330.4);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // The green resultant covers the global chain from its start to its head.
        const auto resultant = linesOf(run.canvas, green);
        QCOMPARE(resultant.size(), std::size_t(1));
        QCOMPARE(startOf(resultant[0]), (Point{450, 245}));
        QCOMPARE(endOf(resultant[0]), endOf(global.back()));
        QCOMPARE(resultant[0].state.penWidth, 3);
    }

    // Red light turns the global arrows by 4.5 radians and leaves the corridor arrows alone.
    void redTurnsOnlyTheGlobalArrows() {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        RunHarness run("0", "5", halfText());
        run.run();

        for (int corridor = 1; corridor <= 80; ++corridor) {
            // Up and slightly left.
            const QString fault =
                chainFault(corridorChain(run.canvas, corridor), 5, 4, 251.85 * degree, 20);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("corridor %1: ").arg(corridor) + fault));
        }
        // Left and down.
        const QString fault =
            chainFault(followChain(run.canvas, {450, 250}, 1), 400, 0.826, 149.68 * degree, 330.4);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // An arrow turns with the length of its own path, lengthened by 10 px.
    void arrowsTurnWithTheirPathsLength_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<double>("globalTurn");
        QTest::addColumn<float>("originX");
        QTest::addColumn<float>("originY");
        QTest::newRow("blue") << "1" << blueWaveNumber << 0.0 << 470.0f << 350.0f;
        QTest::newRow("red") << "0.5" << redWaveNumber << 4.5 << 460.0f << 300.0f;
    }
    void arrowsTurnWithTheirPathsLength() {
        QFETCH(QString, frequency);
        QFETCH(double, waveNumber);
        QFETCH(double, globalTurn);
        QFETCH(float, originX);
        QFETCH(float, originY);
        RunHarness run("3", "1", frequency);
        run.random.setScript(
            {0.13f, 0.71f, 0.42f, 0.88f, 0.05f, 0.57f, 0.36f, 0.94f, 0.21f, 0.66f, 0.49f});
        run.run();

        const auto paths = drawnPaths(run.canvas);
        QCOMPARE(paths.size(), std::size_t(80));
        const auto global = followChain(run.canvas, {originX, originY}, 1);
        QCOMPARE(global.size(), std::size_t(80));
        std::set<double> lengths;
        for (int corridor = 1; corridor <= 80; ++corridor) {
            const double length = polylineLength(paths[corridor - 1]);
            lengths.insert(std::round(length));
            const double phase = (length + 10) * waveNumber;
            const auto chain = corridorChain(run.canvas, corridor);
            QCOMPARE(chain.size(), std::size_t(1));
            QVERIFY2(angleApart(angleOf(chain[0]), phase) < 1e-4,
                     qPrintable(QStringLiteral("corridor %1").arg(corridor)));
            QVERIFY(angleApart(angleOf(global[corridor - 1]), phase + globalTurn) < 1e-3);
        }
        QVERIFY(lengths.size() > 10); // the paths really differ
    }
};

QTEST_APPLESS_MAIN(ArrowChainsTest)
#include "test_arrowChains.moc"
