#pragma once
// The logic side of a particle effect: emission over its duration, simple particles moved on game time,
// and what the renderer draws. The look (a coloured quad or cube per particle) is the renderer's.
//   {"type": "ParticleSystem", "duration": 1, "looping": false, "burstCount": 12, "rateOverTime": 0,
//    "startLifetime": 0.6, "startSpeed": 3, "startSize": 0.2, "startColor": [1, 0.8, 0.2, 1], "gravity": 1}
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/serialize.h"

namespace by {

struct Particle {
  Vec3 position{0};  // world space
  Vec3 velocity{0};
  float lifetime = 0;   // seconds it lives
  float remaining = 0;  // seconds left
  float size = 1;
  Vec4 color{1};
};

class ParticleSystem : public Behaviour {
 public:
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Vec4 startColor{1};
  float gravity = 0;  // times the world's 9.81 downwards
  float rateOverTime = 10;  // particles per second while emitting
  int burstCount = 0;       // particles at the start of every cycle
  int maxParticles = 1000;

  template <class D> static void Describe(D& d) {
    d("duration", &ParticleSystem::duration);
    d("looping", &ParticleSystem::looping);
    d("playOnAwake", &ParticleSystem::playOnAwake);
    d("startLifetime", &ParticleSystem::startLifetime);
    d("startSpeed", &ParticleSystem::startSpeed);
    d("startSize", &ParticleSystem::startSize);
    d("startColor", &ParticleSystem::startColor);
    d("gravity", &ParticleSystem::gravity);
    d("rateOverTime", &ParticleSystem::rateOverTime);
    d("burstCount", &ParticleSystem::burstCount);
    d("maxParticles", &ParticleSystem::maxParticles);
  }

  // These act on the systems of the child objects too unless told otherwise.
  void Play(bool withChildren = true);
  // Stops emitting; the particles in the air live on unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Emitting, or particles still in the air. IsAlive() without an argument still asks whether the
  // component exists.
  bool IsAlive(bool withChildren) const;
  using Object::IsAlive;
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  float time() const { return time_; }  // seconds into the current cycle
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Adds n particles at once, playing or not.
  void Emit(int n);

  // Moves the particles and emits, dt seconds of game time.
  void Simulate(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class F> void ForEach(bool withChildren, F&& f) const;
  void StartCycle();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;  // particles owed by the rate, carried between frames
  std::minstd_rand rng_{12345};  // the game's own random stream stays untouched by effects
};

}  // namespace by
