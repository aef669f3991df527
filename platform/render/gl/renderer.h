#pragma once
// Draws a frame of the world: the shadow map, every box (blocks, characters, buildings, ground and
// particles) lit by the sun with fog, outlines, see-through boxes, then world and overlay UI.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/gl/box_batch.h"
#include "platform/render/gl/hidden_faces.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/gl/ui_batcher.h"
#include "platform/ui/ui_module.h"

namespace by {
class Camera;
}

namespace by::gl {

struct RenderStats {
  int boxes = 0;    // drawn this frame, after culling
  int culled = 0;
  int enclosed = 0;  // in view but skipped, hidden on every side by neighbouring cubes
  int shadowCasters = 0;
  int uiTriangles = 0;
};

class SceneRenderer {
 public:
  SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void Render(int width, int height);
  const RenderStats& stats() const { return stats_; }

 private:
  struct View {
    glm::mat4 viewProj{1};
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    float pixelSize = 0;  // world size of a pixel at distance 1 (perspective) or anywhere (orthographic)
    bool orthographic = false;
  };
  void Gather(const View& view);
  void GatherOutlines(const View& view);
  void GatherParticles(const View& view);
  void DrawShadows(const View& view, glm::mat4& lightViewProj);
  void DrawWorld(const View& view, const glm::mat4& lightViewProj, bool shadows);
  void UseBoxProgram(GLuint program, const View& view, const glm::mat4& lightViewProj, bool shadows);
  GLuint StyleProgram(int style);  // the general box program for styles it does not know

  std::unique_ptr<BoxBatch> boxes_;
  std::unique_ptr<ShadowMap> shadow_;
  std::unique_ptr<UiBatcher> ui_;
  GLuint boxProgram_ = 0, depthProgram_ = 0;
  std::array<GLuint, 13> styleProgram_{};  // compiled on first use
  // This frame's instances: opaque casters, then other opaque ones (by style, each near to far), then
  // see-through (far to near), then outline hulls.
  std::vector<BoxInstance> casters_, opaque_, clear_, hulls_;
  // Their faces as drawn, and where each list's faces start (the last: where they all end).
  std::vector<BoxInstance> all_;
  std::array<size_t, 5> at_{};
  // Opaque boxes before culling, with their uses (1: in view, 2: casts a shadow).
  std::vector<BoxInstance> solid_;
  std::vector<uint8_t> solidUse_;
  HiddenFaceCache hiddenFaces_;
  UIDrawList uiList_;
  RenderStats stats_;
};

}  // namespace by::gl
