// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/handOver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Turns a hand-over into compact JSON and back, so both functions must use the same keys. The
// lesson passes through the lesson file's own encoder and decoder and sits inside as a nested
// object. Decoding insists on a readable lesson and a ready file's name; the other fields fall
// back to defaults when absent. These names are indexed by HandOver::Shown, so their order must
// follow the enum's.
const char* shownNames[] = {"maximised", "fullScreen", "normal"};

} // namespace

QByteArray encodeHandOver(const HandOver& handOver) {
    QJsonObject object;
    object[QStringLiteral("lesson")] =
        QJsonDocument::fromJson(encodeLesson(handOver.lesson)).object();
    object[QStringLiteral("shown")] = QString::fromLatin1(shownNames[int(handOver.shown)]);
    object[QStringLiteral("position")] = QJsonArray{handOver.position.x(), handOver.position.y()};
    object[QStringLiteral("clientAreaAtOne")] =
        QJsonArray{handOver.clientAreaAtOne.width(), handOver.clientAreaAtOne.height()};
    object[QStringLiteral("focus")] = handOver.focus;
    object[QStringLiteral("runTableOpen")] = handOver.runTableOpen;
    object[QStringLiteral("readyFile")] = handOver.readyFile;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<HandOver> decodeHandOver(const QByteArray& bytes) {
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    const LessonReading lesson =
        decodeLesson(QJsonDocument(object.value(QStringLiteral("lesson")).toObject()).toJson());
    if (!lesson.lesson)
        return std::nullopt;
    HandOver handOver;
    handOver.lesson = *lesson.lesson;
    const QString shown = object.value(QStringLiteral("shown")).toString();
    // A name matching none of the three leaves the default, Maximised; "fullScreen" matches at 1,
    // which is Shown::FullScreen.
    for (int i = 0; i < 3; ++i)
        if (shown == QLatin1String(shownNames[i]))
            handOver.shown = HandOver::Shown(i);
    const QJsonArray position = object.value(QStringLiteral("position")).toArray();
    // A missing array reads as zeros, giving (0, 0).
    handOver.position = QPoint(position.at(0).toInt(), position.at(1).toInt());
    const QJsonArray area = object.value(QStringLiteral("clientAreaAtOne")).toArray();
    handOver.clientAreaAtOne = QSizeF(area.at(0).toDouble(), area.at(1).toDouble());
    handOver.focus = object.value(QStringLiteral("focus")).toString();
    handOver.runTableOpen = object.value(QStringLiteral("runTableOpen")).toBool();
    handOver.readyFile = object.value(QStringLiteral("readyFile")).toString();
    // Without this name the new program could not report that its window is up.
    if (handOver.readyFile.isEmpty())
        return std::nullopt;
    return handOver;
}
