#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

// A burst (and, optionally, a steady stream) of small camera-facing squares thrown from the node: cash
// sparkles, upgrade puffs. Simulated on the CPU every frame, headless too, so the game runs the same with or
// without a window; the renderer only draws what is alive. Particles live in a pool of maxParticles made
// when the effect wakes: playing never allocates, and an emission finding the pool full is dropped. Every
// random number (direction, speed) comes from the engine's seeded generator, unless the effect spreads
// evenly (below).
class ParticleEffect : public Component {
 public:
  struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};  // color, or its entry of the palette
    float age = 0.0f;
    bool alive = false;
  };

  static void Register(ComponentRegistry& registry);

  int burstCount = 12;          // thrown at once by Play
  float rate = 0.0f;            // then per second while emitting
  float duration = 0.0f;        // seconds of emission after Play (the stream); the burst alone when 0
  bool loop = false;            // emits until Stop
  float lifetime = 0.8f;        // seconds
  float speed = 3.0f;           // units per second at birth
  float speedVariation = 0.3f;  // share of speed taken off at random (0..1)
  float spread = 35.0f;         // half-angle in degrees of the cone around the node's up
  float radius = 0.1f;          // birth points lie within this distance of the node
  float gravity = 6.0f;         // downward pull, units per second squared
  glm::vec4 color{1.0f, 0.9f, 0.3f, 1.0f};
  glm::vec4 endColor{1.0f, 0.9f, 0.3f, 0.0f};  // the colour at the end of a particle's life
  // Confetti: when not empty, particles start in these colours in turn instead of color, and each fades to
  // its own colour at endColor's alpha.
  std::vector<glm::vec4> palette;
  // Directions, birth points and speeds follow a fixed low-discrepancy pattern instead of the generator,
  // still filling the cone evenly. For effects that are only for the eye (a celebration): they leave the
  // game's random sequence, and with it every later customer and choice, as it was.
  bool evenSpread = false;
  float size = 0.18f;
  float endSize = 0.05f;
  int maxParticles = 64;
  bool playOnAwake = false;

  void Play();
  // Stops emitting; particles in the air finish their lives unless clear.
  void Stop(bool clear = false);
  // From Play until Stop, or until its emission is over and its last particle has died.
  bool isPlaying() const { return _playing; }
  // Moves every live particle on by deltaTime seconds and emits what the stream owes.
  void Simulate(float deltaTime);

  const std::vector<Particle>& particles() const { return _pool; }
  size_t aliveCount() const { return _alive; }
  // How far through its life a particle is (0 at birth, 1 at death).
  float LifeFraction(const Particle& particle) const;
  // Its colour now, between its start colour and its end colour.
  glm::vec4 ColorOf(const Particle& particle) const;

  void Awake() override;
  void Update() override;

 private:
  // What one particle's birth is made of, each share in [0, 1] but the azimuth (radians).
  struct Draw {
    float azimuth = 0.0f;
    float polar = 0.0f;
    float offset = 0.0f;
    float pace = 0.0f;
  };
  static Draw RandomDraw();
  static Draw EvenDraw(int index);

  void Emit(int count);
  Particle* FreeSlot();

  std::vector<Particle> _pool;
  size_t _alive = 0;
  size_t _nextSlot = 0;  // where the search for a free slot starts: the pool is used round, evenly
  bool _playing = false;
  float _emitTime = 0.0f;  // seconds since Play
  int _streamed = 0;       // particles of the stream emitted since Play
  int _emitted = 0;        // particles emitted since Play: the place in the palette and the even pattern
};

}  // namespace engine
