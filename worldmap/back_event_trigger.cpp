#include "worldmap/back_event_trigger.h"

namespace by {

BY_COMPONENT(BackEventTrigger);

}  // namespace by
