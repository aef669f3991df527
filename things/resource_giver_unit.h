#pragma once
// Marks a unit that brings things (a farmer): farms and generators treat it as a giver, not a taker.
#include "platform/core/behaviour.h"

namespace by {

class ResourceGiverUnit : public Behaviour {};

}  // namespace by
