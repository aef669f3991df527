#pragma once
// A small line in the level interface while the data folder refuses writes (read-only, full disk):
// the player's progress is not being saved. It goes as soon as a write succeeds again.
#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace by {

class SaveFailedNotice : public Behaviour {
 public:
  Ref<Text> noticeText;  // on a child of this object, shown only while writes fail

  template <class D> static void Describe(D& d) { d("noticeText", &SaveFailedNotice::noticeText); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(bool shown);
};

}  // namespace by
