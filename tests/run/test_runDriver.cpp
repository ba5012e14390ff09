// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForwardingCanvas.h"
#include "RasterCanvas.h"
#include "RunHarness.h"
#include "colours.h"
#include "drawnRun.h"
#include "scene.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <algorithm>

namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;

// A canvas whose width changes every time it is read, as a window being resized would.
class WideningCanvas final : public ForwardingCanvas {
  public:
    // The base takes the address of recording before that member is constructed, since bases are
    // initialised first, so the base constructor may only keep the pointer and not draw through
    // it.
    WideningCanvas() : ForwardingCanvas{&recording} {}
    // The size is read before the new element is added, so the first reading gives 700, the second
    // 701, and so on. widths thereby logs how often the width was read and what each reading
    // returned.
    float canvasWidth() const override { return widths.emplace_back(700.0f + widths.size()); }

    RecordingCanvas recording;
    // Mutable because canvasWidth() is const and still has to log its readings.
    mutable std::vector<float> widths;
};

// Finds the one green line. None gives SIZE_MAX and several give SIZE_MAX - 1, so a caller's check
// that the index is below calls.size() fails in both cases.
std::size_t indexOfResultant(const std::vector<Call>& calls) {
    std::size_t found = SIZE_MAX;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (isLineOf(calls[i], green)) {
            if (found != SIZE_MAX)
                return SIZE_MAX - 1; // more than one
            found = i;
        }
    }
    return found;
}

} // namespace

// Several tests index the recorded calls by position: 3 set-up calls, then 351 + 581 = 932
// clearing lines, then 5 scene calls. Adding or dropping a call in any of these phases shifts the
// indexes in all that follow.
class RunDriverTest : public QObject {
    Q_OBJECT

