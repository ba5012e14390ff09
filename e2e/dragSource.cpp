// SPDX-License-Identifier: GPL-3.0-or-later
// A small window of another program that offers a text to drag: the end-to-end tests drag from it
// onto the program's window, as a person drags text from an editor.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {

class DragSource final : public QLabel {
  public:
    explicit DragSource(const QString& text) : QLabel(text) {
        setWindowTitle(QStringLiteral("drag source"));
        // Above the maximised program's window, wherever the test clicks.
        setWindowFlag(Qt::WindowStaysOnTopHint);
        setAlignment(Qt::AlignCenter);
        setFixedSize(120, 60);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text());
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    DragSource source(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("17"));
    source.move(0, 0);
    source.show();
    return app.exec();
}
