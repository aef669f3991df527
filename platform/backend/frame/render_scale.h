#pragma once
// How sharp the world is drawn: scene pixels per logical (CSS) pixel. Never above 2, however dense the
// screen, nor below 1 (or the screen's own ratio when that is lower); stepped down while frames run long
// and tried one step up again after a spell of frames on time, waiting twice as long after each try that
// failed. The UI is drawn at the screen's full resolution whatever the scale.
#include <vector>

namespace by {

class RenderScale {
 public:
  static constexpr float kMaxPixelRatio = 2;
  static constexpr float kStep = 0.8f;           // each step down draws this fraction of the pixel ratio
  static constexpr int kWindow = 30;             // frames judged together, by their median
  static constexpr double kLongFrame = 1.25;     // times the frame budget: running long
  static constexpr double kFirstTryAfter = 4;    // seconds on time before the first step up
  static constexpr double kLongestWait = 64;

  explicit RenderScale(double frameBudget = 1.0 / 60) : budget_(frameBudget) {}

  // The screen's pixels per logical pixel; a change starts again from the sharpest allowed.
  void SetDevicePixelRatio(float ratio);
  // One frame's duration in seconds; true when the scale changed.
  bool AddFrame(double seconds);

  float devicePixelRatio() const { return device_; }
  float pixelRatio() const;
  // The scene's share of the screen's resolution, (0 ... 1].
  float sceneScale() const { return pixelRatio() / device_; }

 private:
  float Cap() const;
  float Floor() const;
  bool AtFloor() const { return pixelRatio() <= Floor(); }
  bool JudgeWindow();

  double budget_;
  float device_ = 1;
  int steps_ = 0;  // down from the cap
  std::vector<double> window_;
  double onTime_ = 0;  // seconds of windows on time since the last change
  double wait_ = kFirstTryAfter;
  bool trying_ = false;  // the last change was a step up, not yet confirmed
};

}  // namespace by
