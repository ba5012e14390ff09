// SPDX-License-Identifier: GPL-3.0-or-later

#include "finishedRuns.h"

#include "records/lightReading.h"
#include "records/ratioReading.h"

#include <QCoreApplication>
#include <QLocale>
#include <QVariant>
#include <limits>

namespace {

// Default-constructed, so it follows the application's default locale. Without group separators
// 1234.5 stays "1234.5"; a grouping comma would collide with the comma csvText puts between fields
// in a locale with a decimal point.
QLocale numbersLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Returns plain text as it is and quotes only a field that would break the row. The separator is a
// parameter because it depends on the locale: "2,5" needs quotes between commas but none between
// semicolons.
QString csvField(const QString& text, QChar separator) {
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// The position in this list is the column number, so the order must match RunColumn and runCells.
// The texts are looked up at every call, so the catalogue has to be loaded before the first one.
QStringList runColumnHeadings() {
    return {QCoreApplication::translate("finishedRuns", "Běh"),
            QCoreApplication::translate("finishedRuns", "Zlomy"),
            QCoreApplication::translate("finishedRuns", "Tras v koridoru"),
            QCoreApplication::translate("finishedRuns", "Světlo"),
            QCoreApplication::translate("finishedRuns", "Poměr"),
            QCoreApplication::translate("finishedRuns", "Výslednice (px)"),
            QCoreApplication::translate("finishedRuns", "Relativní pravděpodobnost"),
            QCoreApplication::translate("finishedRuns", "Doba kreslení (s)")};
}

// Cells stand in RunColumn order. Length and duration are rounded to one decimal with the locale's
// decimal sign: 123.46 gives "123,5" under a Czech locale. The counts are written without the
// locale.
QStringList runCells(const FinishedRun& run) {
    const QLocale locale = numbersLocale();
    return {QString::number(run.number),      QString::number(run.kinks),
            QString::number(run.paths),       lightForReading(run.frequencyText),
            ratioForReading(run.ratio),       locale.toString(run.resultantLength, 'f', 1),
            probabilityForReading(run.ratio), locale.toString(run.seconds, 'f', 1)};
}

// Keys come from the unrounded values, so 12.31 and 12.34 still sort apart although both cells
// read 12.3.
QVariant runSortKey(const FinishedRun& run, int column) {
    switch (column) {
    case NumberColumn:
        return run.number;
    case KinksColumn:
        return run.kinks;
    case PathsColumn:
        return run.paths;
    case LightColumn:
        return lightForReading(run.frequencyText);
    case RatioColumn:
        // A run without a ratio gets the largest double, which puts it after every finite ratio.
        return run.ratio.value_or(std::numeric_limits<double>::max());
    case ResultantColumn:
        return run.resultantLength;
    case ProbabilityColumn: // the reverse of the ratio's order; none sorts first
        // Ratio 2 gives 0.25 and ratio 4 gives 0.0625. A square is never negative, so -1 stays
        // below every real key.
        return run.ratio ? 1 / (*run.ratio * *run.ratio) : -1.0;
    case DurationColumn:
        return run.seconds;
    default:
        // An invalid QVariant for a number that is no column, RunColumnCount included.
        return {};
    }
}

// Writes just the rows it is given; a heading line has to be passed in as the first of them.
QString tabSeparated(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        // A copy, since the fields are changed in place and the caller's rows are const.
        QStringList fields = row;
        // A tab or a line break inside a field would split it.
        for (QString& field : fields)
            field.replace(u'\t', u' ').replace(u'\n', u' ');
        // The last row ends in a line break too, and no rows give an empty text.
        text += fields.join(u'\t') + u'\n';
    }
    return text;
}

// A decimal comma would split 0,12 into two fields, hence the semicolon there. It asks the same
// locale that runCells writes its numbers with, so the two agree.
QChar csvSeparator() {
    return numbersLocale().decimalPoint() == QStringLiteral(",") ? u';' : u',';
}

QString csvText(const QList<QStringList>& rows) {
    // Taken once, so quoting and joining use the same character in every row.
    const QChar separator = csvSeparator();
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& field : row)
            fields << csvField(field, separator);
        // CR LF is the usual line end of CSV, unlike the bare line feed of the clipboard text.
        text += fields.join(separator) + QStringLiteral("\r\n");
    }
    return text;
}
