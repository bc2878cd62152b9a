// The windowed game's frame loop as the game runs it (events, the frame with its drawing, showing it,
// waiting for the next one) in gym 2, ten seconds of frames, at the game's 540x960 window and at a phone's
// 1080x1920. Reports the intervals between the frames as the display gets them (stamped as soon as the
// swap returns), with the share of them over 17.5 ms, a period and a bit: each is a frame shown late or
// twice. Also the frame-time percentiles the game sees as its delta time. Needs a display (run it under
// xvfb-run for Mesa's software renderer).
#ifdef GYMKEEPER_HAS_WINDOW

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchWindow.h"
#include "engine/core/Engine.h"
#include "render/WindowBackend.h"

namespace {

constexpr int kFrames = 600;

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const size_t at =
      std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  return values[at];
}

void Report(benchmark::State& state, const char* name, const std::vector<double>& ms) {
  state.counters[std::string(name) + "_p50"] = Percentile(ms, 0.50);
  state.counters[std::string(name) + "_p99"] = Percentile(ms, 0.99);
  state.counters[std::string(name) + "_max"] = *std::max_element(ms.begin(), ms.end());
}

constexpr double kLateIntervalMs = 17.5;

using Clock = std::chrono::steady_clock;

// The intervals between consecutive swaps, and the share of them the display would show late.
void ReportSwaps(benchmark::State& state, const std::vector<Clock::time_point>& swaps) {
  std::vector<double> intervals;
  for (size_t i = 1; i < swaps.size(); ++i)
    intervals.push_back(std::chrono::duration<double, std::milli>(swaps[i] - swaps[i - 1]).count());
  Report(state, "swap_ms", intervals);
  const auto late =
      std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > kLateIntervalMs; });
  state.counters["swap_late_pct"] = 100.0 * static_cast<double>(late) / static_cast<double>(intervals.size());
}

// The game in a window of width x height, drawn at its size with the samples the game takes for it (at
// 1080x1920 straight into the window). The display must be that large (xvfb-run's -screen).
void PacedFrames(benchmark::State& state, int width, int height) {
  std::string whyNot;
  render::WindowBackend* backend = bench::Window(whyNot);
  if (!backend) {
    state.SkipWithError(("no display: " + whyNot).c_str());
    return;
  }
  if (!backend->SetWindowSize(width, height)) {
    state.SkipWithError("the display is too small for the window");
    return;
  }
  bench::BenchGame world;
  backend->Attach(world.engine());
  world.RunSeconds(2.0f);  // past the splash, into the gym
  for (auto _ : state) {
    std::vector<double> deltas;
    std::vector<Clock::time_point> swaps;
    float dt = bench::BenchGame::kFrameTime;
    backend->Present();
    for (int frame = 0; frame < kFrames; ++frame) {
      backend->PumpEvents();
      world.engine().Frame(dt);
      dt = std::min(backend->Present(), 0.1f);
      swaps.push_back(Clock::now());
      deltas.push_back(static_cast<double>(dt) * 1000.0);
    }
    ReportSwaps(state, swaps);
    Report(state, "frame_ms", deltas);
  }
}

void BM_PacedFrames540x960(benchmark::State& state) {
  PacedFrames(state, 540, 960);
}

// Four times the pixels, drawn with one sample each.
void BM_PacedFrames1080x1920(benchmark::State& state) {
  PacedFrames(state, 1080, 1920);
}

// The limiter alone: 600 frames of busy work that varies from 2 to 14 ms (a gym 2 frame at 540x960 costs
// about 5.6 ms on a quiet machine, over twice that on a busy one), each shown in the window as it stands.
// Where the drawn frames above no longer fit in a period, this still shows how evenly the frames are shown.
void BM_PacedSwapsAfterUnevenWork(benchmark::State& state) {
  std::string whyNot;
  render::WindowBackend* backend = bench::Window(whyNot);
  if (!backend) {
    state.SkipWithError(("no display: " + whyNot).c_str());
    return;
  }
  constexpr int64_t kWorkMicroseconds[] = {2000, 12000, 5600, 9000, 14000, 3500};
  for (auto _ : state) {
    std::vector<double> deltas;
    std::vector<Clock::time_point> swaps;
    backend->Present();
    for (int frame = 0; frame < kFrames; ++frame) {
      const Clock::time_point until =
          Clock::now() + std::chrono::microseconds(kWorkMicroseconds[frame % std::size(kWorkMicroseconds)]);
      while (Clock::now() < until) {
      }
      deltas.push_back(static_cast<double>(backend->Present()) * 1000.0);
      swaps.push_back(Clock::now());
    }
    ReportSwaps(state, swaps);
    Report(state, "frame_ms", deltas);
  }
}

BENCHMARK(BM_PacedFrames540x960)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacedFrames1080x1920)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacedSwapsAfterUnevenWork)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
