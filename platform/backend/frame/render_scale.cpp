/*
 * Chooses the scene's pixel ratio from measured frame times. AddFrame collects a window of
 * durations and JudgeWindow acts on it: a slow median steps down, enough time on budget steps up
 * on trial.
 */
#include "platform/backend/frame/render_scale.h"

#include <algorithm>
#include <cmath>

namespace by {

void RenderScale::SetDevicePixelRatio(float ratio) {
  ratio = ratio > 0 ? ratio : 1;
  if (ratio == device_) return;
  device_ = ratio;
  steps_ = 0;
  window_.clear();
  onTime_ = 0;
  trying_ = false;
}

float RenderScale::Cap() const { return std::min(device_, kMaxPixelRatio); }
float RenderScale::Floor() const { return std::min(device_, 1.0f); }

float RenderScale::pixelRatio() const {
  // With a device ratio of 3 the cap is 2, and the steps give 2, 1.6, 1.28, 1.024 and then the
  // floor of 1.
  return std::max(Cap() * std::pow(kStep, static_cast<float>(steps_)), Floor());
}

bool RenderScale::AddFrame(double seconds) {
  window_.push_back(seconds);
  if (static_cast<int>(window_.size()) < kWindow) return false;
  bool changed = JudgeWindow();
  window_.clear();
  return changed;
}

bool RenderScale::JudgeWindow() {
  std::vector<double> sorted = window_;
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  double median = sorted[kWindow / 2];
  // The median ignores a few stray spikes; at 60 frames a second, long means above about 20.8 ms.
  if (median > budget_ * kLongFrame) {
    onTime_ = 0;
    if (trying_) wait_ = std::min(wait_ * 2, kLongestWait);  // the sharper step was too much after all
    trying_ = false;
    if (AtFloor()) return false;
    ++steps_;
    return true;
  }
  double sum = 0;
  for (double s : window_) sum += s;
  onTime_ += sum;
  if (trying_ && onTime_ >= kFirstTryAfter) trying_ = false;  // it holds
  if (steps_ == 0 || onTime_ < wait_) return false;
  --steps_;
  trying_ = true;
  onTime_ = 0;
  return true;
}

}  // namespace by
