// The window backend's mixer channels; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "render/MixerChannels.h"
#include "support/LogCapture.h"

namespace render {
namespace {

// A mixer that grants channels up to a ceiling, as a device out of channels does.
struct CappedMixer {
  int ceiling;
  int allocated = 0;
  int operator()(int wanted) {
    allocated = std::min(wanted, ceiling);
    return allocated;
  }
};

TEST(MixerChannels, GrowsUntilTheMixerRefusesThenSkipsWithOneWarning) {
  testing_support::LogCapture log;
  CappedMixer mixer{3};
  MixerChannels channels(std::ref(mixer), 2);
  std::vector<int> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(channels.Take());
  EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, -1, -1}));
  EXPECT_EQ(channels.count(), 3);
  EXPECT_EQ(log.warnings,
            (std::vector<std::string>{
                "audio: the mixer cannot add channels beyond 3; sounds that find none are skipped"}));

  channels.Give(1);
  channels.Give(-1);  // a voice that never had a channel gives nothing back
  EXPECT_EQ(channels.Take(), 1);
  EXPECT_EQ(channels.Take(), -1);
}

TEST(MixerChannels, ARefusedStartIsReportedOnce) {
  testing_support::LogCapture log;
  MixerChannels channels([](int wanted) { return wanted; }, 4);
  channels.PlayFailed("SFX_Unlock", "No free channels available");
  channels.PlayFailed("SFX_Fanfare", "No free channels available");
  EXPECT_EQ(log.warnings,
            (std::vector<std::string>{"audio: cannot play SFX_Unlock: No free channels available "
                                      "(further failures are not logged)"}));
}

}  // namespace
}  // namespace render

#endif
