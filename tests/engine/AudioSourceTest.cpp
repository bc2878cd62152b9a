/*
 * Plays clips on one audio source, steps the engine in frames of 0.1 s and checks the source's
 * state against the recorder's records. Starting a clip adds a record, and the same record later
 * tells how and when the clip ended. Time is game time, so nothing here waits for real sound.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::Test {
 protected:
  // playOnAwake is switched off so that a record appears only when a test asks for a clip.
  AudioSourceTest() {
    node = world.LoadEmpty().CreateRoot("Speaker");
    source = node->AddComponent<AudioSource>();
    source->playOnAwake = false;
  }
  AudioRecorder& recorder() { return *AudioSystem::Instance().recorder(); }

  testing_support::TestWorld world;
  Node* node = nullptr;
  AudioSource* source = nullptr;
  // With 0.1 s frames the coin ends on its fourth frame and the fanfare on its tenth; the expected
  // counts below rest on these lengths.
  AudioClip coin{"Coin", 0.4f, "audio/coin.wav"};
  AudioClip fanfare{"Fanfare", 1.0f, "audio/fanfare.wav"};
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInGameTimeScaledByPitch) {
  struct Case {
    float pitch;
    bool loop;
    int framesPlaying;  // at 0.1 s a frame; -1: never stops
  };
  // The coin lasts 0.4 s divided by the pitch. At pitch 1 it still plays after 3 frames and ends
  // in the 4th; at pitch 2 it lasts 0.2 s, which leaves 1 frame, and at 0.5 it lasts 0.8 s, which
  // leaves 7.
  for (const Case& c :
       {Case{1.0f, false, 3}, Case{2.0f, false, 1}, Case{0.5f, false, 7}, Case{1.0f, true, -1}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop);
    source->clip = &coin;
    source->pitch = c.pitch;
    source->loop = c.loop;
    source->Play();
    int frames = 0;
    // The cap of 50 frames ends the wait for a looping clip. The frame in which a clip ends is not
    // counted.
    while (source->isPlaying() && frames < 50) {
      world.engine.Frame(0.1f);
      if (source->isPlaying()) ++frames;
    }
    EXPECT_EQ(frames, c.framesPlaying < 0 ? 50 : c.framesPlaying);
    // Read before the Stop below, which would turn a looping clip's Playing into Stopped.
    const AudioRecord& last = recorder().records().back();
    EXPECT_EQ(last.end, c.loop ? AudioEnd::Playing : AudioEnd::Finished);
    if (!c.loop) {
      EXPECT_NEAR(last.endTime - last.startTime, 0.4 / c.pitch, 1e-6);
    }
    source->Stop();
  }
}

TEST_F(AudioSourceTest, TimeRunsThroughTheClipAndWrapsWhenLooping) {
  source->clip = &coin;
  source->loop = true;
  source->Play();
  world.engine.RunFrames(3, 0.1f);
  EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
  // 0.5 s into a looping 0.4 s clip is 0.1 s into its second round.
  world.engine.RunFrames(2, 0.1f);
  EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

// Records keep the order of the starts: 0 is the fanfare, 1 the one-shot, 2 the coin. The second
// Play cuts off record 0 at 0.2 s and leaves the one-shot running.
TEST_F(AudioSourceTest, PlayingOnABusySourceCutsOffItsClipButNotItsOneShots) {
  source->clip = &fanfare;
  source->Play();
  source->PlayOneShot(&fanfare);
  world.engine.RunFrames(2, 0.1f);
  source->clip = &coin;
  source->Play();
  world.engine.RunFrames(1, 0.1f);

  // A reference, so the records that later Plays add can be read through it too.
  const auto& records = recorder().records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].clip, "Fanfare");
  EXPECT_EQ(records[0].end, AudioEnd::CutOff);
  EXPECT_NEAR(records[0].endTime, 0.2, 1e-6);
  EXPECT_TRUE(records[1].oneShot);
  EXPECT_EQ(records[1].end, AudioEnd::Playing);
  EXPECT_EQ(records[2].clip, "Coin");
  EXPECT_EQ(records[2].sourceName, "Speaker");
  EXPECT_EQ(source->playingClip(), &coin);

  // Stop ends everything the source plays; a finished clip is not cut off by the next Play.
  source->Stop();
  EXPECT_EQ(records[1].end, AudioEnd::Stopped);
  EXPECT_EQ(records[2].end, AudioEnd::Stopped);
  // The coin is still the source's clip. It becomes record 3 and ends within the 0.5 s, so the
  // Play after it must leave that record as Finished.
  source->Play();
  world.engine.RunFrames(5, 0.1f);
  source->Play();
  EXPECT_EQ(records[3].end, AudioEnd::Finished);
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingAndStartsLater) {
  source->clip = &coin;
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_NEAR(recorder().records().back().startTime, 0.5, 1e-6);
  world.engine.RunFrames(8, 0.1f);
  EXPECT_TRUE(source->isPlaying());
  world.engine.RunFrames(1, 0.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsIt) {
  source->clip = &fanfare;
  source->Play();
  // Takes effect at once, with no frame in between.
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder().records().back().end, AudioEnd::Stopped);
  source->Play();  // a disabled source plays nothing
  EXPECT_EQ(recorder().records().size(), 1u);

  source->SetEnabled(true);
  source->Play();
  // The record outlives the source and drops its pointer to it. From here on the checks go through
  // the recorder, not the fixture's node or source.
  world.engine.Destroy(node);
  world.engine.Frame(0.1f);
  EXPECT_EQ(recorder().records().back().end, AudioEnd::Stopped);
  EXPECT_EQ(recorder().records().back().source, nullptr);
}

// The listener takes on the target's position during a frame. Once the target is gone it forgets
// it and stays where it last was.
TEST_F(AudioSourceTest, ListenerFollowsItsTargetUntilTheTargetIsDestroyed) {
  Scene& scene = *world.engine.sceneManager().GetActiveScene();
  auto* listener = scene.CreateRoot("Ears")->AddComponent<AudioListener>();
  Node* runner = scene.CreateRoot("Runner");
  listener->Follow(runner);
  runner->SetPosition({3.0f, 0.0f, 4.0f});
  world.engine.Frame(0.1f);
  EXPECT_EQ(listener->node().position(), glm::vec3(3.0f, 0.0f, 4.0f));
  EXPECT_EQ(AudioSystem::Instance().listener(), listener);

  world.engine.Destroy(runner);
  world.engine.RunFrames(2, 0.1f);  // ASan: the freed target is never read
  EXPECT_EQ(listener->target(), nullptr);
  EXPECT_EQ(listener->node().position(), glm::vec3(3.0f, 0.0f, 4.0f));
}

}  // namespace
}  // namespace engine