  private slots:
    // The default locale belongs to the whole process, so one set by a data row would otherwise
    // leak into the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void clearingPaintsItsTwoRegionsReadingTheWidthForEveryLine() {
        WideningCanvas canvas;
        clearDrawingRegions(canvas);
        const std::vector<Call> lines = canvas.recording.lines();
        QCOMPARE(lines.size(), std::size_t(351 + 581));
        // Clearing makes no calls besides its lines, so it leaves unit and pen settings alone.
        QCOMPARE(canvas.recording.calls.size(), lines.size());
        // The width is read once for each line of the first region and not at all for the second,
        // whose lines end at a fixed 545.
        QCOMPARE(canvas.widths.size(), std::size_t(351));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Call& line = lines[i];
            QCOMPARE(line.colour, std::optional<Colour>(backgroundGrey));
            const bool first = i < 351;
            const float y = first ? 280.0f + i : float(i - 351);
            QCOMPARE(line.y1, y);
            QCOMPARE(line.y2, y);
            QCOMPARE(line.x1, first ? 5.0f : 0.0f);
            QCOMPARE(line.x2, first ? canvas.widths[i] : 545.0f);
        }
    }

    void clearingOnTheRasterCanvasPaintsExactlyItsRegions() {
        const Colour unpainted = Canvas::rgb(1, 2, 3);
        // The image is 100 px wider than the client area set below, so the columns past 700 show
        // whether anything was painted beyond it.
        RasterCanvas canvas(QSize(800, 700), unpainted);
        canvas.setClientSize(QSize(700, 700));
        canvas.setUnit(Unit::Pixel);
        clearDrawingRegions(canvas);
        const QImage& image = canvas.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (x == 700)
                    continue; // the pixel at the width itself lies outside the client area
                // The regions overlap where y is 280 to 580 and x is 5 to 545. Pixel (3, 400) is
                // grey through the left region alone, while (3, 600) lies in neither and must keep
                // its colour.
                const bool inPaths = y >= 280 && y <= 630 && x >= 5 && x < 700;
                const bool inLeft = y <= 580 && x <= 545;
                const QRgb expected = inPaths || inLeft ? qRgb(192, 192, 192) : qRgb(1, 2, 3);
                if (image.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void runSetsPixelsClearsAndDrawsTheScene() {
        RunHarness r("2", "1", "1");
        r.run();
        const std::vector<Call>& calls = r.canvas.calls;
        // Guards the fixed indexes below, the highest of which is 3 + 932 + 4 = 939.
        QVERIFY(calls.size() > 3 + 932 + 6);
        QCOMPARE(calls[0].op, Op::SetUnit);
        QCOMPARE(calls[0].state.unit, Unit::Twip);
        // The order matters: the unit set last is the one in force for all the drawing that
        // follows.
        QCOMPARE(calls[1].op, Op::SetUnit);
        QCOMPARE(calls[1].state.unit, Unit::Pixel);
        QCOMPARE(calls[2].op, Op::SetPenWidth);
        QCOMPARE(calls[2].state.penWidth, 1);
        for (std::size_t i = 3; i < 3 + 932; ++i) {
            QVERIFY(isLineOf(calls[i], backgroundGrey));
            QCOMPARE(calls[i].state.penWidth, 1);
        }
        // The first clearing line belongs to the region that reaches to the canvas width.
        QCOMPARE(calls[3].x2, r.canvas.width);

        const Call* scene = &calls[3 + 932];
        QCOMPARE(scene[0].op, Op::SetPenWidth);
        QCOMPARE(scene[0].state.penWidth, 3);
        for (const auto& [call, x] : {std::pair{scene[1], 70.0f}, std::pair{scene[2], 400.0f}}) {
            QCOMPARE(call.op, Op::DrawCircle);
            QCOMPARE(call.x1, x);
            QCOMPARE(call.y1, sourceYf);
            QCOMPARE(call.radius, 5.0f);
            QCOMPARE(call.colour, std::optional<Colour>(darkGrey));
            QCOMPARE(call.state.penWidth, 3);
            // Before any run has set a fill, the rings are outlines only.
            QCOMPARE(call.state.fillStyle, FillStyle::Transparent);
        }
        QCOMPARE(scene[3].op, Op::SetPenWidth);
        QCOMPARE(scene[3].state.penWidth, 1);
        QCOMPARE(scene[4].op, Op::DrawLine);
        QCOMPARE(scene[4].colour, std::nullopt); // the foreground colour
        QCOMPARE(scene[4].x1, 70.0f);
        QCOMPARE(scene[4].y1, sourceYf);
        QCOMPARE(scene[4].x2, 400.0f);
        QCOMPARE(scene[4].y2, sourceYf);

        // Covers the later phases too, not just the scene: no line or circle may be drawn in
        // twips.
        for (const Call& call : calls)
            if (call.op == Op::DrawLine || call.op == Op::DrawCircle)
                QCOMPARE(call.state.unit, Unit::Pixel);
    }

    void laterRunsFillTheSceneRingsWithTheFillLeftBefore() {
        RunHarness r("8", "1", "1");
        r.run();
        QCOMPARE(r.canvas.state().fillStyle, FillStyle::Solid);
        // This fill has to outlast clear(), which drops the recorded calls; otherwise the rings of
        // the second run could not turn out red.
        r.canvas.setFillColor(red); // as a "Red" preview would
        r.canvas.clear();
        r.run();
        const std::vector<Call> circles = r.canvas.circles();
        QVERIFY(circles.size() >= 2);
        // The scene comes before any other circle, so the first two circles are its rings.
        for (const Call& ring : {circles[0], circles[1]}) {
            QCOMPARE(ring.colour, std::optional<Colour>(darkGrey));
            QCOMPARE(ring.state.fillStyle, FillStyle::Solid);
            QCOMPARE(ring.state.fillColour, red);
        }
    }

    void phasesRunInTheirOrder() {
        RunHarness r("2", "1", "1");
        r.run();
        const std::vector<Call>& calls = r.canvas.calls;
        // Index of the first call after the scene, 940.
        const std::size_t sceneEnd = 3 + 932 + 5;
        const std::size_t resultant = indexOfResultant(calls);
        QVERIFY(resultant < calls.size());
        QCOMPARE(calls[resultant].x1, 500.0f); // two kinks, blue light
        QCOMPARE(calls[resultant].y1, 300.0f);

        // Sampling: every kink (two a path, one path a corridor) and every corridor pause
        // waits, all between the scene and the resultant.
        QCOMPARE(r.waits.size(), std::size_t(80 * 2 + 80));
        // callsBefore is a count while resultant is an index, so equality is allowed: a wait with
        // callsBefore == resultant came just before the green line was drawn.
        for (const auto& wait : r.waits)
            QVERIFY(wait.callsBefore > sceneEnd && wait.callsBefore <= resultant);
        // The only lines drawn while sampling are black; calls other than lines may come between
        // them.
        for (std::size_t i = sceneEnd; i < resultant; ++i)
            QVERIFY(calls[i].op != Op::DrawLine || isBlackLine(calls[i]));

        // The dispersion ratio is computed from the finished chain, then the chart is drawn,
        // then the captions are shown and the discs and the wave drawn.
        const std::size_t ratio = r.controls.firstLogged(QStringLiteral("setText nPomer"));
        const std::size_t captions = r.controls.firstLogged(QStringLiteral("setVisible lab"));
        QVERIFY(ratio > resultant);
        QVERIFY(captions > ratio);
        // A black horizontal line at y = 240 stands for the chart. The search is confined to the
        // calls made between the ratio and the captions, so a hit also proves the order.
        const auto chartGrid =
            std::find_if(calls.begin() + ratio, calls.begin() + captions, [](const Call& c) {
                return isBlackLine(c) && c.y1 == 240 && c.y2 == 240;
            });
        QVERIFY(chartGrid != calls.begin() + captions);
        // The run leaves the fill to the end: until then it is whatever the canvas had.
        for (auto call = calls.begin(); call != chartGrid; ++call)
            QVERIFY(call->op != Op::SetFillStyle && call->op != Op::SetFillColor);
        // nHorizDelka is the one text that may be set before the resultant is drawn. Every other
        // logged change to a control has to wait until the ratio is set.
        for (qsizetype i = 0; i < r.controls.log.size(); ++i) {
            const QString& what = r.controls.log[i];
            const std::size_t at = r.controls.loggedAt[std::size_t(i)];
            QVERIFY2(what.startsWith("setText nHorizDelka") ? at < resultant : at >= ratio,
                     qPrintable(what));
        }
        QCOMPARE(calls.back().op, Op::DrawCircle);
        QCOMPARE(calls.back().state.fillStyle, FillStyle::Solid);
    }

    // Both the number of kinks and the light choose the start: 3 kinks begin at (470, 350) in blue
    // but at (460, 300) in red.
    void chainStartsAtTheOriginOfItsTable_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QPointF>("start");
        const QLocale czech(QLocale::Czech, QLocale::Czechia);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("3 kinks, blue") << czech << "3"
                                       << "1" << QPointF(470, 350);
        // Red is recognised by the text of 0.5 in the current locale, hence the comma here and the
        // point in the English row.
        QTest::newRow("3 kinks, red in Czech") << czech << "3"
                                               << "0,5" << QPointF(460, 300);
        QTest::newRow("0 kinks, red in English") << english << "0"
                                                 << "0.5" << QPointF(450, 250);
    }
    void chainStartsAtTheOriginOfItsTable() {
        QFETCH(QLocale, locale);
        QFETCH(QString, kinks);
        QFETCH(QString, frequency);
        QFETCH(QPointF, start);
        // Has to come before the run, which compares the frequency text in the default locale of
        // that moment.
        QLocale::setDefault(locale);
        RunHarness r(kinks, "1", frequency);
        r.run();
        // The resultant is drawn from the start of the chain, so its first end point gives the
        // origin.
        const std::size_t resultant = indexOfResultant(r.canvas.calls);
        QVERIFY(resultant < r.canvas.calls.size());
        QCOMPARE(QPointF(r.canvas.calls[resultant].x1, r.canvas.calls[resultant].y1), start);
    }
};

QTEST_MAIN(RunDriverTest)
#include "test_runDriver.moc"
