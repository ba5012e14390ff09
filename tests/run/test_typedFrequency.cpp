// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunHarness.h"
#include "run/dispersion.h"
#include "run/runPathSum.h"
#include "surface/colours.h"
#include "surface/numberText.h"

#include <QLocale>
#include <QTest>

// The frequency box can be typed into. A text other than "1" and the text of 0.5 is neither
// blue nor red: the corridor arrows turn by the number it reads as, no global arrow is drawn,
// so the resultant has no length and the ratio is undefined; the rest of the run goes on.
class TypedFrequencyTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void runCompletesWithoutGlobalChainOrMarker_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<double>("arrowAngle"); // of every corridor arrow; negative: not checked
        QTest::addColumn<float>("originX");
        QTest::addColumn<float>("originY");
        const QLocale c = QLocale::c();
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const double twoFold = std::fmod(340 * 2 * 0.0628164, 2 * std::numbers::pi);
        const double blue = 143.70 * std::numbers::pi / 180;
        // With 0 to 3 kinks the chain has no origin and stays at the corner of the canvas.
        QTest::newRow("2, no kinks") << c << "0"
                                     << "2" << twoFold << 0.0f << 0.0f;
        QTest::newRow("2, 8 kinks") << c << "8"
                                    << "2" << -1.0 << 450.0f << 380.0f;
        QTest::newRow("1.0 reads as blue's factor") << c << "0"
                                                    << "1.0" << blue << 0.0f << 0.0f;
        QTest::newRow("abc") << c << "0"
                             << "abc" << 0.0 << 0.0f << 0.0f;
        QTest::newRow("empty") << c << "3"
                               << "" << -1.0 << 0.0f << 0.0f;
        QTest::newRow("point in Czech") << cs << "0"
                                        << "0.5" << 0.0 << 0.0f << 0.0f;
        // The phase would overflow; it is drawn like a text that is no number.
        QTest::newRow("1e308") << c << "0"
                               << "1e308" << 0.0 << 0.0f << 0.0f;
        QTest::newRow("-1e308, 6 kinks") << c << "6"
                                         << "-1e308" << -1.0 << 400.0f << 380.0f;
    }
    void runCompletesWithoutGlobalChainOrMarker() {
        QFETCH(QLocale, locale);
        QFETCH(QString, kinks);
        QFETCH(QString, frequency);
        QFETCH(double, arrowAngle);
        QFETCH(float, originX);
        QFETCH(float, originY);
        QLocale::setDefault(locale);
        RunHarness run(kinks, "5", frequency);
        run.random.setScript({0.13f, 0.71f, 0.42f, 0.88f, 0.05f, 0.57f, 0.36f});
        runPathSum(run.ctx);

        // Nothing the canvas or a control is given is infinite or NaN.
        QVERIFY(allFinite(run.canvas));
        for (const QPointF& at : std::as_const(run.controls.positions))
            QVERIFY(std::isfinite(at.x()) && std::isfinite(at.y()));
        const QStringList ratioTexts{"0", "0", undefinedRatioText()};
        QCOMPARE(run.controls.textHistory[ctl::nPomer], ratioTexts);

        // Corridor arrows as usual, turned by the typed factor.
        for (int corridor = 1; corridor <= 80; ++corridor) {
            const auto chain = corridorChain(run.canvas, corridor);
            QCOMPARE(chain.size(), std::size_t(5));
            if (arrowAngle >= 0)
                for (const auto& arrow : chain)
                    QVERIFY2(angleApart(angleOf(arrow), arrowAngle) < 1e-3,
                             qPrintable(QString::number(angleOf(arrow))));
        }
        // No global arrow, so the resultant is a point at the chain's origin.
        QVERIFY(followChain(run.canvas, {originX, originY}, 1).empty());
        std::vector<RecordingCanvas::Call> green;
        for (const auto& c : run.canvas.lines())
            if (c.colour == Canvas::rgb(0, 255, 0))
                green.push_back(c);
        QCOMPARE(green.size(), std::size_t(1));
        QCOMPARE(startOf(green[0]), (Point{originX, originY}));
        QCOMPARE(endOf(green[0]), (Point{originX, originY}));

        // The chart gets its grid but no marker; the captions are shown; there is no wave.
        int gridLines = 0;
        for (const auto& c : run.canvas.lines())
            gridLines += c.x1 == 545 && c.x2 == 720;
        QCOMPARE(gridLines, 5);
        for (const auto& c : run.canvas.circles()) {
            QVERIFY2(c.x1 < 545 || c.y1 > 280, "a marker");
            QVERIFY2(c.y1 > 150 || c.x1 < 70 || c.x1 > 400, "a wave dot");
        }
        QCOMPARE(run.controls.visible[ctl::nGlobalSumVector], true);
        QCOMPARE(run.controls.positions[ctl::lab5Y], QPointF(530, 70));
        QCOMPARE(run.canvas.state().fillColour, titleBarText);
        QCOMPARE(run.canvas.state().fillStyle, FillStyle::Solid);
        QVERIFY(std::abs(textToNumber(run.controls.texts[ctl::nHorizDelka]) - 330) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(TypedFrequencyTest)
#include "test_typedFrequency.moc"
