#pragma once

#include "app/CanvasView.h"
#include "app/WindowControls.h"
#include "canvas/RasterCanvas.h"
#include "run/RandomSource.h"

#include <QWidget>

// The program's one window, frmLumiweave: the canvas, the controls on it and their handlers.
class Window final : public QWidget {
  public:
    Window();

    RasterCanvas& canvas() { return canvas_; }
    Controls& controls() { return controls_; }
    CanvasView& canvasView() { return *view_; }
    bool runInProgress() const { return running_; }

    // The Click handler of cmdStart: one complete run, blocking the event loop.
    void startRun();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void connectHandlers();
    void serveWindowSystem();

    RasterCanvas canvas_;
    WindowControls controls_;
    SeededRandom random_;
    CanvasView* view_ = nullptr;
    bool running_ = false;
    bool serving_ = false;
    bool closeRequested_ = false;
};
