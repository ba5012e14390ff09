// SPDX-License-Identifier: GPL-3.0-or-later

#include "stepOverlay.h"

#include "lesson/ratioReading.h"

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

// Radians reduced to degrees from 0 up to 360.
double degrees(double radians) {
    const double d = std::fmod(radians * 180 / std::numbers::pi, 360.0);
    return d < 0 ? d + 360 : d;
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
    const QStringList keys{QStringLiteral("PgDown nebo šipka vpravo: další trasa"),
                           QStringLiteral("P: pokračovat bez zastavení, Esc: zastavit")};
    if (!overlay.path)
        return QStringList{QStringLiteral("Běh po krocích: první trasa je na řadě")} + keys;
    const DrawnPath& p = *overlay.path;
    const double wavelengths = p.length * p.waveNumber / (2 * std::numbers::pi);
    const QString globalResultant =
        p.globalArrow ? number(lengthBetween(p.globalChainStart, p.globalArrow->head), 2) + " px"
                      : QStringLiteral("žádná (kmitočet není červený ani modrý)");
    return QStringList{
               QStringLiteral("Koridor %1, trasa %2 ze %3")
                   .arg(QString::number(p.corridor), QString::number(p.path),
                        count(p.pathsPerCorridor)),
               QStringLiteral("Délka trasy: %1 px = %2 vlnových délek")
                   .arg(number(p.length, 1), number(wavelengths, 2)),
               QStringLiteral("Směr šipky: %1°").arg(number(degrees(p.phase), 1)),
               QStringLiteral("Výslednice koridoru: %1 px")
                   .arg(number(lengthBetween(p.corridorChainStart, p.corridorArrow.head), 2)),
               QStringLiteral("Globální výslednice: %1").arg(globalResultant),
               QStringLiteral("Poměr zatím: %1").arg(ratioForReading(p.ratioSoFar)),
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
