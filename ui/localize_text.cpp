/*
 * Sets the text once, in Awake; an empty key leaves the text already there.
 */
#include "ui/localize_text.h"

#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/text.h"

namespace by {

BY_COMPONENT(LocalizeText);

void LocalizeText::Awake() {
  if (key.empty()) return;
  if (auto* text = GetComponent<Text>()) text->text = Sdk::Localize(key);
}

}  // namespace by
