/*
 * Turns each input event into one JSON line and appends it to the recording file. Members keep
 * their insertion order, so a line starts with its frame. A write that fails in OnInputEvent only
 * marks the stream, and Finish is what reports it, so a run should end with Finish.
 */
#include "engine/input/InputRecorder.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Whole canvas units are written as integers, the rest with their hundredths.
nlohmann::ordered_json Coordinate(float value) {
  const double hundredths = std::round(static_cast<double>(value) * 100.0) / 100.0;
  // 540.004 rounds to 540 and is written as an integer, while 0.126 becomes 0.13. The 1e9 bound
  // keeps the cast within int64_t.
  if (hundredths == std::floor(hundredths) && std::abs(hundredths) < 1e9)
    return static_cast<int64_t>(hundredths);
  return hundredths;
}

}  // namespace

InputRecorder::InputRecorder(std::filesystem::path path)
    : _path(std::move(path)), _out(_path, std::ios::binary | std::ios::trunc) {
  if (!_out) throw std::runtime_error("cannot write the input recording " + _path.string());
}

std::string InputRecorder::Line(int64_t frame, const InputEvent& event) {
  nlohmann::ordered_json line{{"frame", frame}};
  switch (event.kind) {
    case InputEvent::Kind::Pointer:
      line["event"] = "pointer";
      line["phase"] = PointerEvent::PhaseName(event.pointer.phase);
      line["id"] = event.pointer.pointerId;
      line["x"] = Coordinate(event.pointer.position.x);
      line["y"] = Coordinate(event.pointer.position.y);
      break;
    case InputEvent::Kind::Key:
      line["event"] = "key";
      line["key"] = KeyNames::Of(event.key);
      line["down"] = event.down;
      break;
    case InputEvent::Kind::Back:
      line["event"] = "back";
      break;
  }
  return line.dump();
}

void InputRecorder::OnInputEvent(int64_t frame, const InputEvent& event) {
  // _lastFrame starts at -1, so the first event of a run just flushes an empty buffer.
  if (frame != _lastFrame) _out.flush();
  _lastFrame = frame;
  _out << Line(frame, event) << '\n';
}

void InputRecorder::Finish() {
  _out.flush();
  if (!_out) throw std::runtime_error("cannot write the input recording " + _path.string());
}

}  // namespace engine
