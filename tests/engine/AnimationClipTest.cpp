#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/AnimationClip.h"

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
      const glm::quat actual = track.RotationAt(0.5f + 2.0f * blend);
      EXPECT_EQ(actual.w, expected.w) << blend;
      EXPECT_EQ(actual.x, expected.x) << blend;
      EXPECT_EQ(actual.y, expected.y) << blend;
      EXPECT_EQ(actual.z, expected.z) << blend;
    }
  }
}

}  // namespace
}  // namespace engine
