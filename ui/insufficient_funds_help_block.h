#pragma once
// A help entry of the insufficient-funds panel that only opens from a given level on: below it the
// button is replaced by "available on level N" and the icon turns grey.
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace by {

class InsufficientFundsHelpBlock : public Behaviour {
 public:
  int sinceLevel = 0;  // level index from which the button is offered
  Ref<GameObject> buttonObject;
  Ref<Text> sinceText;
  Ref<Image> iconImage;

  template <class D> static void Describe(D& d) {
    d("sinceLevel", &InsufficientFundsHelpBlock::sinceLevel);
    d("buttonObject", &InsufficientFundsHelpBlock::buttonObject);
    d("sinceText", &InsufficientFundsHelpBlock::sinceText);
    d("iconImage", &InsufficientFundsHelpBlock::iconImage);
  }

 protected:
  void Awake() override;
};

}  // namespace by
