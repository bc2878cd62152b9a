#include "engine/graphics/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Every slot is made as the effect wakes; a burst of the shipped effects uses under fifty.
constexpr int kMaxParticles = 10000;
constexpr std::string_view kWhyMax = "particles made as the effect wakes";
// The stream's count since Play is kept as an int: a bounded rate keeps it far from overflowing.
constexpr int kMaxRate = 1000;
constexpr std::string_view kWhyRate = "particles streamed a second";

}  // namespace

void ParticleEffect::Register(ComponentRegistry& registry) {
  registry.Register<ParticleEffect>("ParticleEffect")
      .Field("burstCount", &ParticleEffect::burstCount)
      .Field("rate", &ParticleEffect::rate, FieldLimit::Within(0, kMaxRate, kWhyRate))
      .Field("duration", &ParticleEffect::duration)
      .Field("loop", &ParticleEffect::loop)
      .Field("lifetime", &ParticleEffect::lifetime)
      .Field("speed", &ParticleEffect::speed)
      .Field("speedVariation", &ParticleEffect::speedVariation)
      .Field("spread", &ParticleEffect::spread)
      .Field("radius", &ParticleEffect::radius)
      .Field("gravity", &ParticleEffect::gravity)
      .Field("color", &ParticleEffect::color)
      .Field("endColor", &ParticleEffect::endColor)
      .Field("palette", &ParticleEffect::palette)
      .Field("evenSpread", &ParticleEffect::evenSpread)
      .Field("size", &ParticleEffect::size)
      .Field("endSize", &ParticleEffect::endSize)
      .Field("maxParticles", &ParticleEffect::maxParticles, FieldLimit::Within(0, kMaxParticles, kWhyMax))
      .Field("playOnAwake", &ParticleEffect::playOnAwake);
}

void ParticleEffect::Awake() {
  _pool.assign(static_cast<size_t>(std::max(maxParticles, 0)), Particle{});
  if (playOnAwake) Play();
}

void ParticleEffect::Play() {
  if (_pool.empty() && maxParticles > 0) _pool.assign(static_cast<size_t>(maxParticles), Particle{});
  _playing = true;
  WakeUpdate();
  _emitTime = 0.0f;
  _streamed = 0;
  _emitted = 0;
  Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
  _playing = false;
  if (!clear) return;
  for (Particle& particle : _pool) particle.alive = false;
  _alive = 0;
}

float ParticleEffect::LifeFraction(const Particle& particle) const {
  return lifetime > 0.0f ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1.0f;
}

glm::vec4 ParticleEffect::ColorOf(const Particle& particle) const {
  const glm::vec4 end = palette.empty() ? endColor : glm::vec4(glm::vec3(particle.startColor), endColor.a);
  return glm::mix(particle.startColor, end, LifeFraction(particle));
}

ParticleEffect::Draw ParticleEffect::RandomDraw() {
  // In this order, as the effects have always drawn them.
  Draw draw;
  draw.azimuth = Random::Range(0.0f, glm::two_pi<float>());
  draw.polar = Random::Value();
  draw.offset = Random::Value();
  draw.pace = Random::Value();
  return draw;
}

// The golden angle round the cone, and fractional parts of multiples of irrationals for the rest: an
// evenly filled pattern that never repeats and needs no generator.
ParticleEffect::Draw ParticleEffect::EvenDraw(int index) {
  const auto fraction = [index](double step) {
    const double value = (static_cast<double>(index) + 0.5) * step;
    return static_cast<float>(value - std::floor(value));
  };
  Draw draw;
  draw.azimuth = glm::two_pi<float>() * fraction(0.3819660112501051);
  draw.polar = fraction(0.6180339887498949);
  draw.offset = fraction(0.5698402909980532);
  draw.pace = fraction(0.7548776662466927);
  return draw;
}

ParticleEffect::Particle* ParticleEffect::FreeSlot() {
  for (size_t tried = 0; tried < _pool.size(); ++tried) {
    Particle& candidate = _pool[_nextSlot];
    _nextSlot = (_nextSlot + 1) % _pool.size();
    if (!candidate.alive) return &candidate;
  }
  return nullptr;
}

void ParticleEffect::Emit(int count) {
  const glm::vec3 origin = node().position();
  const glm::quat rotation = node().rotation();
  const float spreadRadians = glm::radians(std::clamp(spread, 0.0f, 180.0f));
  for (int i = 0; i < count; ++i) {
    Particle* particle = FreeSlot();
    if (!particle) return;
    // A direction in the cone around up, and a birth point in a disc across it.
    const Draw draw = evenSpread ? EvenDraw(_emitted) : RandomDraw();
    const float azimuth = draw.azimuth;
    const float polar = spreadRadians * std::sqrt(draw.polar);
    const glm::vec3 local(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                          std::sin(polar) * std::sin(azimuth));
    const float offset = radius * std::sqrt(draw.offset);
    const float pace = speed * (1.0f - std::clamp(speedVariation, 0.0f, 1.0f) * draw.pace);
    particle->startColor = palette.empty() ? color : palette[static_cast<size_t>(_emitted) % palette.size()];
    ++_emitted;
    particle->position =
        origin + rotation * glm::vec3(std::cos(azimuth) * offset, 0.0f, std::sin(azimuth) * offset);
    particle->velocity = rotation * local * pace;
    particle->age = 0.0f;
    particle->alive = true;
    ++_alive;
  }
}

void ParticleEffect::Simulate(float deltaTime) {
  if (_alive > 0) {
    for (Particle& particle : _pool) {
      if (!particle.alive) continue;
      particle.age += deltaTime;
      if (particle.age >= lifetime) {
        particle.alive = false;
        --_alive;
        continue;
      }
      particle.velocity.y -= gravity * deltaTime;
      particle.position += particle.velocity * deltaTime;
    }
  }
  if (!_playing) return;
  _emitTime += deltaTime;
  const bool streaming = loop || _emitTime < duration;
  if (rate > 0.0f) {
    // What the stream owes by now, counted from Play so that frame times never round a particle away.
    const float streamed = rate * (loop ? _emitTime : std::min(_emitTime, duration));
    const int owed = static_cast<int>(streamed + 1e-3f) - _streamed;
    _streamed += owed;
    Emit(owed);
  }
  if (!streaming && _alive == 0) _playing = false;
}

void ParticleEffect::Update() {
  Simulate(Time::deltaTime());
  // Nothing moves or comes until the next Play, and most effects wait for one most of the time.
  if (!_playing && _alive == 0) RestUpdate();
}

}  // namespace engine
