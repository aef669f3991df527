#include "platform/render/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/anim/particles.h"
#include "platform/core/time.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/light.h"
#include "platform/render/data/outline.h"
#include "platform/render/data/render_scene.h"
#include "platform/render/data/render_settings.h"
#include "platform/render/data/renderers.h"
#include "platform/render/gl/box_faces.h"
#include "platform/render/gl/frustum.h"
#include "platform/render/gl/hidden_faces.h"
#include "platform/render/gl/shaders.h"

namespace by::gl {
namespace {

glm::mat4 BoxModel(const glm::mat4& m, const Box& b) {
  glm::mat4 model = m;
  model[3] = m * Vec4(b.center, 1);
  model[0] *= b.size.x;
  model[1] *= b.size.y;
  model[2] *= b.size.z;
  return model;
}

float Radius(const glm::mat4& model) {
  return 0.5f * glm::length(Vec3(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))));
}

BoxInstance Instance(const glm::mat4& model, Vec4 color, const Box& b) {
  return BoxInstance{model, color, Vec4(static_cast<float>(b.style), b.patternScale, 0, 0)};
}

void SetVec3(GLuint p, const char* name, Vec3 v) { glUniform3f(glGetUniformLocation(p, name), v.x, v.y, v.z); }
void SetFloat(GLuint p, const char* name, float v) { glUniform1f(glGetUniformLocation(p, name), v); }
void SetMat4(GLuint p, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(glGetUniformLocation(p, name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

SceneRenderer::SceneRenderer()
    : boxes_(std::make_unique<BoxBatch>()), shadow_(std::make_unique<ShadowMap>()), ui_(std::make_unique<UiBatcher>()) {
  boxProgram_ = CompileProgram("box", shaders::kBoxVertex, shaders::kBoxFragment);
  depthProgram_ = CompileProgram("depth", shaders::kDepthVertex, shaders::kFlatFragment);
}

void SceneRenderer::Gather(const View& view) {
  Frustum frustum(view.viewProj);
  for (Renderer* r : ActiveRenderers()) {
    if (!r->visible()) continue;
    const glm::mat4& m = r->transform().localToWorldMatrix();
    for (size_t i = 0, n = r->boxCount(); i < n; ++i) {
      Box b = r->box(i);
      Vec4 color = b.color * r->tint;
      if (color.a <= 0) continue;
      glm::mat4 model = BoxModel(m, b);
      BoxInstance inst = Instance(model, color, b);
      bool inView = frustum.Overlaps(Vec3(model[3]), Radius(model));
      if (!inView) ++stats_.culled;
      if (color.a < 0.999f) {
        if (inView) clear_.push_back(inst);
        continue;
      }
      solid_.push_back(inst);
      solidUse_.push_back(static_cast<uint8_t>((inView ? 1 : 0) | (r->castShadows ? 2 : 0)));
    }
  }
  hiddenFaces_.Mark(solid_);
  for (size_t i = 0; i < solid_.size(); ++i) {
    if (solid_[i].params.z >= 63) {  // enclosed on all sides: neither seen nor casting a shadow
      stats_.enclosed += solidUse_[i] & 1;
      continue;
    }
    if (solidUse_[i] & 1) opaque_.push_back(solid_[i]);
    if (solidUse_[i] & 2) casters_.push_back(solid_[i]);
  }
  // Opaque boxes near to far by their far side, so that hidden pixels fail the depth test before
  // shading (the ground goes last); see-through boxes far to near by their centre.
  auto farSide = [&](const BoxInstance& b) { return glm::length(Vec3(b.model[3]) - view.position) + Radius(b.model); };
  std::vector<std::pair<float, size_t>> order;
  order.reserve(opaque_.size());
  for (size_t i = 0; i < opaque_.size(); ++i) order.push_back({farSide(opaque_[i]), i});
  std::sort(order.begin(), order.end());
  std::vector<BoxInstance> sorted;
  sorted.reserve(opaque_.size());
  for (auto& o : order) sorted.push_back(opaque_[o.second]);
  opaque_.swap(sorted);
  auto distance = [&](const BoxInstance& b) { return SqrDistance(Vec3(b.model[3]), view.position); };
  std::sort(clear_.begin(), clear_.end(), [&](auto& a, auto& b) { return distance(a) > distance(b); });
}

void SceneRenderer::GatherOutlines(const View& view) {
  for (Outline* o : RenderScene::Get().outlines) {
    if (!o->isActiveAndEnabled()) continue;
    for (Renderer* r : o->GetComponentsInChildren<Renderer>()) {
      if (!r->visible()) continue;
      const glm::mat4& m = r->transform().localToWorldMatrix();
      for (size_t i = 0, n = r->boxCount(); i < n; ++i) {
        Box b = r->box(i);
        glm::mat4 model = BoxModel(m, b);
        float distance = view.orthographic ? 1.0f : glm::length(Vec3(model[3]) - view.position);
        float grow = o->outlineWidth * view.pixelSize * distance * 2;
        for (int axis = 0; axis < 3; ++axis) {
          float len = glm::length(Vec3(model[axis]));
          if (len > 1e-6f) model[axis] *= (len + grow) / len;
        }
        hulls_.push_back(BoxInstance{model, o->outlineColor, Vec4(0)});
      }
    }
  }
}

void SceneRenderer::GatherParticles(const View& view) {
  Frustum frustum(view.viewProj);
  float t = static_cast<float>(Time::time());
  for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
    const auto& list = ps->particles();
    for (size_t i = 0; i < list.size(); ++i) {
      const Particle& p = list[i];
      // Small spinning cubes that shrink away at the end of their life.
      float life = p.lifetime > 0 ? Clamp01(p.remaining / p.lifetime) : 1;
      float size = p.size * std::sqrt(life);
      if (size <= 0 || !frustum.Overlaps(p.position, size)) continue;
      glm::mat4 model = glm::translate(glm::mat4(1), p.position);
      model = glm::rotate(model, t * 3 + static_cast<float>(i), glm::normalize(Vec3(1, 0.7f, 0.3f)));
      model = glm::scale(model, Vec3(size));
      opaque_.push_back(BoxInstance{model, p.color, Vec4(0, 1, 0, 0)});
    }
  }
}

void SceneRenderer::DrawShadows(const View& view, glm::mat4& lightViewProj) {
  Light* sun = Light::sun();
  const auto& q = QualitySettings::Get();
  float reach = q.shadowDistance * 0.5f;
  // Centre the map on where the camera looks at the ground, when that is nearer.
  if (view.forward.y < -1e-3f) reach = std::min(reach, -view.position.y / view.forward.y);
  Vec3 center = view.position + view.forward * std::max(reach, 0.0f);
  float radius = q.shadowDistance * 0.6f;
  lightViewProj = ShadowMap::Fit(sun->transform().forward(), center, radius, q.shadowResolution);
  Frustum light(lightViewProj);
  std::vector<BoxInstance> inView;
  for (const BoxInstance& b : casters_)
    if (light.Overlaps(Vec3(b.model[3]), Radius(b.model))) inView.push_back(b);
  casters_.swap(inView);
  stats_.shadowCasters = static_cast<int>(casters_.size());
}

GLuint SceneRenderer::StyleProgram(int style) {
  if (style < 0 || style >= static_cast<int>(styleProgram_.size())) return boxProgram_;
  GLuint& p = styleProgram_[static_cast<size_t>(style)];
  if (!p) p = CompileProgram("box style " + std::to_string(style), shaders::kBoxVertex, shaders::BoxFragmentForStyle(style).c_str());
  return p ? p : boxProgram_;
}

void SceneRenderer::UseBoxProgram(GLuint p, const View& view, const glm::mat4& lightViewProj, bool shadows) {
  Light* sun = Light::sun();
  const auto& look = RenderSettings::Get();
  const auto& q = QualitySettings::Get();
  glUseProgram(p);
  SetMat4(p, "uViewProj", view.viewProj);
  SetMat4(p, "uLightViewProj", lightViewProj);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadow_->texture() : 0);
  glUniform1i(glGetUniformLocation(p, "uShadow"), 2);
  SetFloat(p, "uShadowOn", shadows ? 1.0f : 0.0f);
  SetFloat(p, "uShadowStrength", sun ? sun->shadowStrength : 0.0f);
  SetFloat(p, "uShadowDistance", q.shadowDistance);
  SetVec3(p, "uLightDir", sun ? sun->transform().forward() : Vec3(0, -1, 0));
  SetVec3(p, "uLightColor", sun ? Vec3(sun->color) * sun->intensity : Vec3(0));
  SetVec3(p, "uAmbient", Vec3(look.ambientLight));
  SetVec3(p, "uCameraPos", view.position);
  SetVec3(p, "uFogColor", Vec3(look.fogColor));
  SetVec3(p, "uFog", Vec3(look.fogStartDistance, look.fogEndDistance, look.fog ? 1.0f : 0.0f));
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawWorld(const View& view, const glm::mat4& lightViewProj, bool shadows) {
  size_t opaqueAt = at_[1], clearAt = at_[2], hullAt = at_[3];
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  for (size_t i = opaqueAt; i < clearAt;) {
    size_t end = i + 1;
    while (end < clearAt && all_[end].params.x == all_[i].params.x) ++end;
    UseBoxProgram(StyleProgram(static_cast<int>(all_[i].params.x + 0.5f)), view, lightViewProj, shadows);
    boxes_->Draw(i, end - i);
    i = end;
  }
  UseBoxProgram(boxProgram_, view, lightViewProj, shadows);
  // Outline hulls show only their inside faces, around the boxes drawn before.
  if (hullAt < at_[4]) {
    glUseProgram(depthProgram_);
    SetMat4(depthProgram_, "uViewProj", view.viewProj);
    glCullFace(GL_FRONT);
    boxes_->Draw(hullAt, at_[4] - hullAt);
    glCullFace(GL_BACK);
    glUseProgram(boxProgram_);
  }
  if (clearAt < hullAt) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    boxes_->Draw(clearAt, hullAt - clearAt);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  stats_.boxes = static_cast<int>(opaque_.size() + clear_.size());
}

void SceneRenderer::Render(int width, int height) {
  stats_ = RenderStats{};
  casters_.clear(), opaque_.clear(), clear_.clear(), hulls_.clear(), all_.clear(), solid_.clear(), solidUse_.clear();
  RenderScene::Get().beforeRender.SafeInvoke();
  const auto& look = RenderSettings::Get();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(look.skyColor.r, look.skyColor.g, look.skyColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  Camera* cam = Camera::main();
  glm::mat4 camViewProj(1);
  if (cam && boxProgram_ && depthProgram_) {
    View view;
    view.viewProj = camViewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    view.position = cam->transform().position();
    view.forward = cam->transform().forward();
    view.orthographic = cam->orthographic;
    view.pixelSize = (cam->orthographic ? 2 * cam->orthographicSize : 2 * std::tan(cam->fieldOfView * kDeg2Rad * 0.5f)) /
                     static_cast<float>(std::max(height, 1));
    Gather(view);
    GatherParticles(view);
    std::stable_sort(opaque_.begin(), opaque_.end(), [](auto& a, auto& b) { return a.params.x < b.params.x; });
    GatherOutlines(view);
    Light* sun = Light::sun();
    bool shadows = sun && sun->shadows && QualitySettings::Get().shadows && QualitySettings::Get().shadowDistance > 0;
    glm::mat4 lightViewProj(1);
    if (shadows) DrawShadows(view, lightViewProj);
    else casters_.clear();
    Vec4 toSun(-(sun ? sun->transform().forward() : Vec3(0, -1, 0)), 0);
    Vec4 eye = view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1);
    // Casters show the sun their back faces (front faces are culled for the map).
    const std::pair<const std::vector<BoxInstance>*, float> lists[] = {
        {&casters_, -1.0f}, {&opaque_, 1.0f}, {&clear_, 0.0f}, {&hulls_, 0.0f}};
    for (size_t l = 0; l < 4; ++l) {
      at_[l] = all_.size();
      for (const BoxInstance& b : *lists[l].first) AppendFaces(b, l == 0 ? toSun : eye, lists[l].second, all_);
    }
    at_[4] = all_.size();
    boxes_->Upload(all_);
    if (shadows) {
      shadow_->Begin(QualitySettings::Get().shadowResolution);
      glUseProgram(depthProgram_);
      SetMat4(depthProgram_, "uViewProj", lightViewProj);
      glEnable(GL_DEPTH_TEST);
      glEnable(GL_CULL_FACE);
      glCullFace(GL_FRONT);  // back faces into the map keep lit faces free of acne
      boxes_->Draw(0, at_[1]);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
    }
    DrawWorld(view, lightViewProj, shadows);
  }

  if (auto* ui = World::Get().FindModule<UIModule>()) {
    ui->BuildDrawList(uiList_);
    if (cam) ui_->Draw(uiList_.world, camViewProj, true);
    ui_->Draw(uiList_.overlay, glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f), false);
    stats_.uiTriangles = static_cast<int>((uiList_.overlay.indices.size() + uiList_.world.indices.size()) / 3);
  }
}

}  // namespace by::gl
