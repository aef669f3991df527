/*
 * A backend without a window: opening and beginning a frame succeed at once, so nothing here paces
 * or ends the loop.
 */
#include <chrono>

#include "platform/backend/backend.h"

namespace by {
namespace {

class HeadlessBackend : public Backend {
 public:
  bool Open(const BackendOptions&) override { return true; }
  bool BeginFrame() override { return true; }
  void EndFrame() override {}
  double Seconds() override {
    using namespace std::chrono;
    // Counted from the clock's own epoch, so only differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  bool headless() const override { return true; }
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace by
