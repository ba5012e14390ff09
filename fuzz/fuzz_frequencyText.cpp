// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the text typed into the frequency box. The first byte picks the locale (C,
// English or Czech), the rest is the text in UTF-8. The text is read as a number, and a whole run
// with no kinks and one path per corridor is made with it. A finding is a crash, a sanitizer
// report, or a broken promise checked below. The typed texts the tests know are in
// tests/run/test_typedFrequency.cpp.
#include "numberText.h"
#include "runPromises.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

[[noreturn]] void broken(const QString& promise, const QString& text) {
    std::fprintf(stderr, "broken: %s (text \"%s\")\n", qPrintable(promise), qPrintable(text));
    std::abort();
}

void require(bool holds, const char* promise, const QString& text) {
    if (!holds)
        broken(QString::fromLatin1(promise), text);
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
    // The ratio goes through text and back; at the very top of the range the 15 digits round up
    // past the largest double, which no ratio comes near.
    if (std::abs(value) < 1e300) {
        const double again = textToNumber(realText(value));
        require(std::abs(again - value) <=
                    1e-14 * std::abs(value) + std::numeric_limits<double>::denorm_min(),
                "a number's text reads back as that number", text);
    }

    RunHarness run(wholeText(0), wholeText(1), text, wholeText(1));
    run.controls.selected = {ctl::op0z, ctl::op1, ctl::opModry};
    run.run();

    if (const std::optional<QString> promise = brokenPromise(run, text))
        broken(*promise, text);
    return 0;
}
