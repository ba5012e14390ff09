// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency box is the one place the user can type into. A text other than "1" and the
// locale's text of 0.5 is neither blue nor red. Whatever it holds, a run must finish, hand only
// finite numbers to the canvas and the controls, and draw everything but the global chain as it
// would for blue light: the corridor arrows turn by the number the text reads as, no global
// arrow is drawn, so the resultant has no length, there is no ratio and no marker, and no wave.
// Every typed text the tests know is in the one table below; the fuzz target tries the rest.
#include "RasterCanvas.h"
#include "RunHarness.h"
#include "chainOrigin.h"
#include "colours.h"
#include "dispersion.h"
#include "drawnRun.h"
#include "frequency.h"
#include "numberText.h"
#include "runPromises.h"

#include <QLocale>
#include <QTest>
#include <cmath>

namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

const QLocale en(QLocale::English, QLocale::UnitedStates);
const QLocale cs(QLocale::Czech, QLocale::Czechia);

struct TypedText {
    const char* name;
    QLocale locale;
    QString text;
    double readsAs; // the number the corridor arrows turn by
};

// One path per corridor, on a raster canvas beside the recording one, with the option buttons
// that match the texts.
struct TypedRun : RunHarness {
    TypedRun(int kinks, const QString& frequencyText)
        : RunHarness(wholeText(kinks), wholeText(1), frequencyText, wholeText(1), &raster) {
        random.setScript({0.13f, 0.71f, 0.42f, 0.88f, 0.05f, 0.57f, 0.36f});
        controls.selected = {ctl::kinkOptions[kinks], ctl::op1, ctl::opModry};
        run();
    }
    std::int64_t delaySteps() const {
        std::int64_t steps = 0;
        for (const Wait& wait : waits)
            steps += wait.steps;
        return steps;
    }
    RasterCanvas raster{QSize(800, 640)};
};

QString number(double value) {
    return QString::number(value, 'g', 9);
}

QString colourText(const std::optional<Colour>& colour) {
    return colour ? QString::number(*colour, 16) : QStringLiteral("foreground");
}

// The calls of a run as text, in order, without what the frequency text may change: the global
// chain's arrows (followed from its start and counted), its resultant's end, the dispersion
// marker and the wave. Corridor arrows keep their start and length, since a typed number turns
// them by its own phase. Pen widths and fills are kept as the state of every drawing call.
QStringList drawnAsUsual(const std::vector<Call>& calls, Point chainStart, int& globalArrows) {
    QStringList result;
    Point head = chainStart;
    globalArrows = 0;
    for (const Call& c : calls) {
        const QString state = QStringLiteral(" pen %1 fill %2 %3")
                                  .arg(c.state.penWidth)
                                  .arg(c.state.fillStyle == FillStyle::Solid ? "solid" : "none")
                                  .arg(c.state.fillColour, 0, 16);
        switch (c.op) {
        case Op::SetUnit:
        case Op::SetPenWidth:
            break;
        case Op::SetFillStyle:
            result << QStringLiteral("fill style %1").arg(static_cast<int>(c.state.fillStyle));
            break;
        case Op::SetFillColor:
            if (c.colour != blue) // the wave's
                result << QStringLiteral("fill colour %1").arg(colourText(c.colour));
            break;
        case Op::DrawLine:
            if (isBlackLine(c) && c.state.penWidth == 1 && startOf(c) == head) {
                head = endOf(c);
                ++globalArrows;
            } else if (c.colour == green) {
                result << QStringLiteral("resultant") + state;
            } else if (isBlackLine(c) && c.state.penWidth == 2 && c.x1 != 70) {
                result << QStringLiteral("corridor arrow from %1,%2 length %3")
                              .arg(number(c.x1), number(c.y1),
                                   QString::number(lengthOf(c), 'f', 2));
            } else {
                result << QStringLiteral("line %1,%2 %3,%4 %5")
                                  .arg(number(c.x1), number(c.y1), number(c.x2), number(c.y2),
                                       colourText(c.colour)) +
                              state;
            }
            break;
        case Op::DrawCircle:
            if (c.colour != blue && c.colour != darkBlue) // the marker's and the wave's
                result << QStringLiteral("circle %1,%2 r %3 %4")
                                  .arg(number(c.x1), number(c.y1), number(c.radius),
                                       colourText(c.colour)) +
                              state;
            break;
        }
    }
    return result;
}

} // namespace

class TypedFrequencyTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void aTypedTextDrawsEverythingButTheGlobalChain_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("readsAs");
        QTest::addColumn<int>("kinks");
        const QString controlCharacters =
            QStringLiteral("1\t\r\n\x01\x1b[2J\x7f") + QChar(u'\0') + QStringLiteral("5");
        const QString rightToLeft =
            QString::fromUtf8("\u202E\u0661\u066B\u0665 \u05D0\u05D7\u05D3");
        const TypedText texts[] = {
            {"empty", en, "", 0},
            {"blank", en, " ", 0},
            {"letters", en, "abc", 0},
            {"a Czech word", cs, QStringLiteral("modrá"), 0},
            {"one with decimals", en, "1.0", 1},
            {"one padded", en, " 1", 1},
            {"one with a leading zero", en, "01", 1},
            {"one with a comma in English", en, "1,0", 0},
            {"half with a trailing zero", en, "0.50", 0.5},
            {"half written short", en, ".5", 0.5},
            {"half with a comma in English", en, "0,5", 0},
            {"half with a point in Czech", cs, "0.5", 0},
            {"two", en, "2", 2},
            {"two in Czech", cs, "2", 2},
            {"minus one", en, "-1", -1},
            // The phase would overflow; it is drawn like a text that is no number.
            {"1e308", en, "1e308", 1e308},
            {"-1e308", en, "-1e308", -1e308},
            {"1e999", en, "1e999", 0},
            {"inf", en, "inf", 0},
            {"nan", en, "nan", 0},
            {"1e-320", en, "1e-320", 1e-320},
            {"10000 digits", en, QString(10000, QChar(u'7')), 0},
            {"the longest text the box holds", en, QString(32767, QChar(u'7')), 0},
            {"control characters", en, controlCharacters, 0},
            {"right to left", en, rightToLeft, 0},
        };
        for (const TypedText& t : texts)
            for (const int kinks : {0, 3, 8})
                QTest::addRow("%s, %d kinks", t.name, kinks)
                    << t.locale << t.text << t.readsAs << kinks;
    }
    void aTypedTextDrawsEverythingButTheGlobalChain() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(double, readsAs);
        QFETCH(int, kinks);
        QLocale::setDefault(locale);
        QCOMPARE(classifyFrequency(text), Light::Other);
        QCOMPARE(textToNumber(text), readsAs);

        const TypedRun typed(kinks, text);
        const TypedRun usual(kinks, wholeText(1));

        const std::optional<QString> broken = brokenPromise(typed, text);
        QVERIFY2(!broken, qPrintable(broken.value_or(QString())));
        QCOMPARE(typed.controls.textHistory.value(ctl::nPomer), QStringList{ratioText({})});

        // The global chain has no arrow: its resultant is a point at the table's origin, or at
        // the canvas's corner when the table has none for a typed text (0 to 3 kinks).
        const Point origin = kinks >= 4 ? Point{450, 380} : Point{0, 0};
        int typedArrows = 0;
        const QStringList typedCalls = drawnAsUsual(typed.canvas.calls, origin, typedArrows);
        QCOMPARE(typedArrows, 0);
        const auto resultant = linesOf(typed.canvas, green);
        QCOMPARE(resultant.size(), std::size_t{1});
        QCOMPARE(startOf(resultant[0]), origin);
        QCOMPARE(endOf(resultant[0]), origin);

        // Everything else as for blue light: no marker, no wave, and the source and detector
        // discs' fill left in force.
        const auto usualStart = chooseChainOrigin(wholeText(kinks), Light::Blue);
        int usualArrows = 0;
        const QStringList usualCalls = drawnAsUsual(
            usual.canvas.calls, {float(usualStart->x), float(usualStart->y)}, usualArrows);
        QCOMPARE(usualArrows, 80);
        QCOMPARE(typedCalls, usualCalls);
        for (const Call& c : typed.canvas.circles())
            QVERIFY(c.colour != blue && c.colour != darkBlue && c.colour != red);
        QCOMPARE(typed.canvas.state().fillColour, titleBarText);
        QCOMPARE(typed.controls.log, usual.controls.log);
        QCOMPARE(typed.controls.positions, usual.controls.positions);
        QCOMPARE(typed.controls.textHistory.value(ctl::nHorizDelka),
                 usual.controls.textHistory.value(ctl::nHorizDelka));
        QCOMPARE(typed.delaySteps(), usual.delaySteps());

        // Each corridor arrow turns with its path's length, lengthened by 10 px, by the number
        // the text reads as; a phase that overflows points right.
        const auto paths = drawnPaths(typed.canvas);
        QCOMPARE(paths.size(), std::size_t(80));
        for (int corridor = 1; corridor <= 80; ++corridor) {
            const auto chain = corridorChain(typed.canvas, corridor);
            QCOMPARE(chain.size(), std::size_t(1));
            double phase = (polylineLength(paths[corridor - 1]) + 10) * waveNumber(readsAs);
            if (!std::isfinite(phase))
                phase = 0;
            QVERIFY2(angleApart(angleOf(chain[0]), phase) < 1e-3,
                     qPrintable(QStringLiteral("corridor %1: %2").arg(corridor).arg(phase)));
        }
    }
};

QTEST_MAIN(TypedFrequencyTest)
#include "test_typedFrequency.moc"
