#pragma once
// Where a kind of thing can be had, for a quest's target: the closest zone that yields it, else the first
// factory building that makes it.
namespace by {

class BackPackController;
struct ThingConfig;
class Transform;

// None (logged) when the scene has no source of the kind.
Transform* SourceOf(const ThingConfig* kind, const BackPackController* player);

}  // namespace by
