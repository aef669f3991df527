/*
 * Puts the in and out amounts through one helper, so both texts follow the same rule; an unset
 * text is skipped and the other still written.
 */
#include "production/in_out_factory_visual_texts.h"

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/ui/text.h"

namespace by {

BY_COMPONENT(InOutFactoryVisualTexts);

namespace {
void Show(const Ref<Text>& text, int value) {
  if (!text) return;
  text->SetText(Fmt("{0}x", value));
  text->gameObject().SetActive(value > 1);
}
}  // namespace

void InOutFactoryVisualTexts::SetValues(int inValue, int outValue) {
  Show(inProductionText, inValue);
  Show(outProductionText, outValue);
}

}  // namespace by
