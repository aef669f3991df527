/*
 * Emits particles in cycles and moves them on game time until their lifetimes run out. Play starts
 * a cycle with its burst, Update feeds frame time to Simulate, and Simulate ages the particles
 * before adding those the rate owes. Emission and particles end separately, so a stopped system
 * keeps simulating until the last one is gone.
 */
#include "platform/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

constexpr float kGravity = 9.81f;

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) const {
  auto* self = const_cast<ParticleSystem*>(this);
  f(*self);
  if (!withChildren) return;
  // The search may return this system too, which has already been visited.
  for (auto* child : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (child != self) f(*child);
}

void ParticleSystem::Awake() {
  // Children are left out because each has its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    // Calling Play during emission does not restart the cycle.
    if (s.emitting_) return;
    s.playing_ = s.emitting_ = true;
    s.StartCycle();
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEach(withChildren, [clear](ParticleSystem& s) {
    s.playing_ = s.emitting_ = false;
    if (clear) s.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  bool alive = false;
  ForEach(withChildren, [&alive](ParticleSystem& s) { alive = alive || s.playing_ || !s.particles_.empty(); });
  return alive;
}

void ParticleSystem::StartCycle() {
  time_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Emit(int n) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  Vec3 origin = transform().position();
  // Particles over the cap are dropped, not owed to a later frame.
  for (int i = 0; i < n && particleCount() < maxParticles; ++i) {
    Vec3 dir{unit(rng_), unit(rng_), unit(rng_)};
    float len = glm::length(dir);
    dir = len > 1e-4f ? dir / len : kUp;
    particles_.push_back(Particle{origin, dir * startSpeed, startLifetime, startLifetime, startSize, startColor});
  }
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.remaining -= dt;
    p.velocity.y -= gravity * kGravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0; });
  if (emitting_) {
    time_ += dt;
    emitDebt_ += rateOverTime * dt;
    // At rate 10 and dt 0.125 the debt is 1.25: one particle now, 0.25 carried on.
    int due = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (time_ >= duration) {
      if (looping) {
        // Saved first because StartCycle zeroes time_; a 1 second cycle that ends at 1.05 starts
        // the next at 0.05.
        float over = time_ - duration;
        StartCycle();
        time_ = over;
      } else {
        emitting_ = false;
      }
    }
  }
  // A finished cycle plays on until its last particle is gone.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  if (playing_ || !particles_.empty()) Simulate(Time::deltaTime());
}

BY_COMPONENT(ParticleSystem);

}  // namespace by
