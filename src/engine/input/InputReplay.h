#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"

namespace engine {

// Input read back from a file that InputRecorder wrote (see there for the lines), fed to the frames of
// the same numbers. Blank lines are skipped and members other than the event's own are ignored, so
// recordings can gain members; anything else that is not such a line makes the whole file unusable.
class InputReplay : public IInputSource {
 public:
  // A replay file that cannot be used. what() is one line: "<file>:<line>: <what is wrong>" (or
  // "<file>: <why it cannot be read>").
  class FileError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Reads and checks the whole file. Throws FileError.
  static InputReplay Load(const std::filesystem::path& path);
  // The same for text already read; name stands for the file in messages.
  static InputReplay Parse(const std::string& text, const std::string& name);

  void TakeFrame(int64_t frame, std::vector<InputEvent>& events) override;

  // Frames with events before this one are gone; later ones are still to come.
  bool finished() const { return _next == _events.size(); }

 private:
  struct Timed {
    int64_t frame;
    InputEvent event;
  };

  std::vector<Timed> _events;
  size_t _next = 0;
};

}  // namespace engine
