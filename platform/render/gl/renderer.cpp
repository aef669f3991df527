/*
 * Turns a frame's draw list into pixels: shadow map, world, then UI. PrepareWorld sorts and culls
 * the boxes into member lists, splits them into faces and uploads those together; the passes draw
 * ranges of that upload, bounded by at_. The texture camera's view and the main view share these
 * lists, so one must be drawn before the other is prepared.
 */
#include "platform/render/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/box_faces.h"
#include "platform/render/gl/frustum.h"
#include "platform/render/gl/shaders.h"

namespace by::gl {
namespace {

// Radius of the sphere around the box: half the diagonal, from the lengths of the model's axes.
// Rotation does not change it; a box of 2 by 3 by 6 gives 0.5 * 7 = 3.5.
float Radius(const glm::mat4& model) {
  return 0.5f * glm::length(Vec3(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))));
}

void SetVec3(GLuint p, const char* name, Vec3 v) { glUniform3f(glGetUniformLocation(p, name), v.x, v.y, v.z); }
void SetFloat(GLuint p, const char* name, float v) { glUniform1f(glGetUniformLocation(p, name), v); }
void SetMat4(GLuint p, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(glGetUniformLocation(p, name), 1, GL_FALSE, glm::value_ptr(m));
}

int Scaled(int size, float scale) {
  // The scale is held to 0.05 ... 1 and the result to at least one pixel, so the scene buffer is
  // never empty or larger than the target: 1080 at 0.5 gives 540, at 2 it stays 1080.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * std::clamp(scale, 0.05f, 1.0f))));
}

}  // namespace

int RenderTarget::sceneWidth() const { return Scaled(width, sceneScale); }
int RenderTarget::sceneHeight() const { return Scaled(height, sceneScale); }
// Compares the rounded sizes rather than the scale: 100 pixels at 0.999 are still 100 and need no
// scene buffer.
bool RenderTarget::scaled() const { return sceneWidth() != width || sceneHeight() != height; }

SceneRenderer::SceneRenderer()
    : boxes_(std::make_unique<BoxBatch>()), shadow_(std::make_unique<ShadowMap>()),
      scene_(std::make_unique<SceneTarget>()), ui_(std::make_unique<UiBatcher>()),
      cameraTexture_(std::make_unique<CameraTexture>()) {
  // Either program is 0 if it fails to build; Render then leaves the world out and still draws the
  // overlay UI.
  boxProgram_ = CompileProgram("box", shaders::kBoxVertex, shaders::kBoxFragment);
  depthProgram_ = CompileProgram("depth", shaders::kDepthVertex, shaders::kFlatFragment);
}

// Splits the boxes into opaque ones in view and shadow casters (leaving out cubes enclosed on every
// side) and see-through ones in view. Opaque boxes go near to far by their far side, so that hidden
// pixels fail the depth test before shading (the ground goes last); see-through boxes far to near.
void SceneRenderer::SortBoxes(const FrameDrawList& frame, HiddenFaceCache& marks) {
  const DrawView& view = frame.view;
  Frustum frustum(view.viewProj);
  for (size_t i = 0; i < frame.boxes.size(); ++i) {
    const BoxInstance& b = frame.boxes[i];
    bool inView = frustum.Overlaps(Vec3(b.model[3]), Radius(b.model));
    if (!inView) ++stats_.culled;
    // See-through boxes leave the loop here, so they neither cast shadows nor hide a neighbour's
    // face.
    if (b.color.a < 0.999f) {
      if (inView) clear_.push_back(b);
      continue;
    }
    // Boxes out of view are kept too, since they may throw a shadow into view or cover a visible
    // cube's face.
    solid_.push_back(b);
    // Bit 1 is in view, bit 2 casts a shadow; both together give 3. The entry shares its index
    // with solid_, so the two must grow together.
    solidUse_.push_back(static_cast<uint8_t>((inView ? 1 : 0) | (frame.castsShadow[i] ? 2 : 0)));
  }
  marks.Mark(solid_);
  for (size_t i = 0; i < solid_.size(); ++i) {
    if (solid_[i].params.hiddenFaces >= 63) {  // neither seen nor casting a shadow
      // Counts only cubes in view; the others are already in culled.
      stats_.enclosed += solidUse_[i] & 1;
      continue;
    }
    if (solidUse_[i] & 1) opaque_.push_back(solid_[i]);
    if (solidUse_[i] & 2) casters_.push_back(solid_[i]);
  }
  auto farSide = [&](const BoxInstance& b) { return glm::length(Vec3(b.model[3]) - view.position) + Radius(b.model); };
  std::vector<std::pair<float, size_t>> order;
  order.reserve(opaque_.size());
  for (size_t i = 0; i < opaque_.size(); ++i) order.push_back({farSide(opaque_[i]), i});
  // Pairs compare by distance, then by index, so boxes at equal distance keep their order.
  std::sort(order.begin(), order.end());
  std::vector<BoxInstance> sorted;
  sorted.reserve(opaque_.size());
  for (auto& o : order) sorted.push_back(opaque_[o.second]);
  opaque_.swap(sorted);
  auto distance = [&](const BoxInstance& b) { return SqrDistance(Vec3(b.model[3]), view.position); };
  // Squared distance gives the same order without a square root.
  std::sort(clear_.begin(), clear_.end(), [&](auto& a, auto& b) { return distance(a) > distance(b); });
}

