#pragma once
// The follow camera's offset from the remote configuration ("cameraData"): once the SDK is ready the
// document is read; every level controller then asks for it to be put on the camera that follows the
// player.
#include <optional>
#include <string>

#include "platform/core/serialize.h"

namespace by {

struct RemoteCameraData {
  bool useRemoteCamera = true;
  // Decimal numbers as texts, "." as the decimal point.
  std::string followOffsetX;
  std::string followOffsetY;
  std::string followOffsetZ;

  template <class D> static void Describe(D& d) {
    d("useRemoteCamera", &RemoteCameraData::useRemoteCamera);
    d("followOffsetX", &RemoteCameraData::followOffsetX);
    d("followOffsetY", &RemoteCameraData::followOffsetY);
    d("followOffsetZ", &RemoteCameraData::followOffsetZ);
  }

  // The three texts as an offset; none unless all three are finite numbers.
  std::optional<Vec3> FollowOffset() const;
};

// "1.5", " -2 ", "+3e1": a number written with "." whatever the locale; none for anything else.
std::optional<float> ParseInvariantFloat(const std::string& text);

class RemoteCameraController {
 public:
  // Reads "cameraData"; an empty field keeps nothing, a broken document is logged and keeps nothing.
  void OnNuvoroInitialized();
  // Sets the follow offset of the first virtual camera in the scene that follows the player.
  void WorkWithCamera() const;

  const std::optional<RemoteCameraData>& RemoteData() const { return remoteData_; }

 private:
  std::optional<RemoteCameraData> remoteData_;
};

}  // namespace by
