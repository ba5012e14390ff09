// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"

#include <QHash>
#include <QPointF>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

// Controls as plain data: texts, visibility, label positions and selected option buttons. Every
// change is also logged by name, in order, with the time on clock (if set) beside it, so tests
// can check what a run touched and when.
class FakeControls final : public Controls {
  public:
    void setVisible(const QString& control, bool shown) override {
        visible[control] = shown;
        note(QStringLiteral("setVisible %1 %2").arg(control).arg(shown));
    }
    void setPosition(const QString& label, float left, float top) override {
        positions[label] = QPointF(left, top);
        note(QStringLiteral("setPosition %1").arg(label));
    }
    QString getText(const QString& textBox) const override { return texts.value(textBox); }
    void setText(const QString& textBox, const QString& text) override {
        texts[textBox] = text;
        textHistory[textBox] << text;
        note(QStringLiteral("setText %1").arg(textBox));
    }
    bool isSelected(const QString& optionButton) const override {
        return selected.contains(optionButton);
    }
    void select(const QString& optionButton) override { selected.insert(optionButton); }
    std::int16_t scrollValue(const QString&) const override { return scroll; }
    void closeWindow() override { closed = true; }

    // The time on the clock when the first entry of the log that starts with prefix was made;
    // SIZE_MAX if there is none.
    std::size_t firstLogged(const QString& prefix) const {
        for (qsizetype i = 0; i < log.size(); ++i)
            if (log[i].startsWith(prefix))
                return loggedAt[std::size_t(i)];
        return SIZE_MAX;
    }
    bool positionsFinite() const {
        for (const QPointF& at : positions)
            if (!std::isfinite(at.x()) || !std::isfinite(at.y()))
                return false;
        return true;
    }
    void clearHistory() {
        textHistory.clear();
        log.clear();
        loggedAt.clear();
    }

    QHash<QString, QString> texts;
    QHash<QString, QStringList> textHistory;
    QHash<QString, bool> visible;
    QHash<QString, QPointF> positions;
    QSet<QString> selected;
    QStringList log;
    std::vector<std::size_t> loggedAt;
    std::function<std::size_t()> clock;
    std::int16_t scroll = 1;
    bool closed = false;

  private:
    void note(const QString& entry) {
        log << entry;
        loggedAt.push_back(clock ? clock() : 0);
    }
};
