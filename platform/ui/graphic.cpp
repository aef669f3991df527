/*
 * Looks up the object's RectTransform on each call, creating one if absent.
 */
#include "platform/ui/graphic.h"

namespace by {

RectTransform& Graphic::rectTransform() { return *GetOrAddComponent<RectTransform>(&gameObject()); }

}  // namespace by
