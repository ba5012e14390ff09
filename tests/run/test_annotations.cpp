// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunHarness.h"
#include "annotations.h"
#include "colours.h"
#include "drawnRun.h"

#include <QLocale>
#include <QTest>

namespace {
// 75 px above the source-detector line: 125.3448.
const float waveLineY = static_cast<float>(scene::waveLineY);
} // namespace

// Calls annotateRun() directly on a RunHarness, without a whole run, and checks what it leaves on
// the fake controls and the recording canvas. Each test fills the controls first, builds
// RunSettings from them, makes the call, then compares final state and, where order matters, the
// recorded log or call list. The _data slots feed rows to the tests of the same name. Nothing is
// shared between tests but the process-wide default locale, which is set before and reset after
// each row.
class AnnotationsTest : public QObject {
    Q_OBJECT

  private slots:
    // The red rows write the frequency as "0,5", one half with the Czech decimal comma; tests that
    // run under the C locale write "0.5" instead.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Only a run with the buttons "8" and "Blue" selected shows the Cornu caption, whatever the
    // texts say; and no run hides it.
    void cornuCaptionFollowsTheTwoOptionButtons_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("shownAfter");
        const QString op8z = ctl::op8z, op4z = ctl::op4z, blue = ctl::opModry, red = ctl::opCerveny;
        QTest::newRow("8 kinks, blue") << QStringList{op8z, blue} << "8"
                                       << "1" << false << true;
        QTest::newRow("8 kinks, red") << QStringList{op8z, red} << "8"
                                      << "0,5" << false << false;
        QTest::newRow("4 kinks, blue") << QStringList{op4z, blue} << "4"
                                       << "1" << false << false;
        // In the rows above, buttons and texts agree, so they cannot tell which of the two
        // decides. This row and the next set them against each other: a caption that followed the
        // texts would fail both.
        QTest::newRow("buttons 8 and blue, texts 4 and red") << QStringList{op8z, blue} << "4"
                                                             << "0,5" << false << true;
        QTest::newRow("texts 8 and blue, buttons 4 and red") << QStringList{op4z, red} << "8"
                                                             << "1" << false << false;
        // Starts with the caption already visible and the wrong button for showing it, so it must
        // stay visible although this run would not have shown it.
        QTest::newRow("shown before, 4 kinks") << QStringList{op4z, blue} << "4"
                                               << "1" << true << true;
    }
    void cornuCaptionFollowsTheTwoOptionButtons() {
        QFETCH(QStringList, selected);
        QFETCH(QString, kinks);
        QFETCH(QString, frequency);
        QFETCH(bool, shownBefore);
        QFETCH(bool, shownAfter);
        RunHarness run(kinks, "100", frequency);
        for (const QString& button : selected)
            run.controls.selected.insert(button);
        run.controls.visible[ctl::nCornu] = shownBefore;
        RunSettings settings(run.controls);
        annotateRun(run.ctx, settings, RunState{});
        QCOMPARE(run.controls.visible[ctl::nCornu], shownAfter);
        // The final visibility alone would miss a caption that was hidden and then shown again;
        // the log keeps every such step.
        QVERIFY(!run.controls.log.contains(QStringLiteral("setVisible nCornu 0")));
    }

    void captionsAreShownThenPlaced() {
        RunHarness run("4", "100", "1");
        RunSettings settings(run.controls);
        annotateRun(run.ctx, settings, RunState{});

        struct Place {
            const char* label;
            float left, top;
        };
        // The axis captions line up with the dispersion chart: the lower ones stand at x = 550 +
        // 20 * kinks, so 4 kinks give 630, and the side ones 7 px above the lines of the ratios 1,
        // 2 and 3 (240 - 7 = 233).
        const Place places[] = {{ctl::labDelkaTrasy, 20, 321},
                                {ctl::labZdroj, 10, 200.3448f},
                                {ctl::labDetektor, 420, 200.3448f},
                                {ctl::labPocetZlomu, 600, 260},
                                {ctl::labRadiusvektorTrasy, 200, 496},
                                {ctl::lab0X, 550, 245},
                                {ctl::lab4X, 630, 245},
                                {ctl::lab8X, 710, 245},
                                {ctl::lab1Y, 530, 233},
                                {ctl::lab3Y, 530, 148},
                                {ctl::lab5Y, 530, 63}};
        QStringList expectedLog;
        // Extends the expected log and checks the position in one step, so the order of places is
        // also the order of calls required below.
        const auto showAndPlace = [&](const Place& p) {
            expectedLog << QStringLiteral("setVisible %1 1").arg(p.label)
                        << QStringLiteral("setPosition %1").arg(p.label);
            const QPointF at = run.controls.positions[p.label];
            QVERIFY2(std::abs(at.x() - p.left) < 1e-3 && std::abs(at.y() - p.top) < 1e-3, p.label);
        };
        for (int i = 0; i < 5; ++i)
            showAndPlace(places[i]);
        // These three are only made visible, with no setPosition, and must come between the fifth
        // and sixth captions.
        expectedLog << "setVisible nDispersion 1"
                    << "setVisible Picture3 1"
                    << "setVisible nGlobalSumVector 1";
        for (int i = 5; i < 11; ++i)
            showAndPlace(places[i]);
        // Compares the whole log, so an extra, missing or reordered call fails. No option button
        // is selected here, hence no entry for nCornu.
        QCOMPARE(run.controls.log, expectedLog);
    }

    void discsLineAndWave_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<Colour>("fill");
        QTest::addColumn<Colour>("dot");
        QTest::addColumn<float>("lastY");
        // The last y fits 125.3448 - 20 * sin(330 * waveNumber): for blue the phase is 20.729, its
        // sine 0.953, and the result 106.29. A changed wave number needs a new lastY.
        QTest::newRow("blue") << "1" << 0.0628164 << blue << darkBlue << 106.29f;
        QTest::newRow("red") << "0,5" << 0.0314082 << red << red << 141.50f;
        // A typed text draws no wave: see test_typedFrequency.
    }
    void discsLineAndWave() {
        QFETCH(QString, frequency);
        QFETCH(double, waveNumber);
        QFETCH(Colour, fill);
        QFETCH(Colour, dot);
        QFETCH(float, lastY);
        RunHarness run("4", "100", frequency);
        run.canvas.setPenWidth(4); // as the marker may leave it
        // The indexes into calls count from here, so calls[0] has to be the pen reset made by
        // annotateRun() itself.
        run.canvas.clear();
        RunState s;
        // Only the wave number is filled in, not the scene of sceneState(); the discs are still
        // expected at x = 70 and x = 400.
        s.waveNumber = waveNumber;
        RunSettings settings(run.controls);
        annotateRun(run.ctx, settings, s);

        using Op = RecordingCanvas::Op;
        const auto& calls = run.canvas.calls;
        // Guards the fixed indexes 0 to 5 used below.
        QVERIFY(calls.size() >= 6);
        QCOMPARE(calls[0].op, Op::SetPenWidth);
        QCOMPARE(calls[0].state.penWidth, 1);
        // Source and detector become discs outlined in the foreground colour and filled with
        // the title-bar text colour.
        QCOMPARE(calls[1].op, Op::SetFillColor);
        QCOMPARE(calls[1].colour, titleBarText);
        QCOMPARE(calls[2].op, Op::SetFillStyle);
        QCOMPARE(calls[2].state.fillStyle, FillStyle::Solid);
        for (const int i : {3, 4}) {
            QCOMPARE(calls[i].op, Op::DrawCircle);
            QCOMPARE(calls[i].radius, 5.0f);
            QCOMPARE(calls[i].colour, std::nullopt);
            QCOMPARE(calls[i].y1, sourceYf);
        }
        // The detector is drawn before the source; swapping them in the drawing code breaks these
        // two checks.
        QCOMPARE(calls[3].x1, 400.0f);
        QCOMPARE(calls[4].x1, 70.0f);
        QCOMPARE(calls[5].op, Op::DrawLine);
        QCOMPARE(startOf(calls[5]), (Point{70, waveLineY}));
        QCOMPARE(endOf(calls[5]), (Point{400, waveLineY}));
        QCOMPARE(calls[5].colour, black);
        QCOMPARE(calls[5].state.penWidth, 1);

        const auto circles = run.canvas.circles();
        // Two discs, then one dot for each pixel column from 70 to 400 with both ends included:
        // 400 - 70 + 1 = 331.
        QCOMPARE(circles.size(), std::size_t(2 + 331));
        for (std::size_t i = 2; i < circles.size(); ++i) {
            const auto& c = circles[i];
            QCOMPARE(c.x1, 70.0f + (i - 2));
            // The wave swings 20 px either side of 125.3448, from 105.3448 to 145.3448; the bounds
            // leave a little room for rounding.
            QVERIFY(c.y1 > 105.3 && c.y1 < 145.4);
            QCOMPARE(c.radius, 1.0f);
            QCOMPARE(c.colour, dot);
            QCOMPARE(c.state.fillColour, fill);
            QCOMPARE(c.state.penWidth, 1);
        }
        // Leaves the source's column on the line and rises first (y grows downwards).
        QCOMPARE(circles[2].y1, waveLineY);
        QVERIFY(circles[3].y1 < circles[2].y1);
        QVERIFY(std::abs(circles.back().y1 - lastY) < 0.01);
        // Whatever is drawn after the annotations starts with this state, so the wave's fill, the
        // solid style and width 1 are checked as a result too.
        QCOMPARE(run.canvas.state().fillColour, fill);
        QCOMPARE(run.canvas.state().fillStyle, FillStyle::Solid);
        QCOMPARE(run.canvas.state().penWidth, 1);
    }
};

// Creates no application object; the tests work on fake controls and a recording canvas, not on
// real widgets.
QTEST_APPLESS_MAIN(AnnotationsTest)
#include "test_annotations.moc"
