// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the text typed into the frequency box. The first byte picks the locale (C,
// English or Czech), the rest is the text in UTF-8. The text is read as a number, and a whole run
// with no kinks and one path per corridor is made with it. A finding is a crash, a sanitizer
// report, or a broken promise checked below.
#include "run/RandomSource.h"
#include "run/dispersion.h"
#include "run/frequency.h"
#include "run/runPathSum.h"
#include "support/FakeControls.h"
#include "surface/controlNames.h"
#include "surface/numberText.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void require(bool holds, const char* promise, const QString& text) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s (text \"%s\")\n", promise, qPrintable(text));
    std::abort();
}

bool finite(float a, float b, float c, float d, float e) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
           std::isfinite(e);
}

// Takes every call as the run makes it and keeps nothing; only finite numbers may reach it.
class FiniteCanvas final : public Canvas {
  public:
    explicit FiniteCanvas(const QString& text) : text_(text) {}

    void setUnit(Unit) override {}
    float canvasWidth() const override { return 800; }
    void setPenWidth(std::int16_t) override {}
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Colour>) override {
        require(finite(x1, y1, x2, y2, 0), "lines have finite ends", text_);
    }
    void drawCircle(float x, float y, float radius, std::optional<Colour>) override {
        require(finite(x, y, radius, 0, 0), "circles have a finite centre and radius", text_);
    }
    void setFillStyle(FillStyle) override {}
    void setFillColor(Colour) override {}

  private:
    const QString& text_;
};

// What realText writes: reading it back and writing it again gives the same text.
bool writtenNumber(const QString& text) {
    const double value = textToNumber(text);
    return std::isfinite(value) && realText(value) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QLocale locales[] = {QLocale::c(),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::Czech, QLocale::Czechia)};
    QLocale::setDefault(locales[size > 0 ? data[0] % 3 : 0]);
    const QString text = size > 0 ? QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                                      static_cast<qsizetype>(size - 1))
                                  : QString();

    const double value = textToNumber(text);
    require(std::isfinite(value), "a text reads as a finite number", text);
    // nPomer's ratio goes through text and back; at the very top of the range the 15 digits round
    // up past the largest double, which no ratio comes near.
    if (std::abs(value) < 1e300) {
        const double again = textToNumber(realText(value));
        require(std::abs(again - value) <=
                    1e-14 * std::abs(value) + std::numeric_limits<double>::denorm_min(),
                "a number's text reads back as that number", text);
    }

    FakeControls controls;
    controls.texts = {{ctl::nPocet, wholeText(0)},
                      {ctl::nTrajektorie, wholeText(1)},
                      {ctl::nSpomaleni, wholeText(1)},
                      {ctl::nKmitocet, text}};
    controls.selected = {ctl::op0z, ctl::op1, ctl::opModry};
    FiniteCanvas canvas(text);
    SeededRandom random;
    RunContext ctx{canvas, controls, random, [](std::int64_t) {}};
    runPathSum(ctx);

    for (const QPointF& p : std::as_const(controls.positions))
        require(std::isfinite(p.x()) && std::isfinite(p.y()), "labels go to finite places", text);
    for (const QString& length : controls.textHistory.value(ctl::nHorizDelka))
        require(writtenNumber(length), "nHorizDelka holds a number", text);
    const QString ratio = controls.texts.value(ctl::nPomer);
    if (classifyFrequency(text) == Light::Other)
        require(ratio == undefinedRatioText(), "a typed frequency leaves no ratio", text);
    else
        require(writtenNumber(ratio) && textToNumber(ratio) >= 1,
                "nPomer holds a ratio of 1 or more", text);
    return 0;
}
