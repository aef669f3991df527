#include "app/blockyard/render_bench.h"

#include <cstdio>

#if defined(BLOCKYARD_HAS_WINDOW) && !defined(__EMSCRIPTEN__)
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/frame/frame_builder.h"
#include "platform/backend/glfw/frame_png.h"
#include "platform/core/world.h"
#include "platform/render/data/screen.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/gl/screenshot.h"

namespace by {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWarmUpFrames = 20, kFrames = 300;

// Block fields in front of the level camera: six fields of 10 x 10 blocks, six high (3,600, of which over 3,000 in view), of four kinds.
std::string BenchScene() {
  struct Kind {
    const char* style;
    const char* color;
  };
  const Kind kinds[] = {{"Stone", "[0.6, 0.62, 0.66, 1]"}, {"Wood", "[0.72, 0.5, 0.3, 1]"},
                        {"Wool", "[0.95, 0.94, 0.9, 1]"}, {"Grass", "[0.42, 0.72, 0.3, 1]"}};
  std::string s = R"({"objects": [
    {"name": "Look", "components": [{"type": "SceneRenderSettings", "settings": {"fogStartDistance": 30,
      "fogEndDistance": 90}}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 11, -8], "rotation": [52, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 200}]},
    {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "intensity": 1}]},
    {"name": "Ground", "components": [{"type": "GroundTiles", "size": [80, 80], "tileSize": 2}]})";
  const float block = 0.4f;
  int n = 0;
  for (int field = 0; field < 6; ++field) {
    float x0 = (field % 2 == 0 ? -4.1f : 0.3f), z0 = -1.6f + static_cast<float>(field / 2) * 4.4f;
    const Kind& kind = kinds[field % 4];
    for (int y = 0; y < 6; ++y)
      for (int z = 0; z < 10; ++z)
        for (int x = 0; x < 10; ++x) {
          char buf[320];
          std::snprintf(buf, sizeof buf,
                        R"(, {"name": "B%d", "position": [%.3f, %.3f, %.3f], "components": [{"type": "BoxRenderer",)"
                        R"( "size": [%.2f, %.2f, %.2f], "style": "%s", "color": %s}]})",
                        n++, x0 + x * block, block * (y + 0.5f), z0 + z * block, block, block, block, kind.style,
                        kind.color);
          s += buf;
        }
  }
  return s + "]}";
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int RunRenderBench(const RunOptions& o) {
  std::string error;
  auto context = gl::OffscreenContext::Create(kWidth, kHeight, error);
  if (!context) {
    std::fprintf(stderr, "blockyard: --bench-render needs OpenGL ES 3.0: %s\n", error.c_str());
    return 1;
  }
  Screen::SetSize(kWidth, kHeight);
  World& world = World::Get();
  world.BuildScene("RenderBench", "RenderBench.json", nlohmann::json::parse(BenchScene()));
  world.Step(1.0 / 60);
  gl::SceneRenderer renderer;
  FrameDrawList frame;
  std::vector<double> ms;
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < kWarmUpFrames + kFrames; ++i) {
    auto start = Clock::now();
    world.Step(1.0 / 60);
    BuildFrame(kHeight, frame);
    renderer.Render(frame, gl::RenderTarget{kWidth, kHeight, 1});
    glFinish();  // the frame is done when its pixels are
    double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (i >= kWarmUpFrames) ms.push_back(elapsed);
  }
  if (!o.screenshotPath.empty()) WritePng(o.screenshotPath, gl::ReadFrame(kWidth, kHeight));
  const gl::RenderStats& st = renderer.stats();
  double mean = 0;
  for (double m : ms) mean += m / static_cast<double>(ms.size());
  std::printf("render bench: %s, %d x %d, %d frames\n", context->renderer().c_str(), kWidth, kHeight, kFrames);
  std::printf("  boxes in view %d: drawn %d, enclosed %d; culled %d; shadow casters %d\n", st.boxes + st.enclosed,
              st.boxes, st.enclosed, st.culled, st.shadowCasters);
  std::printf("  frame ms: median %.2f  p95 %.2f  mean %.2f  min %.2f  max %.2f\n", Percentile(ms, 0.5),
              Percentile(ms, 0.95), mean, Percentile(ms, 0), Percentile(ms, 1));
  World::Reset();
  return 0;
}

}  // namespace by

#else

namespace by {

int RunRenderBench(const RunOptions&) {
  std::fprintf(stderr, "blockyard: built without the renderer; --bench-render is not available\n");
  return 1;
}

}  // namespace by
#endif
