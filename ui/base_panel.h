#pragma once
// The base of every interface panel: how it shows and hides is up to the kind of panel.
#include "platform/core/behaviour.h"

namespace by {

class BasePanel : public Behaviour {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Activate() { gameObject().SetActive(true); }
  virtual void Deactivate() { gameObject().SetActive(false); }
};

}  // namespace by
