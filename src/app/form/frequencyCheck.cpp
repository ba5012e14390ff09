// SPDX-License-Identifier: GPL-3.0-or-later

#include "frequencyCheck.h"

#include "controlNames.h"
#include "numberText.h"

#include <QCoreApplication>
#include <QLineEdit>

// Turns the frequency box's text red and swaps its tooltip for a warning while the text does not
// parse as a number, and puts both back once it does. The checking object belongs to the box and
// is destroyed with it.
const char* const noFrequencyTip = QT_TRANSLATE_NOOP(
    "FrequencyCheck",
    "<p>Kmitočet není číslo: běh s ním počítá jako s nulou a nenakreslí vlnu, globální řetězec "
    "ani značku disperze. Napište číslo (1 je modré světlo, 0,5 červené) nebo zvolte barvu.</p>");

namespace {

const QColor unacceptable(255, 0, 0);

class FrequencyCheck final : public QObject {
  public:
    explicit FrequencyCheck(QLineEdit& box) : QObject(&box), box_(box) {
        connect(&box, &QLineEdit::textChanged, this, [this] { check(); });
        // textChanged reports only later edits, so the text already in the box is judged here.
        check();
    }

  private:
    void check() {
        const bool number = textAsNumber(box_.text()).has_value();
        // Acts only when the verdict flips. Without this, a second bad text in a row would save
        // the warning and the red as the usual look.
        if (number == !marked_)
            return;
        marked_ = !number;
        QPalette palette = box_.palette();
        if (marked_) {
            // The tooltip the box had, for when its text is a number again.
            usualTip_ = box_.toolTip();
            usualText_ = palette.color(QPalette::Text);
            palette.setColor(QPalette::Text, unacceptable);
            box_.setToolTip(QCoreApplication::translate("FrequencyCheck", noFrequencyTip));
        } else {
            palette.setColor(QPalette::Text, usualText_);
            box_.setToolTip(usualTip_);
        }
        box_.setPalette(palette);
    }

    QLineEdit& box_;
    bool marked_ = false;
    QString usualTip_;
    QColor usualText_;
};

} // namespace

// A tooltip set while the box is marked replaces the warning and is lost at the next valid number,
// so set tooltips first.
void markTextsThatAreNoFrequency(QWidget& window) {
    new FrequencyCheck(*window.findChild<QLineEdit*>(QString::fromUtf8(ctl::nKmitocet)));
}
