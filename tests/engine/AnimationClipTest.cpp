#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

// A clip's rotation between two keys is glm::slerp's, to the bit, whichever way round and however far
// apart the keys are: the arcs measured when the clip is read must not move a single pose.
TEST(AnimationClipTest, RotationsBetweenKeysAreSlerpsToTheBit) {
  const glm::vec3 up(0, 1, 0);
  struct Case {
    const char* name;
    glm::quat from;
    glm::quat to;
  };
  const Case cases[] = {
      {"a quarter turn", glm::angleAxis(0.0f, up), glm::angleAxis(glm::radians(90.0f), up)},
      {"the long way round", glm::angleAxis(glm::radians(20.0f), up),
       -glm::angleAxis(glm::radians(-40.0f), glm::vec3(1, 0, 0))},
      {"nearly a half turn", glm::angleAxis(0.0f, up), glm::angleAxis(glm::radians(179.0f), up)},
      {"keys a hair apart", glm::angleAxis(0.3f, up), glm::angleAxis(0.3f + 1e-4f, up)},
      {"the same key twice", glm::angleAxis(0.7f, up), glm::angleAxis(0.7f, up)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A key before the pair, so the pair is the track's second segment; blends in powers of two, so the
    // time of each is exact.
    const AnimationClip::Track track(0, {0.0f, 0.5f, 2.5f}, {glm::quat(1, 0, 0, 0), c.from, c.to}, {});
    for (float blend : {1.0f / 1024, 0.125f, 0.25f, 0.5f, 0.75f, 1023.0f / 1024}) {
      const glm::quat expected = glm::slerp(c.from, c.to, blend);
      uint32_t cursor = 0;
      const glm::quat actual = track.RotationAt(track.Find(0.5f + 2.0f * blend, cursor));
      EXPECT_EQ(actual.w, expected.w) << blend;
      EXPECT_EQ(actual.x, expected.x) << blend;
      EXPECT_EQ(actual.y, expected.y) << blend;
      EXPECT_EQ(actual.z, expected.z) << blend;
    }
  }
}

// The key search starts from where the track's last sample fell, as an animator samples it frame after
// frame; each sample must still find its own key, whether time moved on, wrapped round a loop, went back,
// left the keys or the cursor came from a longer track.
TEST(AnimationClipTest, ACarriedCursorFindsTheKeyOfEverySample) {
  const AnimationClip::Track track(0, {0.0f, 0.5f, 1.0f, 2.0f, 2.5f}, {},
                                   {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}});
  struct Sample {
    const char* what;
    float seconds;
    size_t key;
    float blend;
  };
  const Sample samples[] = {
      {"in the first segment", 0.25f, 0, 0.5f}, {"on into the second", 0.75f, 1, 0.5f},
      {"two segments on", 2.25f, 3, 0.5f},      {"the last key", 2.5f, 4, 0.0f},
      {"the loop wraps", 0.125f, 0, 0.25f},     {"on a key", 1.0f, 2, 0.0f},
      {"back one segment", 0.875f, 1, 0.75f},   {"before the first key", -1.0f, 0, 0.0f},
      {"past the last key", 9.0f, 4, 0.0f},     {"back inside", 1.5f, 2, 0.5f},
  };
  uint32_t cursor = 0;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.what);
    const AnimationClip::Track::Point point = track.Find(sample.seconds, cursor);
    EXPECT_EQ(point.key, sample.key);
    EXPECT_EQ(point.blend, sample.blend);
  }
  uint32_t foreign = 7;
  EXPECT_EQ(track.Find(2.125f, foreign).key, 3u);
  EXPECT_EQ(track.PositionAt(track.Find(2.125f, foreign)).y, 3.25f);
}

// Tracks keyed at the same times as the track before them share its key search; a track keyed at other
// times, even right after such a run, must search on its own.
TEST(AnimationClipTest, EachTrackOfAClipIsPosedAtItsOwnKeyTimes) {
  using Track = AnimationClip::Track;
  std::vector<Track> tracks;
  tracks.emplace_back(0, std::vector<float>{0, 1, 2}, std::vector<glm::quat>{},
                      std::vector<glm::vec3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
  tracks.emplace_back(1, std::vector<float>{0, 1, 2}, std::vector<glm::quat>{},
                      std::vector<glm::vec3>{{0, 10, 0}, {0, 20, 0}, {0, 30, 0}});
  tracks.emplace_back(2, std::vector<float>{0, 0.5f, 1}, std::vector<glm::quat>{},
                      std::vector<glm::vec3>{{0, 5, 0}, {0, 7, 0}, {0, 9, 0}});
  tracks.emplace_back(3, std::vector<float>{0, 2, 4}, std::vector<glm::quat>{},
                      std::vector<glm::vec3>{{0, 0, 0}, {0, 4, 0}, {0, 8, 0}});
  tracks.emplace_back(4, std::vector<float>{0, 2, 4}, std::vector<glm::quat>{},
                      std::vector<glm::vec3>{{0, 1, 0}, {0, 2, 0}, {0, 3, 0}});
  const AnimationClip clip("Mixed", 4.0f, std::move(tracks));
  std::vector<uint32_t> cursors(5, 0);
  std::vector<glm::quat> rotations(5, glm::quat(1, 0, 0, 0));
  std::vector<glm::vec3> positions(5, glm::vec3(0));
  for (const auto& [seconds, expected] : {std::pair{1.5f, std::vector<float>{1.5f, 25, 9, 3, 1.75f}},
                                          {0.25f, {0.25f, 12.5f, 6, 0.5f, 1.125f}}}) {
    clip.BlendPose(seconds, 1.0f, cursors, rotations, positions);
    for (size_t bone = 0; bone < 5; ++bone)
      EXPECT_EQ(positions[bone].y, expected[bone]) << seconds << " " << bone;
  }
}

}  // namespace
}  // namespace engine
