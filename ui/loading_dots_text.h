#pragma once
// The loading screen's animated caption: "加载中" followed by 0 ... dotsCount dots, one step every
// delayBetweenDots seconds of game time.
#include "platform/ui/text.h"

namespace by {

class LoadingDotsText : public Behaviour {
 public:
  static constexpr const char* kCaption = "加载中";

  Ref<Text> text;
  int dotsCount = 3;
  float delayBetweenDots = 0.3f;

  template <class D> static void Describe(D& d) {
    d("text", &LoadingDotsText::text);
    d("dotsCount", &LoadingDotsText::dotsCount);
    d("delayBetweenDots", &LoadingDotsText::delayBetweenDots);
  }

 protected:
  void Update() override;

 private:
  float remaining_ = 0;
  int dots_ = 0;
};

}  // namespace by
