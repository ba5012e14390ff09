// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunHarness.h"
#include "colours.h"
#include "controlNames.h"
#include "numberText.h"
#include "records/lightOptions.h"
#include "startup/classicLook.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

using Call = RecordingCanvas::Call;

// Calls the handler directly on the given controls and canvas, without a window or a mouse event;
// the last test goes through the real buttons instead.
void clickColour(bool isRed, Controls& controls, Canvas& canvas) {
    if (isRed)
        onRedClick(controls, canvas);
    else
        onBlueClick(controls, canvas);
}

// The 331 dots of the last wave drawn: one circle per column from 70 to 400.
std::vector<Call> lastWave(const RecordingCanvas& canvas) {
    // Held in one local because both iterators of the returned range must come from the same
    // vector.
    const std::vector<Call> circles = canvas.circles();
    if (circles.size() < 331)
        return {};
    // The test above keeps end() - 331 from reaching before the first element. With 400 circles
    // recorded this returns indices 69 to 399, so a caller must ask before anything else draws
    // circles.
    return {circles.end() - 331, circles.end()};
}

} // namespace

Q_DECLARE_METATYPE(QLocale)

class LightOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { applyClassicLook(); }
    // QTest runs this after every test function and data row, also after a failed one, so a Czech
    // row's decimal comma cannot reach the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void eachColourDrawsItsWaveOf331Dots_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("isRed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<int>("top");    // i where the wave is highest (smallest y)
        QTest::addColumn<int>("bottom"); // i where it is lowest
        QTest::addColumn<double>("lastY");
        const QLocale czech(QLocale::Czech, QLocale::Czechia);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // With frequency 0.5 the step k is about 0.03141 radians a column, so i = 50 is close to a
        // quarter turn (highest) and i = 150 to three quarters (lowest). At i = 330 the sine is
        // about -0.808, which gives 125.3448 + 16.15 = 141.50.
        QTest::newRow("red, Czech") << czech << true << "0,5" << red << 50 << 150 << 141.50;
        QTest::newRow("red, English") << english << true << "0.5" << red << 50 << 150 << 141.50;
        // Doubling the frequency halves the distances: the first peak comes at i = 25 and the
        // first trough at i = 75.
        QTest::newRow("blue, Czech") << czech << false << "1" << blue << 25 << 75 << 106.29;
    }
    void eachColourDrawsItsWaveOf331Dots() {
        QFETCH(QLocale, locale);
        QFETCH(bool, isRed);
        QFETCH(QString, text);
        QFETCH(Colour, colour);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(double, lastY);
        QLocale::setDefault(locale);
        FakeControls controls;
        RecordingCanvas canvas;

        clickColour(isRed, controls, canvas);

        QCOMPARE(controls.getText(ctl::nKmitocet), text);
        const std::vector<Call> dots = canvas.circles();
        // Checked before the loop, which indexes up to dots[330]; QCOMPARE leaves the function on
        // a mismatch.
        QCOMPARE(dots.size(), std::size_t(331));
        // The angle in radians that one column adds: 0.5 * 4 * 0.017449 * 90 / 100 = 0.0314082 for
        // red, and twice that for blue.
        const double k = (isRed ? 0.5 : 1.0) * 4 * 0.017449 * 90 / 100;
        for (int i = 0; i <= 330; ++i) {
            const Call& dot = dots[i];
            QCOMPARE(dot.x1, float(70 + i));
            // y grows downwards, so the sine is subtracted and a positive one lifts the dot above
            // the axis at 125.3448.
            QVERIFY(std::abs(dot.y1 - (125.3448 - 20 * std::sin(i * k))) < 1e-4);
            QCOMPARE(dot.radius, 1.0f);
            QCOMPARE(dot.colour, std::optional<Colour>(colour));
            QCOMPARE(dot.state.unit, Unit::Pixel);
            // Filled dots, once the fill style is solid, are the colour of their outline.
            QCOMPARE(dot.state.fillColour, colour);
        }
        // These four checks use plain numbers rather than k, so a mistake shared by the formula
        // above and the drawing code would still show.
        QVERIFY(std::abs(dots[0].y1 - 125.3448f) < 1e-4);
        QVERIFY(std::abs(dots[top].y1 - 105.3448f) < 1e-3);
        QVERIFY(std::abs(dots[bottom].y1 - 145.3448f) < 1e-3);
        // lastY is rounded to two decimals, hence the wider tolerance of half a hundredth.
        QVERIFY(std::abs(dots[330].y1 - lastY) < 0.005);
    }

    void dotsAreRingsUntilARunHasMadeTheFillSolid() {
        RecordingCanvas canvas;
        FakeControls controls;
        onRedClick(controls, canvas);
        for (const Call& dot : canvas.circles())
            QCOMPARE(dot.state.fillStyle, FillStyle::Transparent);
        canvas.setFillStyle(FillStyle::Solid);
        canvas.setPenWidth(1);
        // Empties the record after the two setters, so that the checks at the end see only calls
        // made by the blue click. The solid fill itself has to outlast the clear, as the next loop
        // expects it.
        canvas.clear();
        onBlueClick(controls, canvas);
        for (const Call& dot : canvas.circles())
            QCOMPARE(dot.state.fillStyle, FillStyle::Solid);
        // The preview leaves the pen and the fill style as it found them.
        QVERIFY(canvas.only(RecordingCanvas::Op::SetFillStyle).empty());
        QVERIFY(canvas.only(RecordingCanvas::Op::SetPenWidth).empty());
    }

    void redHidesTheCornuCaptionBlueLeavesIt() {
        RecordingCanvas canvas;
        FakeControls controls;
        // Starts from a visible caption, and blue goes first: after red the caption would be
        // hidden already and blue could not be shown to leave it.
        controls.setVisible(ctl::nCornu, true);
        onBlueClick(controls, canvas);
        QCOMPARE(controls.visible.value(ctl::nCornu), true);
        onRedClick(controls, canvas);
        QCOMPARE(controls.visible.value(ctl::nCornu), false);
        // It hides the caption after drawing its wave.
        QCOMPARE(controls.log.last(), QStringLiteral("setVisible nCornu 0"));
    }

    void thePreviewLiesOnTheRunsOwnFinalWave_data() {
        QTest::addColumn<bool>("isRed");
        QTest::newRow("red") << true;
        QTest::newRow("blue") << false;
    }
    void thePreviewLiesOnTheRunsOwnFinalWave() {
        QFETCH(bool, isRed);
        RunHarness harness("0", "1", "");
        clickColour(isRed, harness.controls, harness.canvas);
        // Taken before the run, which draws on the same canvas; afterwards the last 331 circles
        // are the run's.
        const std::vector<Call> preview = lastWave(harness.canvas);
        harness.run();
        const std::vector<Call> runWave = lastWave(harness.canvas);

        // The loop indexes both waves by the preview's size, so the sizes must agree first.
        QCOMPARE(runWave.size(), preview.size());
        for (std::size_t i = 0; i < preview.size(); ++i) {
            QCOMPARE(runWave[i].x1, preview[i].x1);
            QVERIFY(std::abs(runWave[i].y1 - preview[i].y1) < 0.01f);
        }
    }

    void theWindowsRedAndBlueButtonsDrawTheirWavesOnTheScreen() {
        Window window;
        QVERIFY(showAndWait(window));
        auto* display = window.findChild<QLineEdit*>(ctl::nKmitocet);
        // Looks for pure red or blue in the row nearest to y and the rows just above and below,
        // which absorbs rounding. If several match, the lowest row wins; if none does, the
        // returned QColor is invalid and equals neither colour.
        const auto dotAt = [&](int x, double y) {
            const QImage image = window.grab().toImage();
            QColor found;
            for (int dy = -1; dy <= 1; ++dy)
                if (const QColor c = image.pixelColor(x, int(std::lround(y)) + dy);
                    c == QColor(255, 0, 0) || c == QColor(0, 0, 255))
                    found = c;
            return found;
        };

        QTest::mouseClick(window.findChild<QRadioButton*>(ctl::opCerveny), Qt::LeftButton);
        QCOMPARE(display->text(), halfText());
        QCOMPARE(dotAt(70, 125.34), QColor(255, 0, 0));
        // Column 220 is i = 150, the red wave's trough.
        QCOMPARE(dotAt(220, 145.34), QColor(255, 0, 0));
        QCOMPARE(dotAt(400, 141.50), QColor(255, 0, 0));

        QTest::mouseClick(window.findChild<QRadioButton*>(ctl::opModry), Qt::LeftButton);
        QCOMPARE(display->text(), QStringLiteral("1"));
        QCOMPARE(dotAt(95, 105.34), QColor(0, 0, 255));
        QCOMPARE(dotAt(400, 106.29), QColor(0, 0, 255));
        // The red wave stays where the blue one does not cross it.
        QCOMPARE(dotAt(220, 145.34), QColor(255, 0, 0));
    }
};

QTEST_MAIN(LightOptionsTest)
#include "test_lightOptions.moc"
