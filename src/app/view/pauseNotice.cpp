// SPDX-License-Identifier: GPL-3.0-or-later

#include "pauseNotice.h"

#include "view/CanvasView.h"

#include <QCoreApplication>
#include <QPainter>

QRect pauseNoticeArea() {
    return QRect(528, 262, 240, 80);
}

void paintPauseNotice(QPainter& painter, const CanvasView& view) {
    if (!view.pauseNoticeShown() || !view.showsOverlays())
        return;
    const QRect area = pauseNoticeArea();
    painter.save();
    // Legible from the back of a room over any drawing: light type on a dark plate that lets the
    // drawing show faintly through.
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0, 0, 0, 210));
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    QFont font = view.font();
    font.setBold(true);
    font.setPixelSize(34);
    painter.setFont(font);
    painter.drawText(area.adjusted(0, 4, 0, -area.height() / 2 + 6), Qt::AlignCenter,
                     QCoreApplication::translate("pauseNotice", "Pozastaveno"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(area.adjusted(0, area.height() / 2 + 2, 0, -6), Qt::AlignCenter,
                     QCoreApplication::translate("pauseNotice", "pokračovat: P"));
    painter.restore();
}
