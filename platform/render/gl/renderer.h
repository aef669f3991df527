#pragma once
// Draws a frame's draw list in passes: the texture camera's world into the camera texture, the sun's
// shadow map, the world (opaque boxes by style near to
// far, outline hulls, see-through boxes far to near, world UI) at the scene's resolution, that picture
// stretched over the output, then the overlay UI at the output's full resolution.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/data/draw_list.h"
#include "platform/render/gl/box_batch.h"
#include "platform/render/gl/camera_texture.h"
#include "platform/render/gl/hidden_faces.h"
#include "platform/render/gl/scene_target.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/gl/ui_batcher.h"

namespace by::gl {

struct RenderStats {
  int boxes = 0;    // drawn this frame, after culling
  int culled = 0;
  int enclosed = 0;  // in view but skipped, hidden on every side by neighbouring cubes
  int shadowCasters = 0;
  int uiTriangles = 0;
};

// Where a frame goes: the default framebuffer of `width` x `height` pixels. The world is drawn at
// `sceneScale` of that size (0 ... 1] and stretched over it; the overlay UI is always drawn at full size.
struct RenderTarget {
  int width = 0, height = 0;
  float sceneScale = 1;

  // The world's buffer, in pixels.
  int sceneWidth() const;
  int sceneHeight() const;
  bool scaled() const;  // smaller than the output
};

class SceneRenderer {
 public:
  SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void Render(const FrameDrawList& frame, const RenderTarget& target);
  const RenderStats& stats() const { return stats_; }

 private:
  // Sorting and culling, before anything is drawn.
  // Each view keeps its own hidden-face marks, so that both stay valid while both are drawn.
  glm::mat4 PrepareWorld(const FrameDrawList& frame, HiddenFaceCache& marks);
  void SortBoxes(const FrameDrawList& frame, HiddenFaceCache& marks);
  void AddParticles(const FrameDrawList& frame);
  glm::mat4 FitShadowCasters(const FrameDrawList& frame);
  void UploadFaces(const FrameDrawList& frame);
  // The passes.
  void BeginScene(const FrameDrawList& frame, const RenderTarget& target);
  void ShadowPass(int resolution, const glm::mat4& lightViewProj);
  void WorldPass(const FrameDrawList& frame, const glm::mat4& lightViewProj);
  void UiPass(const FrameDrawList& frame, const UIMesh& mesh, const glm::mat4& projection, bool depthTest);
  void TexturePass(const FrameDrawList& frame);

  void UseBoxProgram(GLuint program, const FrameDrawList& frame, const glm::mat4& lightViewProj);
  GLuint StyleProgram(int style);  // the general box program for styles it does not know

  std::unique_ptr<BoxBatch> boxes_;
  std::unique_ptr<ShadowMap> shadow_;
  std::unique_ptr<SceneTarget> scene_;
  std::unique_ptr<UiBatcher> ui_;
  std::unique_ptr<CameraTexture> cameraTexture_;
  GLuint boxProgram_ = 0, depthProgram_ = 0;
  std::array<GLuint, 13> styleProgram_{};  // compiled on first use
  // This frame's instances: opaque casters, then other opaque ones (by style, each near to far), then
  // see-through (far to near), then outline hulls.
  std::vector<BoxInstance> casters_, opaque_, clear_;
  // Their faces as drawn, and where each list's faces start (the last: where they all end).
  std::vector<BoxInstance> all_;
  enum List { kCasters, kOpaque, kClear, kHulls, kEnd };
  std::array<size_t, kEnd + 1> at_{};
  // Opaque boxes before culling, with their uses (1: in view, 2: casts a shadow).
  std::vector<BoxInstance> solid_;
  std::vector<uint8_t> solidUse_;
  HiddenFaceCache hiddenFaces_, textureHiddenFaces_;
  RenderStats stats_;
};

}  // namespace by::gl
