// A replay file (--replay): a bad one is a FileError naming its line, nothing else.
#include <vector>

#include "FuzzInput.h"
#include "engine/input/InputReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    engine::InputReplay replay = engine::InputReplay::Parse(fuzz::Text(data, size), "fuzz.jsonl");
    std::vector<engine::InputEvent> events;
    for (int64_t frame = 0; frame < 64; ++frame) replay.TakeFrame(frame, events);
  } catch (const engine::InputReplay::FileError&) {
  }
  return 0;
}
