// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency box is the one place the user can type into. Whatever text it holds, a run must
// finish, hand only finite numbers to the canvas and the controls, leave a readable nPomer, and
// draw everything but the global chain as it would for blue light.
#include "raster/RasterCanvas.h"
#include "run/RandomSource.h"
#include "run/chainOrigin.h"
#include "run/dispersion.h"
#include "run/frequency.h"
#include "run/runPathSum.h"
#include "support/FakeControls.h"
#include "support/RecordingCanvas.h"
#include "support/TeeCanvas.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

#include <QLocale>
#include <QTest>
#include <cmath>

namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

constexpr Colour black = Canvas::rgb(0, 0, 0);
constexpr Colour green = Canvas::rgb(0, 255, 0);
constexpr Colour blue = Canvas::rgb(0, 0, 255);
constexpr Colour darkBlue = Canvas::rgb(0, 0, 155);
constexpr int detectorX = 400;

struct Run {
    RecordingCanvas recording;
    FakeControls controls;
    std::int64_t delaySteps = 0;
};

const char* kinkOption(int kinks) {
    const char* options[] = {ctl::op0z, ctl::op1z, ctl::op2z, ctl::op3z, ctl::op4z,
                             ctl::op5z, ctl::op6z, ctl::op7z, ctl::op8z};
    return options[kinks];
}

// One run on the raster canvas with the recording canvas beside it, one path per corridor.
void run(Run& r, int kinks, const QString& frequencyText) {
    RasterCanvas raster(QSize(800, 640));
    TeeCanvas canvas(raster, r.recording);
    r.controls.texts = {{ctl::nPocet, wholeText(kinks)},
                        {ctl::nTrajektorie, wholeText(1)},
                        {ctl::nSpomaleni, wholeText(1)},
                        {ctl::nKmitocet, frequencyText}};
    r.controls.selected = {kinkOption(kinks), ctl::op1, ctl::opModry};
    SeededRandom random;
    RunContext ctx{canvas, r.controls, random, [&r](std::int64_t steps) { r.delaySteps += steps; }};
    runPathSum(ctx);
}

bool finite(const Call& c) {
    return std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) &&
           std::isfinite(c.y2) && std::isfinite(c.radius);
}

QString number(double value) {
    return QString::number(value, 'g', 9);
}

QString colourText(const std::optional<Colour>& colour) {
    return colour ? QString::number(*colour, 16) : QStringLiteral("foreground");
}

