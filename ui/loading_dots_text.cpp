/*
 * Counts frame time down and, each time it drops below zero, rewrites the caption with the next
 * number of dots.
 */
#include "ui/loading_dots_text.h"

#include <algorithm>
#include <string>

#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(LoadingDotsText);

void LoadingDotsText::Update() {
  remaining_ -= Time::deltaTime();
  if (remaining_ >= 0) return;
  remaining_ = delayBetweenDots;
  // With dotsCount 3 the count runs 1, 2, 3, 0 and round again.
  dots_ = dots_ >= dotsCount ? 0 : dots_ + 1;
  if (text) text->SetText(kCaption + std::string(static_cast<size_t>(std::max(dots_, 0)), '.'));
}

}  // namespace by
