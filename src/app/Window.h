#pragma once

#include "app/CanvasView.h"
#include "app/WindowControls.h"
#include "raster/RasterCanvas.h"
#include "run/RandomSource.h"

#include <QWidget>
#include <cstdint>
#include <functional>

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
    // The busy work of a run's delays; it calls serve between slices so the window stays live.
    using DelayWork = std::function<void(std::int64_t steps, const std::function<void()>& serve)>;
    // A run drawing on canvas (the window's own, or one that forwards to it), with work doing its
    // delays (none when empty). Whatever a delay holds back is put on the screen before it.
    void runOn(Canvas& canvas, const DelayWork& work);
    RandomSource& random() { return random_; }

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
