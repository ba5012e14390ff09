#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

// Holds back the user's clicks and keys while a run serves the window system, and hands them on
// in their order when it ends, as if they had waited in the queue. Window-system requests
// (repaints, liveness checks, the close button) pass at once.
class InputHold final : public QObject {
  public:
    InputHold();
    ~InputHold() override;

    // Posts the held input to its windows, in order, and holds nothing more.
    void release();

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};
