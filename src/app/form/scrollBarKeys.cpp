// SPDX-License-Identifier: GPL-3.0-or-later

#include "scrollBarKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

// An event filter on one scroll bar turns key presses into slider actions before the bar's own key
// handling sees them. actionFor holds the whole key map and answers SliderNoAction for a key that
// is not in it; such a key, like an event of another kind, goes on its normal way. A mapped key
// ends here.
class ClassicScrollKeys final : public QObject {
    Q_OBJECT

  public:
    // The bar is also the filter's parent, so the filter is deleted with it and bar_ stays valid
    // as long as events arrive.
    explicit ClassicScrollKeys(QScrollBar& bar) : QObject(&bar), bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &bar_ || event->type() != QEvent::KeyPress)
            return false;
        const auto action = actionFor(static_cast<QKeyEvent*>(event)->key());
        if (action == QAbstractSlider::SliderNoAction)
            return false;
        // triggerAction works on the value itself and ignores the bar's inverted controls: a Sub
        // step lowers the value, an Add step raises it, and both stop at the range's ends.
        bar_.triggerAction(action);
        // The key counts as handled even when the bar already stands at its end; passed on, it
        // would reach the bar's own inverted handling as well.
        return true;
    }

  private:
    static QAbstractSlider::SliderAction actionFor(int key) {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        // PageDown is the window's: it starts a run, as a presenter's remote expects.
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return QAbstractSlider::SliderNoAction;
        }
    }

    QScrollBar& bar_;
};

} // namespace

void useClassicScrollKeys(QScrollBar& bar) {
    bar.installEventFilter(new ClassicScrollKeys(bar));
}

#include "scrollBarKeys.moc"
