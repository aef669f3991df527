/*
 * Gathers one frame's drawing data from the world into a flat list. With a main camera it adds
 * boxes, particles and outlines; with a texture camera shown it fills a nested list; the UI goes
 * in last. Order matters: the lighting is set before the texture view copies it, and the view
 * before the outlines measure distances from it.
 */
#include "platform/backend/frame/frame_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/particles.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/light.h"
#include "platform/render/data/outline.h"
#include "platform/render/data/render_scene.h"
#include "platform/render/data/render_settings.h"
#include "platform/render/data/renderers.h"
#include "platform/render/data/texture_camera.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_module.h"

namespace by {
namespace {

// Equals m * translate(center) * scale(size) without the extra matrix products. With an identity
// m, a center of (1, 2, 3) and a size of (2, 1, 1), the first column becomes (2, 0, 0) and the
// last (1, 2, 3).
glm::mat4 BoxModel(const glm::mat4& m, const Box& b) {
  glm::mat4 model = m;
  model[3] = m * Vec4(b.center, 1);
  model[0] *= b.size.x;
  model[1] *= b.size.y;
  model[2] *= b.size.z;
  return model;
}

BoxParams ParamsOf(const Box& b) { return BoxParams{static_cast<float>(b.style), b.patternScale, 0, 0}; }

DrawView ViewOf(const Camera& cam) {
  DrawView v;
  v.viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
  v.position = cam.transform().position();
  v.forward = cam.transform().forward();
  v.orthographic = cam.orthographic;
  return v;
}

DrawLighting LightingOf(const Light* sun) {
  const auto& look = RenderSettings::Get();
  const auto& q = QualitySettings::Get();
  DrawLighting l;
  l.skyColor = Vec3(look.skyColor);
  l.ambient = Vec3(look.ambientLight);
  l.fog = look.fog;
  l.fogColor = Vec3(look.fogColor);
  l.fogStart = look.fogStartDistance;
  l.fogEnd = look.fogEndDistance;
  l.sun = sun != nullptr;
  if (sun) {
    l.sunDirection = sun->transform().forward();
    l.sunColor = Vec3(sun->color) * sun->intensity;
    l.shadowStrength = sun->shadowStrength;
  }
  // Shadows need a sun, its own flag, the quality flag and a positive distance; missing one of
  // them turns them off.
  l.shadows = sun && sun->shadows && q.shadows && q.shadowDistance > 0;
  l.shadowDistance = q.shadowDistance;
  l.shadowResolution = q.shadowResolution;
  return l;
}

// Every visible renderer's boxes, or only those within `reach` of `near` when it is positive.
void AddBoxes(FrameDrawList& out, Vec3 near = Vec3(0), float reach = 0) {
  for (Renderer* r : ActiveRenderers()) {
    if (!r->visible()) continue;
    // The distance is taken to the renderer's origin, whatever the extent of its boxes, and
    // compared squared to save a root: with a reach of 10, a renderer 11 away gives 121 > 100 and
    // is skipped.
    if (reach > 0 && SqrDistance(r->transform().position(), near) > reach * reach) continue;
    const glm::mat4& m = r->transform().localToWorldMatrix();
    for (size_t i = 0, n = r->boxCount(); i < n; ++i) {
      Box b = r->box(i);
      Vec4 color = b.color * r->tint;
      if (color.a <= 0) continue;
      out.boxes.push_back(BoxInstance{BoxModel(m, b), color, ParamsOf(b)});
      // This list runs parallel to the boxes, one flag for each at the same index. The skip for
      // invisible colors therefore comes before both pushes.
      out.castsShadow.push_back(r->castShadows ? 1 : 0);
    }
  }
}

// Each box of an outlined object, grown by the outline's width in pixels at the box's distance.
void AddOutlines(const Camera& cam, int height, FrameDrawList& out) {
  const DrawView& view = out.view;
  // World units covered by one pixel, at distance 1 for a perspective camera and at any depth for
  // an orthographic one. A 60 degree field over 960 pixels gives 2 * tan(30°) / 960, about 0.0012.
  float pixelSize = (cam.orthographic ? 2 * cam.orthographicSize : 2 * std::tan(cam.fieldOfView * kDeg2Rad * 0.5f)) /
                    static_cast<float>(std::max(height, 1));
  for (Outline* o : RenderScene::Get().outlines) {
    if (!o->isActiveAndEnabled()) continue;
    for (Renderer* r : o->GetComponentsInChildren<Renderer>()) {
      if (!r->visible()) continue;
      const glm::mat4& m = r->transform().localToWorldMatrix();
      for (size_t i = 0, n = r->boxCount(); i < n; ++i) {
        glm::mat4 model = BoxModel(m, r->box(i));
        float distance = view.orthographic ? 1.0f : glm::length(Vec3(model[3]) - view.position);
        // Doubled because an axis spans both sides of the box: 3 pixels at distance 10 with a
        // pixel size of 0.0012 add 0.072 to the length, 0.036 on each side.
        float grow = o->outlineWidth * pixelSize * distance * 2;
        for (int axis = 0; axis < 3; ++axis) {
          float len = glm::length(Vec3(model[axis]));
          // Adding a length instead of multiplying by a fixed factor gives thin and long sides the
          // same rim. An axis of almost no length is left alone, since dividing by it would blow
          // up.
          if (len > 1e-6f) model[axis] *= (len + grow) / len;
        }
        out.outlines.push_back(BoxInstance{model, o->outlineColor, BoxParams{}});
      }
    }
  }
}

// Small spinning cubes that shrink away at the end of their life.
void AddParticles(FrameDrawList& out) {
  float t = static_cast<float>(Time::time());
  for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
    const auto& list = ps->particles();
    for (size_t i = 0; i < list.size(); ++i) {
      const Particle& p = list[i];
      float life = p.lifetime > 0 ? Clamp01(p.remaining / p.lifetime) : 1;
      // The root holds the size up for most of the life and drops it fast at the end: with a
      // quarter of the life left, the cube is still half its size.
      float size = p.size * std::sqrt(life);
      if (size <= 0) continue;
      glm::mat4 model = glm::translate(glm::mat4(1), p.position);
      // Turns 3 radians a second, and the index shifts each cube by one radian from the one
      // before, so they do not spin in step.
      model = glm::rotate(model, t * 3 + static_cast<float>(i), glm::normalize(Vec3(1, 0.7f, 0.3f)));
      model = glm::scale(model, Vec3(size));
      out.particles.push_back(BoxInstance{model, p.color, BoxParams{}});
    }
  }
}

void AddUi(FrameDrawList& out) {
  auto* ui = World::Get().FindModule<UIModule>();
  if (!ui) return;
  // Built before the pages below are described, so that a page changed by the building is passed
  // on with its new pixels and generation.
  ui->BuildDrawList(out.ui);
  const SpriteAtlas& atlas = SpriteAtlas::Get();
  out.sprites = TexturePage{atlas.pixels().data(), SpriteAtlas::kPageSize, atlas.generation()};
  const FontLibrary& font = FontLibrary::Get();
  out.glyphs = TexturePage{font.pixels().data(), font.pageSize(), font.generation()};
}

// What the texture camera films: the renderers near it, lit by the scene's sun without shadows or fog.
void AddTextureView(const TextureCamera& cam, FrameDrawList& out) {
  if (!out.textureView) out.textureView = std::make_unique<FrameDrawList>();
  FrameDrawList& view = *out.textureView;
  view.hasView = true;
  view.view.viewProj = cam.viewProjection();
  view.view.position = cam.transform().position();
  view.view.forward = cam.transform().forward();
  // The changes below touch only this copy; the main view keeps its shadows, fog and sky color.
  view.lighting = out.lighting;
  view.lighting.shadows = false;
  view.lighting.fog = false;
  view.lighting.skyColor = Vec3(cam.backgroundColor);
  out.textureAlpha = cam.backgroundColor.a;
  out.textureWidth = cam.width;
  out.textureHeight = cam.height;
  // The far plane serves as the reach, which makes a sphere around the camera, so renderers behind
  // it are collected too.
  AddBoxes(view, view.view.position, cam.farClipPlane);
}

}  // namespace

void BuildFrame(int outputHeight, FrameDrawList& out) {
  out.Clear();
  // Raised before any transform is read, so poses set by its handlers show in this same frame.
  RenderScene::Get().beforeRender.SafeInvoke();
  out.lighting = LightingOf(Light::sun());
  if (Camera* cam = Camera::main()) {
    out.hasView = true;
    out.view = ViewOf(*cam);
    AddBoxes(out);
    AddParticles(out);
    AddOutlines(*cam, outputHeight, out);
  }
  if (TextureCamera* cam = TextureCamera::shown()) AddTextureView(*cam, out);
  AddUi(out);
}

}  // namespace by