// Runs after SortBoxes, so particles cast no shadow and keep the hiddenFaces they came with. They
// are drawn as opaque whatever their alpha.
void SceneRenderer::AddParticles(const FrameDrawList& frame) {
  Frustum frustum(frame.view.viewProj);
  for (const BoxInstance& p : frame.particles)
    if (frustum.Overlaps(Vec3(p.model[3]), Radius(p.model))) opaque_.push_back(p);
}

// The light's view-projection over the part of the world near the camera, and the casters inside it.
glm::mat4 SceneRenderer::FitShadowCasters(const FrameDrawList& frame) {
  const DrawView& view = frame.view;
  const DrawLighting& light = frame.lighting;
  // Half the shadow distance ahead, unless the view ray meets the plane y = 0 sooner. With a
  // distance of 60 this is 30; from height 10 with forward.y = -0.5 the ray lands after 10 / 0.5 =
  // 20, which wins.
  float reach = light.shadowDistance * 0.5f;
  // Centre the map on where the camera looks at the ground, when that is nearer.
  if (view.forward.y < -1e-3f) reach = std::min(reach, -view.position.y / view.forward.y);
  // Below the ground and looking down the reach comes out negative; 0 keeps the centre from
  // falling behind the camera.
  Vec3 center = view.position + view.forward * std::max(reach, 0.0f);
  float radius = light.shadowDistance * 0.6f;
  glm::mat4 lightViewProj = ShadowMap::Fit(light.sunDirection, center, radius, light.shadowResolution);
  // Casters are tested against the light's volume, not the camera's, so those outside the picture
  // still count.
  Frustum frustum(lightViewProj);
  std::vector<BoxInstance> inView;
  for (const BoxInstance& b : casters_)
    if (frustum.Overlaps(Vec3(b.model[3]), Radius(b.model))) inView.push_back(b);
  casters_.swap(inView);
  stats_.shadowCasters = static_cast<int>(casters_.size());
  return lightViewProj;
}

// All lists' faces in one upload. Casters show the sun their back faces (front faces are culled for
// the map).
void SceneRenderer::UploadFaces(const FrameDrawList& frame) {
  const DrawView& view = frame.view;
  Vec4 toSun(-frame.lighting.sunDirection, 0);
  // An orthographic camera sees every face along one direction, hence w = 0 as for the sun; a
  // perspective one needs its position.
  Vec4 eye = view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1);
  // The order has to match the constants that index at_. Outlines keep all their faces because
  // WorldPass shows the ones turned away from the eye.
  const struct {
    const std::vector<BoxInstance>& boxes;
    Vec4 eye;
    float side;
  } lists[] = {{casters_, toSun, -1.0f}, {opaque_, eye, 1.0f}, {clear_, eye, 0.0f}, {frame.outlines, eye, 0.0f}};
  for (size_t l = 0; l < std::size(lists); ++l) {
    at_[l] = all_.size();
    for (const BoxInstance& b : lists[l].boxes) AppendFaces(b, lists[l].eye, lists[l].side, all_);
  }
  // Closes the last range. Each list runs from its own start to the next one's, so an empty list
  // has two equal bounds.
  at_[kEnd] = all_.size();
  boxes_->Upload(all_);
}

