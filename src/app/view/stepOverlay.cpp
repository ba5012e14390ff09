// SPDX-License-Identifier: GPL-3.0-or-later

#include "stepOverlay.h"

#include "numberText.h"
#include "records/ratioReading.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Clear on the black corridors, the grey ground and the green resultant alike, on a projector.
const QColor highlight(255, 0, 255);
constexpr double pathWidth = 3;
// A chain's arrow is 20 / n px (4.13 / n in the global chain): at 100 paths too short to see.
// Its end is ringed, and the arrow is shown again this long from its tail.
constexpr double ringRadius = 7;
constexpr double shownArrowLength = 22;
// Where the readout stands: right of the chains, below the dispersion chart.
const QPointF readoutPlace(540, 305);
constexpr int readoutPadding = 4;
// Turns to a thousandth: times 360 they give the direction to under half a degree.
constexpr int turnDecimals = 3;

QPointF at(RunPoint p) {
    return {p.x, p.y};
}

QString number(double value, int decimals) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString count(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

double lengthBetween(RunPoint a, RunPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The run adds this to a path's length before it turns the arrow (frequency.h).
constexpr double phaseLengthAdded = 10;

// Degrees reduced to 0 up to 360.
double reduced(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

// A run's angle turns clockwise on the screen (y grows downwards). A school protractor measures
// counter-clockwise from the straight direction from the source to the detector (to the right).
double protractorDegrees(double runRadians) {
    return reduced(-runRadians * 180 / std::numbers::pi);
}

// The phase in wavelengths and in the arrow's turns (negative: clockwise), so that a pupil finds
// the direction as turns × 360° reduced to a turn; or, for a text the run cannot turn the arrow
// with, what the run did instead.
QString phaseReading(const DrawnPath& p, double phaseLength, const QString& frequencyText) {
    const std::optional<double> frequency = textAsNumber(frequencyText);
    if (!frequency)
        return QCoreApplication::translate("stepOverlay",
                                           "Fáze: kmitočet „%1“ není číslo, běh počítá s nulou: "
                                           "šipka se neotáčí")
            .arg(frequencyText);
    if (*frequency == 0)
        return QCoreApplication::translate("stepOverlay",
                                           "Fáze: kmitočet 0 nemá vlnovou délku, šipka se neotáčí");
    const double wavelengths = phaseLength * p.waveNumber / (2 * std::numbers::pi);
    if (!std::isfinite(wavelengths) || !std::isfinite(phaseLength * p.waveNumber))
        return QCoreApplication::translate("stepOverlay",
                                           "Fáze: nekonečno (kmitočet %1 je příliš velký), běh "
                                           "kreslí šipku vpravo")
            .arg(frequencyText);
    // A number written with decimals takes the genitive singular in Czech: "3,402 vlnové délky".
    return QCoreApplication::translate("stepOverlay",
                                       "Fáze: %1 px = %2 vlnové délky, šipka se otočí o %3 otáčky")
        .arg(number(phaseLength, 1), number(wavelengths, turnDecimals),
             number(-wavelengths, turnDecimals));
}

void paintArrow(QPainter& painter, const ChainArrow& arrow) {
    const QPointF tail = at(arrow.tail);
    const QPointF head = at(arrow.head);
    painter.setPen(QPen(highlight, pathWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tail, head);
    painter.setPen(QPen(highlight, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(head, ringRadius, ringRadius);
    // The arrow enlarged, with its point, so its direction shows however short it is.
    const double angle = std::atan2(arrow.head.y - arrow.tail.y, arrow.head.x - arrow.tail.x);
    const QPointF tip = tail + QPointF(std::cos(angle), std::sin(angle)) * shownArrowLength;
    painter.setPen(QPen(highlight, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tail, tip);
    QPainterPath point;
    const double spread = 0.45;
    point.moveTo(tip);
    point.lineTo(tip - QPointF(std::cos(angle - spread), std::sin(angle - spread)) * 8);
    point.lineTo(tip - QPointF(std::cos(angle + spread), std::sin(angle + spread)) * 8);
    point.closeSubpath();
    painter.setBrush(highlight);
    painter.drawPath(point);
    painter.setBrush(Qt::NoBrush);
}

void paintHighlight(QPainter& painter, const DrawnPath& path) {
    QPolygonF line;
    for (const RunPoint& p : path.points)
        line << at(p);
    painter.setPen(QPen(highlight, pathWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    paintArrow(painter, path.corridorArrow);
    if (path.globalArrow)
        paintArrow(painter, *path.globalArrow);
    if (path.bar) {
        painter.setPen(QPen(highlight, 2));
        const QRectF around = QRectF(at(path.bar->top), at(path.bar->foot)).normalized();
        painter.drawRect(around.adjusted(-3, -3, 3, 3));
    }
}

void paintReadout(QPainter& painter, const QStringList& lines, const QRect& area) {
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QRectF box(readoutPlace, QSizeF(width + 2 * readoutPadding,
                                    lines.size() * metrics.lineSpacing() + 2 * readoutPadding));
    // In a narrow window it moves left rather than be cut off.
    if (box.right() > area.right() - 2)
        box.moveRight(std::max<double>(area.right() - 2, box.width()));
    const QPalette palette = QToolTip::palette();
    painter.setPen(QPen(palette.color(QPalette::ToolTipText), 1));
    painter.setBrush(palette.color(QPalette::ToolTipBase));
    painter.drawRect(box);
    painter.setFont(font);
    QPointF baseline = box.topLeft() + QPointF(readoutPadding, readoutPadding + metrics.ascent());
    for (const QString& line : lines) {
        painter.drawText(baseline, line);
        baseline.ry() += metrics.lineSpacing();
    }
}

} // namespace

QStringList stepReadout(const StepOverlay& overlay) {
    const QStringList keys{
        QCoreApplication::translate("stepOverlay", "PgDown nebo šipka vpravo: další trasa"),
        QCoreApplication::translate("stepOverlay", "P: pokračovat bez zastavení, Esc: zastavit")};
    if (!overlay.path)
        return QStringList{QCoreApplication::translate("stepOverlay",
                                                       "Běh po krocích: první trasa je na řadě")} +
               keys;
    const DrawnPath& p = *overlay.path;
    // The arrow turns with the path's length plus 10 px, as the run computes it.
    const double phaseLength = p.length + phaseLengthAdded;
    const QString globalResultant =
        p.globalArrow
            ? number(lengthBetween(p.globalChainStart, p.globalArrow->head), 2) + " px"
            : QCoreApplication::translate("stepOverlay", "žádná (kmitočet není červený ani modrý)");
    // "z" before digits: "trasa 1 z 5".
    return QStringList{
               QCoreApplication::translate("stepOverlay", "Koridor %1, trasa %2 z %3")
                   .arg(QString::number(p.corridor), QString::number(p.path),
                        count(p.pathsPerCorridor)),
               QCoreApplication::translate("stepOverlay",
                                           "Délka trasy: %1 px, pro fázi o 10 px víc: %2 px")
                   .arg(number(p.length, 1), number(phaseLength, 1)),
               phaseReading(p, phaseLength, overlay.frequencyText),
               QCoreApplication::translate(
                   "stepOverlay",
                   "Směr šipky: %1° (proti hodinovým ručičkám od směru zdroj → detektor)")
                   .arg(number(protractorDegrees(p.phase), 1)),
               QCoreApplication::translate("stepOverlay", "Výslednice koridoru: %1 px")
                   .arg(number(lengthBetween(p.corridorChainStart, p.corridorArrow.head), 2)),
               QCoreApplication::translate("stepOverlay", "Globální výslednice: %1")
                   .arg(globalResultant),
               QCoreApplication::translate("stepOverlay", "Poměr zatím: %1")
                   .arg(ratioForReading(p.ratioSoFar)),
           } +
           keys;
}

void paintStepOverlay(QPainter& painter, const StepOverlay* overlay, const QRect& area) {
    if (!overlay || !overlay->shown)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (overlay->path)
        paintHighlight(painter, *overlay->path);
    paintReadout(painter, stepReadout(*overlay), area);
    painter.restore();
}
