#pragma once
// A timeline player: plays for `duration` seconds of game time and stops at its end (or starts over with
// `loop`), raising its markers on the way. A marker calls a named method on its receiver (the director's
// own object unless set) and raises `markerReached` with its name:
//   {"type": "PlayableDirector", "duration": 4, "playOnAwake": false,
//    "markers": [{"time": 3.5, "name": "ShowTitle", "method": "ShowTitle", "receiver": "Canvas/Title"}]}
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/serialize.h"

namespace by {

struct TimelineMarker {
  float time = 0;
  std::string name;
  std::string method;  // none when empty
  Ref<GameObject> receiver;
  template <class D> static void Describe(D& d) {
    d("time", &TimelineMarker::time);
    d("name", &TimelineMarker::name);
    d("method", &TimelineMarker::method);
    d("receiver", &TimelineMarker::receiver);
  }
};

class PlayableDirector : public Behaviour {
 public:
  float duration = 0;
  bool playOnAwake = false;
  bool loop = false;
  std::vector<TimelineMarker> markers;
  Event<const std::string&> markerReached;
  Event<> stopped;

  template <class D> static void Describe(D& d) {
    d("duration", &PlayableDirector::duration);
    d("playOnAwake", &PlayableDirector::playOnAwake);
    d("loop", &PlayableDirector::loop);
    d("markers", &PlayableDirector::markers);
  }

  // From the start, or on from where it stands when it is already playing.
  void Play();
  // Back to the start; raises `stopped` when it was playing.
  void Stop();
  bool playing() const { return playing_; }
  double time() const { return time_; }
  // Moves the play head without raising the markers in between.
  void SetTime(double t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RaiseMarkers(double from, double to);

  bool playing_ = false;
  double time_ = 0;
};

}  // namespace by