GLuint SceneRenderer::StyleProgram(int style) {
  if (style < 0 || style >= static_cast<int>(styleProgram_.size())) return boxProgram_;
  // A reference, so a program compiled on first use stays in the table for later frames.
  GLuint& p = styleProgram_[static_cast<size_t>(style)];
  if (!p) p = CompileProgram("box style " + std::to_string(style), shaders::kBoxVertex, shaders::BoxFragmentForStyle(style).c_str());
  return p ? p : boxProgram_;
}

// Uniforms belong to a program, so the whole set is written again for each program used.
void SceneRenderer::UseBoxProgram(GLuint p, const FrameDrawList& frame, const glm::mat4& lightViewProj) {
  const DrawView& view = frame.view;
  const DrawLighting& light = frame.lighting;
  glUseProgram(p);
  SetMat4(p, "uViewProj", view.viewProj);
  SetMat4(p, "uLightViewProj", lightViewProj);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, light.shadows ? shadow_->texture() : 0);
  glUniform1i(glGetUniformLocation(p, "uShadow"), 2);
  SetFloat(p, "uShadowOn", light.shadows ? 1.0f : 0.0f);
  SetFloat(p, "uShadowStrength", light.shadowStrength);
  SetFloat(p, "uShadowDistance", light.shadowDistance);
  SetVec3(p, "uLightDir", light.sunDirection);
  SetVec3(p, "uLightColor", light.sunColor);
  SetVec3(p, "uAmbient", light.ambient);
  SetVec3(p, "uCameraPos", view.position);
  SetVec3(p, "uFogColor", light.fogColor);
  SetVec3(p, "uFog", Vec3(light.fogStart, light.fogEnd, light.fog ? 1.0f : 0.0f));
  // Unit 0 is made active again, so later texture binds do not replace the shadow map on unit 2.
  glActiveTexture(GL_TEXTURE0);
}

// Draws the casters' range of the last upload, so UploadFaces must have run for this view.
void SceneRenderer::ShadowPass(int resolution, const glm::mat4& lightViewProj) {
  shadow_->Begin(resolution);
  glUseProgram(depthProgram_);
  SetMat4(depthProgram_, "uViewProj", lightViewProj);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);  // back faces into the map keep lit faces free of acne
  boxes_->Draw(at_[kCasters], at_[kOpaque] - at_[kCasters]);
}

void SceneRenderer::WorldPass(const FrameDrawList& frame, const glm::mat4& lightViewProj) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  // PrepareWorld has put equal styles side by side, so each run costs one program and one draw:
  // styles 0 0 3 3 3 make two.
  for (size_t i = at_[kOpaque], end = at_[kClear]; i < end;) {
    size_t next = i + 1;
    while (next < end && all_[next].params.style == all_[i].params.style) ++next;
    UseBoxProgram(StyleProgram(static_cast<int>(all_[i].params.style + 0.5f)), frame, lightViewProj);
    boxes_->Draw(i, next - i);
    i = next;
  }
  // See-through boxes are in order of distance with their styles mixed, so they all use the
  // general program.
  UseBoxProgram(boxProgram_, frame, lightViewProj);
  // Outline hulls show only their inside faces, around the boxes drawn before.
  if (at_[kHulls] < at_[kEnd]) {
    glUseProgram(depthProgram_);
    SetMat4(depthProgram_, "uViewProj", frame.view.viewProj);
    glCullFace(GL_FRONT);
    boxes_->Draw(at_[kHulls], at_[kEnd] - at_[kHulls]);
    glCullFace(GL_BACK);
    glUseProgram(boxProgram_);
  }
  if (at_[kClear] < at_[kHulls]) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over an empty 0 leaves 0.5,
    // where the colour factors would leave 0.25. The camera texture passes this alpha on to the
    // UI.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, but not written, so see-through boxes do not cut out those drawn
    // after them.
    glDepthMask(GL_FALSE);
    boxes_->Draw(at_[kClear], at_[kHulls] - at_[kClear]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  stats_.boxes = static_cast<int>(opaque_.size() + clear_.size());
}

