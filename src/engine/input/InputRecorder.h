#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/input/IInputListener.h"

namespace engine {

// Writes every input event of a run to a file, one JSON object per line in frame order:
//   {"frame":120,"event":"key","key":"W","down":true}
//   {"frame":130,"event":"pointer","phase":"down","id":0,"x":540,"y":400}   (ReferenceCanvas units)
//   {"frame":200,"event":"back"}
// Key names are KeyNames' ("W", "Up", "Escape", ...). Each frame's lines are flushed when the next
// frame's input comes, so a run that is killed keeps what it recorded up to its last frame or so.
class InputRecorder : public IInputListener {
 public:
  // Creates (or empties) the file; throws std::runtime_error naming it when it cannot be written.
  explicit InputRecorder(std::filesystem::path path);

  void OnInputEvent(int64_t frame, const InputEvent& event) override;
  // Flushes; throws std::runtime_error naming the file when a write failed.
  void Finish();

  // The line written for one event (no newline).
  static std::string Line(int64_t frame, const InputEvent& event);

 private:
  std::filesystem::path _path;
  std::ofstream _out;
  int64_t _lastFrame = -1;
};

}  // namespace engine
