// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface/Controls.h"

#include <QHash>
#include <QPointF>
#include <QSet>
#include <QStringList>

// Controls as plain data: texts, visibility, label positions and selected option buttons. Every
// call is also logged by name, in order, so tests can check what a run touched and when.
class FakeControls final : public Controls {
  public:
    void setVisible(const QString& control, bool shown) override {
        visible[control] = shown;
        log << QStringLiteral("setVisible %1 %2").arg(control).arg(shown);
    }
    void setPosition(const QString& label, float left, float top) override {
        positions[label] = QPointF(left, top);
        log << QStringLiteral("setPosition %1").arg(label);
    }
    QString getText(const QString& textBox) const override { return texts.value(textBox); }
    void setText(const QString& textBox, const QString& text) override {
        texts[textBox] = text;
        textHistory[textBox] << text;
    }
    bool isSelected(const QString& optionButton) const override {
        return selected.contains(optionButton);
    }
    void select(const QString& optionButton) override { selected.insert(optionButton); }
    std::int16_t scrollValue(const QString&) const override { return scroll; }
    void closeWindow() override { closed = true; }

    QHash<QString, QString> texts;
    QHash<QString, QStringList> textHistory;
    QHash<QString, bool> visible;
    QHash<QString, QPointF> positions;
    QSet<QString> selected;
    QStringList log;
    std::int16_t scroll = 1;
    bool closed = false;
};
