#include "core/remote_camera_controller.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <vector>

#include "core/nuvoro_game_config.h"
#include "core/remote_document.h"
#include "core/user_unit.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace by {

std::optional<float> ParseInvariantFloat(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  size_t end = text.find_last_not_of(" \t\r\n") + 1;
  // from_chars takes no "+"; one is allowed before the digits, not before another sign.
  if (text[begin] == '+') {
    ++begin;
    if (begin == end || text[begin] == '+' || text[begin] == '-') return std::nullopt;
  }
  float value = 0;
#if defined(__cpp_lib_to_chars)
  auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != text.data() + end || !std::isfinite(value)) return std::nullopt;
#else
  // Older libc++ (the browser build) has no floating-point from_chars; a classic-locale stream reads the
  // same decimal forms.
  std::istringstream in(text.substr(begin, end - begin));
  in.imbue(std::locale::classic());
  if (!(in >> value) || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
#endif
  return value;
}

std::optional<Vec3> RemoteCameraData::FollowOffset() const {
  auto x = ParseInvariantFloat(followOffsetX);
  auto y = ParseInvariantFloat(followOffsetY);
  auto z = ParseInvariantFloat(followOffsetZ);
  if (!x || !y || !z) return std::nullopt;
  return Vec3(*x, *y, *z);
}

void RemoteCameraController::OnNuvoroInitialized() {
  auto parsed = ReadRemoteDocument<RemoteCameraData>(NuvoroGameConfig::Remote().cameraData,
                                                     "RemoteCameraController: cameraData parse error");
  if (parsed) remoteData_ = std::move(*parsed);
}

namespace {

// Active in the scene, counting objects of a scene that is still waking: level controllers ask while
// the objects after them in the scene file have not been activated yet.
bool ActiveInScene(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

template <class T>
std::vector<T*> InScene() {
  std::vector<T*> found;
  for (T* c : FindObjectsOfType<T>(true))
    if (c->enabled() && ActiveInScene(c->gameObject())) found.push_back(c);
  return found;
}

}  // namespace

void RemoteCameraController::WorkWithCamera() const {
  if (!remoteData_ || !remoteData_->useRemoteCamera) return;
  auto players = InScene<UserUnit>();
  if (players.empty()) return;
  // The scene's own offset stays unless the document gives all three numbers.
  auto offset = remoteData_->FollowOffset();
  if (!offset) {
    Log::Error("RemoteCameraController: cameraData needs three numbers in followOffsetX, followOffsetY and followOffsetZ");
    return;
  }
  for (auto* camera : InScene<VirtualCamera>()) {
    if (camera->follow.get() != &players.front()->gameObject()) continue;
    camera->followOffset = *offset;
    return;
  }
}

}  // namespace by
