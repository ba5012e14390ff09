// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberText.h"

#include <QLocale>
#include <cmath>

namespace {

QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Locales such as Arabic, Persian or Bengali write numbers in their own digits. The program's
// texts keep the locale's separator but always use the digits 0 to 9, which those locales read
// back as well; the settings compare their texts with "1" and "0" to "8".
QString withPlainDigits(const QLocale& locale, const QString& text) {
    const QList<uint> zeroDigit = locale.zeroDigit().toUcs4();
    const char32_t zero = zeroDigit.isEmpty() ? U'0' : zeroDigit.front();
    if (zero == U'0')
        return text;
    QString plain;
    for (const uint codePoint : text.toUcs4()) {
        const char32_t c = codePoint;
        if (c >= zero && c <= zero + 9)
            plain += QChar(static_cast<char16_t>(u'0' + (c - zero)));
        else
            plain += QString::fromUcs4(&c, 1);
    }
    return plain;
}

} // namespace

QString wholeText(long long value) {
    return QString::number(value);
}

QString realText(double value) {
    const QLocale locale = numberLocale();
    return withPlainDigits(locale, locale.toString(value, 'g', 15));
}

QString halfText() {
    return realText(0.5);
}

double textToNumber(const QString& text) {
    return textAsNumber(text).value_or(0.0);
}

std::optional<double> textAsNumber(const QString& text) {
    bool ok = false;
    const double value = numberLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
