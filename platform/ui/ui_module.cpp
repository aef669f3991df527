/*
 * Routes pointers to UI objects, lays canvases out and collects their geometry. The input phase
 * feeds down, move and up events, tied together by a per-pointer state that remembers which
 * objects took the press, the click and the drag. The UI phase places canvases from parent to
 * child, then the world anchors. Drawing and hit testing share the canvas order and the tree walk,
 * so what is drawn last is hit first.
 */
#include "platform/ui/ui_module.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/render/data/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/scale_to_fit.h"
#include "platform/ui/world_anchor.h"

namespace by {
namespace {

// Sibling indices from the root down: the hierarchy's drawing order.
std::vector<int> HierarchyPath(GameObject& go) {
  // Vectors compare element by element and a prefix comes first, so an object at {2} sorts before
  // its child {2, 0}, and both before {3}.
  std::vector<int> path;
  Transform* t = &go.transform();
  for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
  path.push_back(t->gameObject().RootIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

bool DrivesLayout(const GameObject& go) {
  for (auto& c : go.components())
    if (c->IsAlive() && c->DrivesLayout()) return true;
  return false;
}

// A rectangle placed, fitted and sized by the components on its object, its children arranged.
void ArrangeDriven(GameObject& go, RectTransform& rt, const Rect& parentRect) {
  if (auto* safe = go.GetComponent<SafeArea>()) safe->Fit();
  rt.Apply(parentRect);
  if (auto* fitter = go.GetComponent<ContentSizeFitter>()) {
    fitter->Fit(rt);
    // Repeated so that the scaling and the groups below work on the fitted size, not the one
    // before.
    rt.Apply(parentRect);
  }
  if (auto* fit = go.GetComponent<ScaleToFitParent>()) fit->Fit(rt, parentRect);
  for (auto* group : go.GetComponents<LayoutGroup>())
    if (group->enabled()) group->Arrange(rt);
}

// A parent is finished before its children, because each child is placed in the parent's
// rectangle. An inactive object ends the descent, so its subtree keeps the rectangles it had.
void LayoutTree(GameObject& go, const Rect& parentRect) {
  if (!go.activeSelf()) return;
  auto* rt = GetOrAddComponent<RectTransform>(&go);
  if (DrivesLayout(go)) ArrangeDriven(go, *rt, parentRect);
  else rt->Apply(parentRect);
  for (Transform* child : std::vector<Transform*>(go.transform().children()))
    LayoutTree(child->gameObject(), rt->rect());
}

void LayoutCanvas(Canvas& c) {
  auto* rt = GetOrAddComponent<RectTransform>(&c.gameObject());
  if (c.renderMode == RenderMode::ScreenSpaceOverlay) {
    // The canvas is sized in its own units and scaled back to pixels: a 1920x1080 screen at factor
    // 2 gives a 960x540 rectangle, scaled by 2 around (960, 540). Positions under an overlay
    // canvas are therefore screen pixels.
    float s = c.scaleFactor();
    Vec2 screen(Screen::width(), Screen::height());
    c.transform().SetPositionAndRotation(Vec3(screen * 0.5f, 0), kIdentity);
    c.transform().SetLocalScale(Vec3(s, s, 1));
    rt->pivot = Vec2(0.5f);
    rt->sizeDelta = screen / s;
  }
  rt->ApplyAsRoot();
  for (auto* group : c.gameObject().GetComponents<LayoutGroup>())
    if (group->enabled()) group->Arrange(*rt);
  for (Transform* child : std::vector<Transform*>(c.transform().children()))
    LayoutTree(child->gameObject(), rt->rect());
}

// Walks a canvas in drawing order with the canvas-group state of each object.
template <class F>
void Walk(GameObject& go, GroupState state, F&& f) {
  // Returning here drops the whole subtree, not just this object. The state comes by value, so
  // what one branch multiplies in does not reach its siblings.
  if (!go.IsAlive() || !go.activeInHierarchy()) return;
  if (auto* anchor = go.GetComponent<WorldAnchor>(); anchor && anchor->enabled() && anchor->behindCamera()) return;
  if (auto* g = go.GetComponent<CanvasGroup>()) {
    // Reset before the group's own values go in: under a parent at 0.5, a group at 0.5 gives 0.25,
    // or 0.5 when it ignores its parents.
    if (g->ignoreParentGroups) state = GroupState{};
    state.alpha *= g->alpha;
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  f(go, state);
  for (Transform* child : std::vector<Transform*>(go.transform().children())) Walk(child->gameObject(), state, f);
}

void AppendGraphic(Graphic& g, float alpha, bool world, UIMesh& scratch, UIMesh& out) {
  auto* rt = GetOrAddComponent<RectTransform>(&g.gameObject());
  scratch.Clear();
  g.Populate(scratch, rt->rect());
  const glm::mat4& m = g.transform().localToWorldMatrix();
  uint32_t base = static_cast<uint32_t>(out.vertices.size());
  Vec4 tint = g.stateTint * Vec4(1, 1, 1, alpha);
  for (UIVertex v : scratch.vertices) {
    v.position = Vec3(m * Vec4(v.position, 1));
    if (!world) v.position.z = 0;
    v.color *= tint;
    // The outline takes the tint's alpha but keeps its own colour.
    v.outlineColor.a *= tint.a;
    out.vertices.push_back(v);
  }
  for (uint32_t i : scratch.indices) out.indices.push_back(base + i);
}

template <class T>
GameObject* HandlerUp(GameObject* go) {
  // Climbs from the object itself to the nearest one with a live handler of this kind. A disabled
  // behaviour is passed over, so a parent may take the event instead.
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject().components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (c->IsAlive() && dynamic_cast<T*>(c.get()) && (!b || b->isActiveAndEnabled())) return &t->gameObject();
    }
  return nullptr;
}

template <class T, class F>
void Send(GameObject* go, F&& f) {
  // Reaches the enabled handlers on this one object and does not climb. Each is checked just
  // before its call, since an earlier handler may have disabled it.
  if (!go || !go->IsAlive()) return;
  for (auto* c : go->GetComponents<Component>()) {
    auto* handler = dynamic_cast<T*>(c);
    auto* b = dynamic_cast<Behaviour*>(c);
    if (handler && c->IsAlive() && (!b || b->isActiveAndEnabled())) f(*handler);
  }
}

}  // namespace

UIModule::UIModule(World& world) {
  // The input module applies the device events first.
  world.Module<Input>();
  world.AddSystem(Phase::Input, [this] { ReadInput(); });
  world.AddSystem(Phase::UI, [this] { Layout(); });
}

void UIModule::TrackCanvas(Canvas* c, bool on) {
  std::erase(canvases_, c);
  if (on) canvases_.push_back(c);
}

void UIModule::TrackReceiver(BackgroundPointerReceiver* r, bool on) {
  // Adding again moves the receiver to the end, and PressTarget asks from the end, so the latest
  // enabled one wins.
  std::erase(receivers_, r);
  if (on) receivers_.push_back(r);
}

void UIModule::TrackAnchor(WorldAnchor* a, bool on) {
  std::erase(anchors_, a);
  if (on) anchors_.push_back(a);
}

// Root canvases in drawing order: sortingOrder decides and the hierarchy path breaks ties. Nested
// canvases are left out because the walk of their root reaches them.
std::vector<Canvas*> UIModule::SortedCanvases(bool overlay) {
  std::vector<std::pair<std::pair<int, std::vector<int>>, Canvas*>> keyed;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas() && (c->renderMode == RenderMode::ScreenSpaceOverlay) == overlay)
      keyed.push_back({{c->sortingOrder, HierarchyPath(c->gameObject())}, c});
  std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  for (auto& k : keyed) out.push_back(k.second);
  return out;
}

std::vector<Canvas*> UIModule::CanvasesTopFirst() {
  auto list = SortedCanvases(true);
  std::reverse(list.begin(), list.end());
  return list;
}

void UIModule::Layout() {
  for (bool overlay : {true, false})
    for (Canvas* c : SortedCanvases(overlay)) LayoutCanvas(*c);
  // Anchored elements move within canvases that are already in place.
  for (auto* a : std::vector<WorldAnchor*>(anchors_))
    if (a->isActiveAndEnabled()) {
      a->Place();
      GetOrAddComponent<RectTransform>(&a->gameObject())->Apply();
    }
}

void UIModule::BuildDrawList(UIDrawList& out) {
  out.overlay.Clear();
  out.world.Clear();
  UIMesh scratch;
  for (bool overlay : {true, false})
    for (Canvas* c : SortedCanvases(overlay))
      Walk(c->gameObject(), GroupState{}, [&](GameObject& go, const GroupState& state) {
        // Skips only this object's graphics: the walk goes on, as a child group that ignores its
        // parents may still be visible.
        if (state.alpha <= 0) return;
        for (auto* g : go.GetComponents<Graphic>())
          if (g->enabled()) AppendGraphic(*g, state.alpha, !overlay, scratch, overlay ? out.overlay : out.world);
      });
}

std::vector<Graphic*> UIModule::RaycastAll(Vec2 p) {
  std::vector<Graphic*> hits;
  for (Canvas* c : SortedCanvases(true))
    Walk(c->gameObject(), GroupState{}, [&](GameObject& go, const GroupState& state) {
      // Alpha plays no part here, so a fully transparent graphic still takes hits while its groups
      // block raycasts.
      if (!state.blocksRaycasts) return;
      for (auto* g : go.GetComponents<Graphic>()) {
        Vec2 local;
        if (g->enabled() && g->raycastTarget && g->rectTransform().ScreenToLocal(p, local) &&
            g->rectTransform().rect().Contains(local))
          hits.push_back(g);
      }
    });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* UIModule::PressTarget(Vec2 p) {
  auto hits = RaycastAll(p);
  if (!hits.empty()) return &hits.front()->gameObject();
  for (auto it = receivers_.rbegin(); it != receivers_.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) return &(*it)->gameObject();
  return nullptr;
}

void UIModule::ReadInput() {
  // One frame can hold a whole tap, so down, move and up go out in that order.
  for (const Pointer& p : std::vector<Pointer>(Input::Get().pointers())) {
    if (p.down) PointerDown(p.id, p.pressPosition);
    if (p.held || p.up) PointerMove(p.id, p.position);
    if (p.up) PointerUp(p.id, p.position);
  }
}

void UIModule::PointerDown(int id, Vec2 pos) {
  PointerState& s = pointers_[id];
  s = PointerState{};
  s.data.pointerId = id;
  s.data.position = s.data.pressPosition = pos;
  s.data.eligibleForClick = true;
  GameObject* hit = PressTarget(pos);
  GameObject* down = HandlerUp<IPointerDownHandler>(hit);
  // The roles are searched separately: for a button inside a scrolling list, the click can go to
  // the button and the drag to the list.
  s.clickTarget = HandlerUp<IPointerClickHandler>(hit);
  // Without a down handler the click target holds the press, so it can still be told of the
  // release.
  s.press = down ? down : s.clickTarget.get();
  s.drag = HandlerUp<IDragHandler>(hit);
  s.data.pointerPress = s.press.get();
  s.data.pointerDrag = s.drag.get();
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
}

void UIModule::PointerMove(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  s.data.delta = pos - s.data.position;
  s.data.position = pos;
  s.data.pointerPress = s.press.get();
  s.data.pointerDrag = s.drag.get();
  if (!s.drag) return;
  // Measured from the press, not from the last move: going from (100, 100) to (106, 108) is
  // exactly 10 and starts the drag.
  if (!s.data.dragging && (!s.data.useDragThreshold || glm::length(pos - s.data.pressPosition) >= kDragThreshold)) {
    s.data.dragging = true;
    Send<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
    // A drag taken by another object than the press cancels the press (a list scrolled from a button).
    if (s.press != s.drag) {
      Send<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
      s.data.eligibleForClick = false;
      // Cleared so that PointerUp does not send this object a second up event.
      s.press = nullptr;
      s.data.pointerPress = nullptr;
    }
  }
  if (s.data.dragging && s.data.delta != Vec2(0))
    Send<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(s.data); });
}

void UIModule::PointerUp(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and removed before the handlers run, so one that calls back into the module finds this
  // pointer already finished.
  PointerState s = it->second;
  pointers_.erase(it);
  s.data.delta = pos - s.data.position;
  s.data.position = pos;
  s.data.pointerPress = s.press.get();
  s.data.pointerDrag = s.drag.get();
  Send<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
  // A click needs the release over what took the press.
  GameObject* releasedOver = HandlerUp<IPointerClickHandler>(PressTarget(pos));
  if (s.data.eligibleForClick && s.clickTarget && releasedOver == s.clickTarget.get())
    Send<IPointerClickHandler>(s.clickTarget.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
  // Comes last, after up and click. A drag by the pressed object itself does not cancel the click,
  // so both can follow one release.
  if (s.data.dragging) Send<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
}

void BackgroundPointerReceiver::OnEnable() { UIModule::Get().TrackReceiver(this, true); }
void BackgroundPointerReceiver::OnDisable() { UIModule::Get().TrackReceiver(this, false); }

BY_COMPONENT(BackgroundPointerReceiver);

}  // namespace by
