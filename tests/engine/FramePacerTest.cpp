#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::FramePacer;

constexpr int64_t kMs = 1'000'000;
constexpr int64_t kUs = 1'000;

// A clock that moves only when told: by the frame's work, by a sleep (which wakes late by the next of
// `oversleeps`, in turn) and by a microsecond each time it is read, as a spinning wait would see it.
struct FakeTime {
  int64_t now = 1'000 * kMs;
  std::vector<int64_t> oversleeps = {0};
  int sleeps = 0;

  FramePacer Pacer() {
    return FramePacer(
        60, [this] { return now += kUs; },
        [this](int64_t until) {
          const int64_t late = oversleeps[static_cast<size_t>(sleeps++) % oversleeps.size()];
          now = std::max(now, until + late);
        });
  }
};

// Runs frames of `work` each, shown by a swap that takes `show`, and gives the milliseconds between
// shows that Shown reported. `shownAt` collects the clock right after each show, when asked.
std::vector<double> Frames(FakeTime& time, FramePacer& pacer, int count, int64_t work, int64_t show = 0,
                           std::vector<int64_t>* shownAt = nullptr) {
  std::vector<double> deltas;
  for (int i = 0; i < count; ++i) {
    time.now += work;
    pacer.WaitToShow();
    time.now += show;
    if (shownAt) shownAt->push_back(time.now);
    deltas.push_back(static_cast<double>(pacer.Shown()) * 1000.0);
  }
  return deltas;
}

constexpr double kPeriodMs = 1000.0 / 60.0;

// Wake-ups that are late by varying amounts (up to the spin margin's cap): after the first frame (which
// waits for nothing), the one that teaches the pacer how late and the one that makes it up, every frame
// lasts one period.
class FramePacerOversleep : public testing::TestWithParam<int64_t> {};

TEST_P(FramePacerOversleep, FramesStayOnePeriodOnceTheMarginHasLearnt) {
  FakeTime time;
  time.oversleeps = {GetParam(), 0, GetParam() / 3};
  FramePacer pacer = time.Pacer();
  const std::vector<double> deltas = Frames(time, pacer, 120, 5 * kMs);
  for (size_t i = 3; i < deltas.size(); ++i) EXPECT_NEAR(deltas[i], kPeriodMs, 0.02) << "frame " << i;
  EXPECT_GE(pacer.spinMargin(), GetParam());
  EXPECT_GT(time.sleeps, 100) << "the wait should sleep, not spin the whole frame";
}

INSTANTIATE_TEST_SUITE_P(Wakeups, FramePacerOversleep, testing::Values(0, 300 * kUs, 1500 * kUs, 3 * kMs));

TEST(FramePacer, MarginShrinksBackOnceWakeupsArePunctual) {
  FakeTime time;
  time.oversleeps = {3 * kMs};
  FramePacer pacer = time.Pacer();
  Frames(time, pacer, 10, 5 * kMs);
  ASSERT_GE(pacer.spinMargin(), 3 * kMs);
  time.oversleeps = {0};
  Frames(time, pacer, 600, 5 * kMs);
  EXPECT_EQ(pacer.spinMargin(), FramePacer::kMinSpinMargin);
}

TEST(FramePacer, ASlightlyLateFrameIsMadeUpByTheNext) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  Frames(time, pacer, 10, 5 * kMs);
  const std::vector<double> late = Frames(time, pacer, 1, 20 * kMs);
  const std::vector<double> after = Frames(time, pacer, 4, 5 * kMs);
  EXPECT_NEAR(late[0], 20.0, 0.02);
  EXPECT_NEAR(after[0], 2 * kPeriodMs - 20.0, 0.02) << "the frame after ends on the grid";
  for (size_t i = 1; i < after.size(); ++i) EXPECT_NEAR(after[i], kPeriodMs, 0.02);
}

