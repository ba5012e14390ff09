/*
 * Converts numbers to text and back through the default locale, without group separators either
 * way, so both directions agree on the decimal sign.
 */
#include "numberText.h"

#include <QLocale>
#include <cmath>

namespace {

QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString wholeText(long long value) { return numberLocale().toString(value); }

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is shown as 0.3.
QString realText(double value) { return numberLocale().toString(value, 'g', 15); }

QString halfText() { return realText(0.5); }

double textToNumber(const QString& text) {
    bool ok = false;
    const double value = numberLocale().toDouble(text, &ok);
    // Unreadable or empty text, infinities and NaN all become 0, so callers cannot tell them from
    // a typed 0.
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}