void SceneRenderer::UiPass(const FrameDrawList& frame, const UIMesh& mesh, const glm::mat4& projection, bool depthTest) {
  if (mesh.indices.empty()) return;
  ui_->RefreshPages(frame.sprites, frame.glyphs);
  ui_->Draw(mesh, projection, depthTest);
  stats_.uiTriangles += static_cast<int>(mesh.indices.size() / 3);
}

// Everything the passes draw from: the sorted and culled lists, their faces uploaded, the light's view.
glm::mat4 SceneRenderer::PrepareWorld(const FrameDrawList& frame, HiddenFaceCache& marks) {
  // Clearing keeps the vectors' memory, so later frames rarely allocate.
  casters_.clear(), opaque_.clear(), clear_.clear(), all_.clear(), solid_.clear(), solidUse_.clear();
  SortBoxes(frame, marks);
  AddParticles(frame);
  // Has to be stable: within each style the near-to-far order from SortBoxes survives, with
  // particles after the boxes.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](auto& a, auto& b) { return a.params.style < b.params.style; });
  glm::mat4 lightViewProj(1);
  // Without shadows the casters are dropped before the upload and the light's matrix stays the
  // identity.
  if (frame.lighting.shadows) lightViewProj = FitShadowCasters(frame);
  else casters_.clear();
  UploadFaces(frame);
  return lightViewProj;
}

// The world's target, cleared to the sky: the default framebuffer, or the smaller scene buffer.
void SceneRenderer::BeginScene(const FrameDrawList& frame, const RenderTarget& target) {
  if (target.scaled()) scene_->Begin(target.sceneWidth(), target.sceneHeight());
  else glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, target.sceneWidth(), target.sceneHeight());
  // glClear obeys the depth mask; with writes off the old depth would remain.
  glDepthMask(GL_TRUE);
  const Vec3& sky = frame.lighting.skyColor;
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The texture camera's boxes, lit, into the camera texture cleared to its background.
void SceneRenderer::TexturePass(const FrameDrawList& frame) {
  const FrameDrawList& view = *frame.textureView;
  // This view has its own face cache, since two views taking turns in one would keep overwriting
  // each other's masks.
  PrepareWorld(view, textureHiddenFaces_);
  cameraTexture_->Begin(std::max(frame.textureWidth, 1), std::max(frame.textureHeight, 1));
  glViewport(0, 0, std::max(frame.textureWidth, 1), std::max(frame.textureHeight, 1));
  glDepthMask(GL_TRUE);
  const Vec3& background = view.lighting.skyColor;
  glClearColor(background.r, background.g, background.b, frame.textureAlpha);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WorldPass(view, glm::mat4(1));
  ui_->SetCameraTexture(cameraTexture_->texture());
}

void SceneRenderer::Render(const FrameDrawList& frame, const RenderTarget& target) {
  // Goes first, because it fills the shared lists and because the UI samples its picture later.
  // Resetting the stats afterwards leaves only the main view's counts.
  if (frame.textureView && frame.textureView->hasView && boxProgram_ && depthProgram_) TexturePass(frame);
  stats_ = RenderStats{};
  bool drawWorld = frame.hasView && boxProgram_ && depthProgram_;
  glm::mat4 lightViewProj(1);
  if (drawWorld) lightViewProj = PrepareWorld(frame, hiddenFaces_);
  // Comes before BeginScene, which binds the world's target again, and before WorldPass, which
  // samples the map.
  if (drawWorld && frame.lighting.shadows) ShadowPass(frame.lighting.shadowResolution, lightViewProj);
  BeginScene(frame, target);
  if (drawWorld) {
    WorldPass(frame, lightViewProj);
    // Drawn while the scene's depth buffer is still bound, so boxes in front can cover world
    // canvases.
    UiPass(frame, frame.ui.world, frame.view.viewProj, true);
  }
  // The stretch comes before the overlay, which is then drawn at the target's full resolution.
  if (target.scaled()) scene_->StretchOver(target.width, target.height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, target.width, target.height);
  // One unit is one pixel, with the origin at the bottom left and y up.
  glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(target.width), 0.0f, static_cast<float>(target.height), -1.0f, 1.0f);
  UiPass(frame, frame.ui.overlay, pixels, false);
}

}  // namespace by::gl
