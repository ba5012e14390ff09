// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Settings and intermediate results live as text in text boxes. Every writer and reader goes
// through these, with the locale in force (QLocale's default, which follows the system).

// Plain decimal digits, no group separator: "8", "4000".
QString wholeText(long long value);
// At most 15 significant digits, the digits 0 to 9 and the locale's decimal separator: "0,5" in
// Czech.
QString realText(double value);
// The text the "Red" option writes: the locale's text of 0.5.
QString halfText();
// The locale's reading of a text. A text that is not a number, or reads as infinite or NaN,
// gives 0.
double textToNumber(const QString& text);
// The same reading, none where textToNumber gives 0 for a text that is no (finite) number.
std::optional<double> textAsNumber(const QString& text);
