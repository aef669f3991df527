/*
 * Adds renderers to the scene's list and removes them as they are enabled, activated or destroyed,
 * with Track as the single way in and out. It also supplies the style names and the ground's box.
 */
#include "platform/render/data/renderers.h"

#include "platform/core/registry.h"
#include "platform/render/data/render_scene.h"

namespace by {

const std::vector<std::pair<BlockStyle, const char*>>* EnumNames<BlockStyle>::Get() {
  static const std::vector<std::pair<BlockStyle, const char*>> names = {
      {BlockStyle::Plain, "Plain"},     {BlockStyle::Grass, "Grass"},   {BlockStyle::Dirt, "Dirt"},
      {BlockStyle::Stone, "Stone"},     {BlockStyle::Wood, "Wood"},     {BlockStyle::Planks, "Planks"},
      {BlockStyle::Leaves, "Leaves"},   {BlockStyle::Sand, "Sand"},     {BlockStyle::Wool, "Wool"},
      {BlockStyle::Brick, "Brick"},     {BlockStyle::Metal, "Metal"},   {BlockStyle::Crystal, "Crystal"},
      {BlockStyle::Tiles, "Tiles"}};
  // The table is static, so the pointer stays valid for callers.
  return &names;
}

bool Renderer::visible() const { return enabled_ && IsAlive() && gameObject().activeInHierarchy(); }

void Renderer::SetEnabled(bool e) {
  enabled_ = e;
  Track(visible());
}

// Goes by the argument instead of visible(), so the result does not depend on whether the object's
// own state is already updated.
void Renderer::OnOwnerActivation(bool active) { Track(active && enabled_); }
void Renderer::OnComponentDestroyed() { Track(false); }

void Renderer::Track(bool on) {
  auto& list = RenderScene::Get().renderers;
  if (on) list.Add(this, slot_);
  else list.Remove(slot_);
}

Box GroundTiles::box(size_t) const {
  // Lowered by half its thickness so that the top lies at y = 0: a thickness of 0.2 spans -0.2 to
  // 0.
  return Box{{0, -thickness * 0.5f, 0}, {size.x, thickness, size.y}, color, BlockStyle::Tiles, tileSize};
}

const std::vector<Renderer*>& ActiveRenderers() { return RenderScene::Get().renderers.items(); }

BY_COMPONENT(BoxRenderer);
BY_COMPONENT(VoxelModel);
BY_COMPONENT(GroundTiles);

}  // namespace by