TEST(FramePacer, AFrameLateByMoreThanAPeriodRestartsTheGridInsteadOfRushing) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  Frames(time, pacer, 10, 5 * kMs);
  const std::vector<double> stall = Frames(time, pacer, 1, 50 * kMs);
  const std::vector<double> after = Frames(time, pacer, 5, 1 * kMs);
  EXPECT_NEAR(stall[0], 50.0, 0.02);
  for (const double delta : after) EXPECT_NEAR(delta, kPeriodMs, 0.02);
}

// Frames whose work varies from 1 to 14 ms, shown by a swap that takes 0 to a little under the lead's
// cap: once the first show (which waits for nothing) has taught the pacer its cost, each show completes
// a whole number of periods after the second.
class FramePacerShow : public testing::TestWithParam<int64_t> {};

TEST_P(FramePacerShow, UnevenWorkIsShownOnTheGrid) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  std::vector<int64_t> shownAt;
  for (const int64_t work : {1 * kMs, 14 * kMs, 6 * kMs, 11 * kMs, 2 * kMs, 9 * kMs})
    for (int repeat = 0; repeat < 5; ++repeat) Frames(time, pacer, 1, work, GetParam(), &shownAt);
  EXPECT_NEAR(static_cast<double>(pacer.showLead()), static_cast<double>(GetParam()), 2.0 * kUs);
  for (size_t i = 2; i < shownAt.size(); ++i) {
    const int64_t due = shownAt[1] + static_cast<int64_t>(i - 1) * pacer.period();
    EXPECT_NEAR(static_cast<double>(shownAt[i] - due) / kMs, 0.0, 0.005) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(ShowCosts, FramePacerShow, testing::Values(0, 400 * kUs, 1900 * kUs));

TEST(FramePacer, OneSlowShowTakesNoMoreThanTheCapFromTheFramesAfter) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  Frames(time, pacer, 10, 5 * kMs, 500 * kUs);
  Frames(time, pacer, 1, 5 * kMs, 10 * kMs);
  EXPECT_EQ(pacer.showLead(), FramePacer::kMaxShowLead);
  // Work that fits in a period less the cap is shown a period apart once the late show is made up (give
  // or take the 16th of the lead it loses a frame).
  const std::vector<double> after = Frames(time, pacer, 200, 14 * kMs, 500 * kUs);
  const double decayMs = static_cast<double>(FramePacer::kMaxShowLead) / 16 / kMs;
  for (size_t i = 5; i < after.size(); ++i) EXPECT_NEAR(after[i], kPeriodMs, decayMs) << "frame " << i;
  EXPECT_NEAR(static_cast<double>(pacer.showLead()), 500.0 * kUs, 2.0 * kUs)
      << "the lead comes back down to what showing takes";
}

TEST(FramePacer, AShowAlwaysSlowerThanTheCapIsLateEvenly) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  const std::vector<double> deltas = Frames(time, pacer, 30, 5 * kMs, 5 * kMs);
  for (size_t i = 2; i < deltas.size(); ++i) EXPECT_NEAR(deltas[i], kPeriodMs, 0.02) << "frame " << i;
}

TEST(FramePacer, TheFirstFrameAfterARestartIsShownWithoutWaiting) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  const std::vector<double> first = Frames(time, pacer, 1, 2 * kMs);
  EXPECT_NEAR(first[0], 2.0, 0.01);
  EXPECT_EQ(time.sleeps, 0);
  const std::vector<double> next = Frames(time, pacer, 3, 2 * kMs);
  for (const double delta : next) EXPECT_NEAR(delta, kPeriodMs, 0.02);
}

TEST(FramePacer, UnlimitedNeverWaitsAndReportsTheWork) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  pacer.SetLimited(false);
  const std::vector<double> deltas = Frames(time, pacer, 20, 3 * kMs);
  for (const double delta : deltas) EXPECT_NEAR(delta, 3.0, 0.01);
  EXPECT_EQ(time.sleeps, 0);
  pacer.SetLimited(true);
  const std::vector<double> paced = Frames(time, pacer, 3, 3 * kMs);
  for (const double delta : paced) EXPECT_NEAR(delta, kPeriodMs, 0.02) << "limited again, from a new grid";
}

}  // namespace