// The calls of a run as text, in order, without what the frequency text may change: the global
// chain's arrows (followed from its start), its resultant's end, the dispersion marker and the
// blue wave. Corridor arrows keep their start and length, since a typed number turns them by
// its own phase. Pen widths and fills are kept as the state of every drawing call.
QStringList drawnAsUsual(const std::vector<Call>& calls, ChainOrigin chainStart,
                         int& globalArrows) {
    QStringList result;
    float headX = static_cast<float>(chainStart.x);
    float headY = static_cast<float>(chainStart.y);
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
            if (c.colour == black && c.state.penWidth == 1 && c.x1 == headX && c.y1 == headY) {
                headX = c.x2;
                headY = c.y2;
                ++globalArrows;
            } else if (c.colour == green) {
                result << QStringLiteral("resultant") + state;
            } else if (c.colour == black && c.state.penWidth == 2 && c.x1 != 70) {
                result << QStringLiteral("corridor arrow from %1,%2 length %3")
                              .arg(number(c.x1), number(c.y1),
                                   QString::number(std::hypot(c.x2 - c.x1, c.y2 - c.y1), 'f', 2));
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

// A number as realText wrote it reads back to the same text.
bool readableFinite(const QString& text) {
    const double value = textToNumber(text);
    return std::isfinite(value) && realText(value) == text;
}

} // namespace

class TypedTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void aTypedTextDrawsEverythingButTheGlobalChain_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kinks");
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QString controlCharacters =
            QStringLiteral("1\t\r\n\x01\x1b[2J\x7f") + QChar(u'\0') + QStringLiteral("5");
        const QString rightToLeft =
            QString::fromUtf8("\u202E\u0661\u066B\u0665 \u05D0\u05D7\u05D3");
        const struct {
            const char* name;
            QLocale locale;
            QString text;
        } texts[] = {
            {"empty", en, ""},
            {"blank", en, " "},
            {"letters", en, "abc"},
            {"1.0", en, "1.0"},
            {"1,0", en, "1,0"},
            {"01", en, "01"},
            {"0.50", en, "0.50"},
            {"0,5 in English", en, "0,5"},
            {"0.5 in Czech", cs, "0.5"},
            {"2", en, "2"},
            {"-1", en, "-1"},
            {"1e308", en, "1e308"},
            {"-1e308", en, "-1e308"},
            {"inf", en, "inf"},
            {"nan", en, "nan"},
            {"1e-320", en, "1e-320"},
            {"10000 digits", en, QString(10000, QChar(u'7'))},
            {"control characters", en, controlCharacters},
            {"right to left", en, rightToLeft},
        };
        for (const auto& t : texts)
            for (const int kinks : {0, 3, 8})
                QTest::addRow("%s, %d kinks", t.name, kinks) << t.locale << t.text << kinks;
    }
    void aTypedTextDrawsEverythingButTheGlobalChain() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(int, kinks);
        QLocale::setDefault(locale);
        QCOMPARE(classifyFrequency(text), Light::Other);

        Run typed;
        run(typed, kinks, text);
        Run usual;
        run(usual, kinks, wholeText(1));

        for (const Call& c : typed.recording.calls)
            QVERIFY2(finite(c), "a coordinate or radius that is no finite number");
        for (const QPointF& p : std::as_const(typed.controls.positions))
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        for (const QString& written : typed.controls.textHistory.value(ctl::nHorizDelka))
            QVERIFY2(readableFinite(written), qPrintable(written));
        const QStringList ratios = typed.controls.textHistory.value(ctl::nPomer);
        QVERIFY(!ratios.isEmpty());
        for (const QString& written : ratios)
            QVERIFY2(written == undefinedRatioText() || readableFinite(written),
                     qPrintable(written));
        // No global arrow, so no resultant to divide by.
        QCOMPARE(typed.controls.texts.value(ctl::nPomer), undefinedRatioText());

        // The global chain stays where it starts: at the table's origin, or at the corner when
        // the table has none for this text.
        const ChainOrigin typedStart =
            chooseChainOrigin(wholeText(kinks), text, detectorX).value_or(ChainOrigin{});
        int typedArrows = 0;
        const QStringList typedCalls = drawnAsUsual(typed.recording.calls, typedStart, typedArrows);
        QCOMPARE(typedArrows, 0);
        const std::vector<Call> resultant = [&] {
            std::vector<Call> green;
            for (const Call& c : typed.recording.lines())
                if (c.colour == Canvas::rgb(0, 255, 0))
                    green.push_back(c);
            return green;
        }();
        QCOMPARE(resultant.size(), std::size_t{1});
        QCOMPARE(QPointF(resultant[0].x1, resultant[0].y1), QPointF(typedStart.x, typedStart.y));
        QCOMPARE(QPointF(resultant[0].x2, resultant[0].y2), QPointF(typedStart.x, typedStart.y));

        int usualArrows = 0;
        const QStringList usualCalls = drawnAsUsual(
            usual.recording.calls, *chooseChainOrigin(wholeText(kinks), wholeText(1), detectorX),
            usualArrows);
        QCOMPARE(usualArrows, 80);
        QCOMPARE(typedCalls, usualCalls);
        QCOMPARE(typed.controls.log, usual.controls.log);
        QCOMPARE(typed.controls.positions, usual.controls.positions);
        QCOMPARE(typed.controls.textHistory.value(ctl::nHorizDelka),
                 usual.controls.textHistory.value(ctl::nHorizDelka));
        QCOMPARE(typed.delaySteps, usual.delaySteps);
    }
};

QTEST_MAIN(TypedTextsTest)
#include "test_typedTexts.moc"
