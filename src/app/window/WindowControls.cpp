// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowControls.h"

#include "RasterCanvas.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <cmath>

WindowControls::WindowControls(QWidget& window, const RasterCanvas& canvas)
    : window_(window), canvas_(canvas) {}

template <typename T> T& WindowControls::find(const QString& name) const {
    T* widget = window_.findChild<T*>(name);
    // Names come from the program itself: a miss is a programming error, never user input.
    if (!widget)
        qFatal("the window has no control named %s", qPrintable(name));
    return *widget;
}

void WindowControls::setVisible(const QString& control, bool shown) {
    find<QWidget>(control).setVisible(shown);
}

void WindowControls::setPosition(const QString& label, float left, float top) {
    const double scale = canvas_.pixelsPerUnit();
    find<QWidget>(label).move(static_cast<int>(std::lround(left * scale)),
                              static_cast<int>(std::lround(top * scale)));
}

QString WindowControls::getText(const QString& textBox) const {
    return find<QLineEdit>(textBox).text();
}

std::function<QString()> WindowControls::textReader(const QString& textBox) const {
    // The box lives as long as the window, and with it these controls.
    const QLineEdit* box = &find<QLineEdit>(textBox);
    return [box] { return box->text(); };
}

void WindowControls::setText(const QString& textBox, const QString& text) {
    auto& box = find<QLineEdit>(textBox);
    box.setText(text);
    // A text box shows its text from the first letter; only typing scrolls it.
    box.setCursorPosition(0);
}

bool WindowControls::isSelected(const QString& optionButton) const {
    return find<QRadioButton>(optionButton).isChecked();
}

void WindowControls::select(const QString& optionButton) {
    // A click selects the button, deselects the others of its frame and runs its handler.
    find<QRadioButton>(optionButton).click();
}

std::int16_t WindowControls::scrollValue(const QString& scrollBar) const {
    return static_cast<std::int16_t>(find<QScrollBar>(scrollBar).value());
}

void WindowControls::closeWindow() {
    window_.close();
}
