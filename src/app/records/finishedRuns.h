// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// A run of the lesson that ended normally (not stopped), as the table of runs lists it.
struct FinishedRun {
    int number = 0;
    int kinks = 0;
    int paths = 0;               // per corridor
    QString frequencyText;       // "1", the text of 0.5, or a factor the user typed
    std::optional<double> ratio; // none: "nedefinováno"
    double resultantLength = 0;  // of the global resultant, in pixels
    double seconds = 0;          // drawing, from Start to the end without the pauses
};

// The table's columns, their headings, and a run's cells as the locale writes them; the ratio
// and its relative probability as everywhere else in the lesson (ratioForReading,
// probabilityForReading).
enum RunColumn {
    NumberColumn,
    KinksColumn,
    PathsColumn,
    LightColumn,
    RatioColumn,
    ResultantColumn,
    ProbabilityColumn,
    DurationColumn,
    RunColumnCount
};
QStringList runColumnHeadings();
QStringList runCells(const FinishedRun& run);
// What a column sorts by: the number behind the cell (no ratio sorts after every ratio; the
// light sorts by its text).
QVariant runSortKey(const FinishedRun& run, int column);

// Rows of cells as text for a spreadsheet. Tab-separated: for the clipboard. CSV: under a
// locale with a decimal comma ";" between fields, else ","; fields quoted where they hold the
// separator, a quote or a line break.
QString tabSeparated(const QList<QStringList>& rows);
QChar csvSeparator();
QString csvText(const QList<QStringList>& rows);
