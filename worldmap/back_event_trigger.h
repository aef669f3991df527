#pragma once
// The full-screen background of the world map: presses that no interface element takes come here and go
// on to the map cameras, so the buttons above keep their own taps.
#include "platform/core/event.h"
#include "platform/ui/pointer_events.h"

namespace by {

class BackEventTrigger : public BackgroundPointerReceiver,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler {
 public:
  template <class D> static void Describe(D&) {}

  void OnPointerDown(PointerEventData& e) override { OnDown.SafeInvoke(e); }
  void OnPointerUp(PointerEventData& e) override { OnUp.SafeInvoke(e); }
  void OnDrag(PointerEventData& e) override { OnDragged.SafeInvoke(e); }

  Event<const PointerEventData&> OnDown;
  Event<const PointerEventData&> OnUp;
  Event<const PointerEventData&> OnDragged;
};

}  // namespace by
