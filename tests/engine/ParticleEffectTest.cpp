/*
 * Steps particle bursts and a movement trail through chosen amounts of time and checks slot reuse,
 * motion, colour and when an effect counts as playing. Most particle tests use the Effect helper,
 * which fills in the fields and calls Awake, and then call Play and Simulate themselves; one runs
 * whole engine frames, so the engine decides when the effect is updated. Random numbers come from
 * one shared generator, so a test whose result hangs on the draws seeds it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// maxParticles has to be set before Awake, which gives the pool its size. The pointer is not
// deleted here and is good while root lives.
struct Effect {
  Effect() {
    root.SetPosition({1, 2, 3});
    effect = root.AddComponent<ParticleEffect>();
    effect->maxParticles = 8;
    effect->burstCount = 5;
    effect->lifetime = 1.0f;
    effect->spread = 30.0f;
    effect->Awake();
  }
  Node root{"Sparkles"};
  ParticleEffect* effect;
};

// Skips dead slots and keeps slot order, so two results are equal when the same particles sit in
// the same order at exactly the same places.
std::vector<glm::vec3> Positions(const ParticleEffect& effect) {
  std::vector<glm::vec3> out;
  for (const auto& particle : effect.particles())
    if (particle.alive) out.push_back(particle.position);
  return out;
}

TEST(ParticleEffectTest, BurstsIntoAFixedPoolAndReusesItsSlots) {
  Effect sparkles;
  const auto* slots = sparkles.effect->particles().data();
  sparkles.effect->Play();
  EXPECT_TRUE(sparkles.effect->isPlaying());
  EXPECT_EQ(sparkles.effect->aliveCount(), 5u);
  for (const auto& particle : sparkles.effect->particles()) {
    if (!particle.alive) continue;
    // Thrown within the cone around up, from near the node.
    const float angle = glm::degrees(std::acos(glm::normalize(particle.velocity).y));
    EXPECT_LE(angle, 30.0f + 1e-3f);
    EXPECT_LE(glm::length(particle.position - glm::vec3(1, 2, 3)), sparkles.effect->radius + 1e-5f);
  }

  sparkles.effect->Play();  // 5 more into 3 free slots: the rest are dropped
  EXPECT_EQ(sparkles.effect->aliveCount(), 8u);
  // Both bursts start at age 0, so after 0.5 s of a 1 s life they still fly, and the next 0.6 s
  // takes them past it together.
  sparkles.effect->Simulate(0.5f);
  EXPECT_TRUE(sparkles.effect->isPlaying()) << "particles are still in the air";
  sparkles.effect->Simulate(0.6f);
  EXPECT_EQ(sparkles.effect->aliveCount(), 0u);
  EXPECT_FALSE(sparkles.effect->isPlaying());

  sparkles.effect->Play();
  EXPECT_EQ(sparkles.effect->aliveCount(), 5u);
  EXPECT_EQ(sparkles.effect->particles().size(), 8u);
  EXPECT_EQ(sparkles.effect->particles().data(), slots) << "the pool was never reallocated";
  sparkles.effect->Stop(true);
  EXPECT_EQ(sparkles.effect->aliveCount(), 0u);
  EXPECT_FALSE(sparkles.effect->isPlaying());
}

// One burst particle plus 4 a second for 1 s makes 5, which fits the pool of 8. The 3 s lifetime
// outlasts the 1.5 s simulated, so no death disturbs the count.
TEST(ParticleEffectTest, FallsUnderGravityAndStreamsForItsDuration) {
  Effect sparkles;
  sparkles.effect->burstCount = 1;
  sparkles.effect->rate = 4.0f;
  sparkles.effect->duration = 1.0f;
  sparkles.effect->gravity = 10.0f;
  sparkles.effect->lifetime = 3.0f;
  sparkles.effect->Play();
  const ParticleEffect::Particle first = sparkles.effect->particles()[0];
  ASSERT_TRUE(first.alive);
  sparkles.effect->Simulate(0.1f);
  const ParticleEffect::Particle& later = sparkles.effect->particles()[0];
  // Gravity 10 over 0.1 s takes 1.0 off the upward speed. Position is checked along x, which
  // gravity leaves alone, so the order in which speed and height are advanced does not matter.
  EXPECT_NEAR(later.velocity.y, first.velocity.y - 1.0f, 1e-4f);
  EXPECT_NEAR(later.position.x, first.position.x + first.velocity.x * 0.1f, 1e-4f);
  for (int frame = 0; frame < 14; ++frame) sparkles.effect->Simulate(0.1f);  // 1.5 s in all
  EXPECT_EQ(sparkles.effect->aliveCount(), 5u) << "the burst and four a second for one second";
  EXPECT_TRUE(sparkles.effect->isPlaying());
}

TEST(ParticleEffectTest, TheSameSeedThrowsTheSameParticles) {
  auto run = [](uint32_t seed) {
    Random::Seed(seed);
    Effect sparkles;
    sparkles.effect->Play();
    for (int frame = 0; frame < 10; ++frame) sparkles.effect->Simulate(1.0f / 60.0f);
    return Positions(*sparkles.effect);
  };
  const std::vector<glm::vec3> first = run(7);
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

// Confetti for the eye only: an even burst fills its cone, takes its colours from the palette in turn,
// and leaves the generator where it was, so the game's later random choices stay as they were.
TEST(ParticleEffectTest, AnEvenConfettiBurstFillsItsConeWithoutTheGenerator) {
  Effect confetti;
  confetti.effect->maxParticles = 40;
  confetti.effect->burstCount = 40;
  confetti.effect->spread = 60.0f;
  confetti.effect->evenSpread = true;
  const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  confetti.effect->palette = {red, blue};
  confetti.effect->endColor = {1, 1, 1, 0};
  // Awake already ran in the constructor with 8 slots; this second call gives the pool its 40.
  confetti.effect->Awake();

  Random::Seed(11);
  const float expected = Random::Value();
  // Seeding again rewinds the sequence, so the value after Play matches expected if Play drew
  // nothing.
  Random::Seed(11);
  confetti.effect->Play();
  EXPECT_EQ(Random::Value(), expected) << "the burst drew from the game's generator";

  int quarters[4] = {0, 0, 0, 0};  // directions by quadrant round the up axis
  int reds = 0;
  float widest = 0.0f;
  for (const auto& particle : confetti.effect->particles()) {
    ASSERT_TRUE(particle.alive);
    const glm::vec3 v = particle.velocity;
    const float angle = glm::degrees(std::acos(glm::normalize(v).y));
    EXPECT_LE(angle, 60.0f + 1e-3f);
    widest = std::max(widest, angle);
    // The sign of x adds 0 or 1 and the sign of z adds 0 or 2: x = -1, z = 3 counts in quarter 1.
    // An even split of 40 would be 10 each, so the limit of 6 leaves some slack.
    ++quarters[(v.x >= 0 ? 0 : 1) + (v.z >= 0 ? 0 : 2)];
    reds += particle.startColor == red;
    EXPECT_TRUE(particle.startColor == red || particle.startColor == blue);
  }
  EXPECT_GT(widest, 45.0f) << "the burst stayed near the axis";
  for (const int quarter : quarters) EXPECT_GE(quarter, 6) << "a side of the cone stayed empty";
  EXPECT_EQ(reds, 20);

  const ParticleEffect::Particle& first = confetti.effect->particles()[0];
  EXPECT_EQ(confetti.effect->ColorOf(first), first.startColor);
  confetti.effect->Simulate(1.0f);  // the end of its life: its own colour, faded out
  // endColor is white with alpha 0, yet a red particle ends as (1, 0, 0, 0): here just the alpha
  // is taken from endColor.
  EXPECT_EQ(confetti.effect->ColorOf(first), glm::vec4(glm::vec3(first.startColor), 0.0f));
}

// An effect that finished waits for its next Play without being updated, and moves again from the
// frame it is played in.
TEST(ParticleEffectTest, PlayedAgainAfterItFinishedMovesInTheNextFrames) {
  testing_support::TestWorld world;
  Node* node = world.LoadEmpty().CreateRoot("Sparkles");
  auto* effect = node->AddComponent<ParticleEffect>();
  effect->maxParticles = 4;
  effect->burstCount = 2;
  effect->lifetime = 0.1f;
  effect->Play();
  for (int frame = 0; frame < 5; ++frame) world.engine.Frame(0.05f);
  ASSERT_FALSE(effect->isPlaying());

  for (int round = 0; round < 2; ++round) {
    effect->Play();
    world.engine.Frame(0.05f);
    for (const auto& particle : effect->particles()) {
      if (particle.alive) {
        // Exactly one frame of age shows that the frame right after Play updated the effect, and
        // did so once; 0 would mean it was still at rest.
        EXPECT_EQ(particle.age, 0.05f);
      }
    }
    EXPECT_EQ(effect->aliveCount(), 2u);
    for (int frame = 0; frame < 2; ++frame) world.engine.Frame(0.05f);
    EXPECT_EQ(effect->aliveCount(), 0u);
    EXPECT_FALSE(effect->isPlaying());
  }
}

TEST(TrailRendererTest, KeepsRecentPositionsForItsTimeUntilCleared) {
  Node note("Note");
  auto* trail = note.AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->minVertexDistance = 0.1f;
  for (float x : {0.0f, 0.05f, 0.2f, 0.4f}) {
    note.SetPosition({x, 0, 0});
    trail->Record(0.1f);
  }
  // 0.05 was too close to 0 to be kept; 0 is 0.3 s old by the last frame and has gone.
  ASSERT_EQ(trail->points().size(), 2u);
  EXPECT_EQ(trail->points().front().position.x, 0.2f);
  EXPECT_NEAR(trail->points().front().age, 0.1f, 1e-6f);
  EXPECT_EQ(trail->points().back().position.x, 0.4f);

  trail->Clear();
  EXPECT_TRUE(trail->points().empty());
  // A jump from 0.4 to 5 after Clear must leave one point, with nothing joining it to the old
  // path.
  note.SetPosition({5, 0, 0});
  trail->Record(0.1f);
  ASSERT_EQ(trail->points().size(), 1u);
  EXPECT_EQ(trail->points().front().position.x, 5.0f);
}

}  // namespace
}  // namespace engine
