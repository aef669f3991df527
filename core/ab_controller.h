#pragma once
// Experiment switches from the remote "abInfo" document.
namespace by {

struct ABRemoteData {
  bool hideUpgrader = true;  // the upgrades merchant stays hidden until the quests reveal it
  template <class D> static void Describe(D& d) { d("hideUpgrader", &ABRemoteData::hideUpgrader); }
};

class ABController {
 public:
  // A broken document is logged and the record stays as it was.
  void OnNuvoroInitialized();
  const ABRemoteData& RemoteData() const { return remoteData_; }

 private:
  ABRemoteData remoteData_;
};

}  // namespace by
