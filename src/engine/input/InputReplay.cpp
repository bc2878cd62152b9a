/*
 * Loads a recording into a list of events ordered by frame and hands them out frame by frame. Load
 * reads the text and Parse goes through it line by line, with LineReader checking a member's
 * presence, type and range before ReadEvent builds the event. One bad line throws, and no replay
 * is returned. TakeFrame moves a single index forward and never back, so frames must be asked for
 * in rising order.
 */
#include "engine/input/InputReplay.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonReader.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads one line's members, naming the file and line in whatever it finds wrong.
class LineReader {
 public:
  // Keeps references only, so the JSON value and the location text must outlive the reader; in
  // Parse both live for the same loop pass.
  LineReader(const Json& line, const std::string& where) : _line(line), _where(where) {}

  // Marked noreturn because callers go on to use values that are valid only if it throws, and
  // ReadEvent ends in it without a return.
  [[noreturn]] void Fail(const std::string& what) const {
    throw InputReplay::FileError(_where + ": " + what);
  }

  const Json& Member(const char* name, bool (Json::*isKind)() const, const char* kind) const {
    auto it = _line.find(name);
    if (it == _line.end()) Fail(std::string("missing \"") + name + "\"");
    if (!((*it).*isKind)()) Fail(std::string("\"") + name + "\" must be " + kind);
    return *it;
  }
  std::string Text(const char* name) const {
    return Member(name, &Json::is_string, "a text").get<std::string>();
  }
  int64_t Whole(const char* name, int64_t least) const {
    const Json& value = Member(name, &Json::is_number_integer, "a whole number");
    // A value above the int64_t maximum, such as 9223372036854775808, would turn negative in the
    // conversion below, so it is refused first.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      Fail(std::string("\"") + name + "\" is out of range");
    const int64_t whole = value.get<int64_t>();
    if (whole < least) Fail(std::string("\"") + name + "\" must be " + std::to_string(least) + " or more");
    return whole;
  }
  float Coordinate(const char* name) const {
    const double value = Member(name, &Json::is_number, "a number").get<double>();
    // The range is checked as a double, before the value is narrowed to float.
    if (!std::isfinite(value) || std::abs(value) > 1e6) Fail(std::string("\"") + name + "\" is out of range");
    return static_cast<float>(value);
  }

 private:
  const Json& _line;
  const std::string& _where;
};

InputEvent ReadEvent(const LineReader& line) {
  const std::string kind = line.Text("event");
  if (kind == "back") return InputEvent::Back();
  if (kind == "key") {
    const std::string name = line.Text("key");
    const auto key = KeyNames::Find(name);
    if (!key) line.Fail("unknown key \"" + name + "\"");
    return InputEvent::Key(*key, line.Member("down", &Json::is_boolean, "true or false").get<bool>());
  }
  if (kind == "pointer") {
    const std::string phaseName = line.Text("phase");
    const auto phase = PointerEvent::FindPhase(phaseName);
    if (!phase) line.Fail("unknown pointer phase \"" + phaseName + "\" (down, move or up)");
    const int64_t id = line.Whole("id", 0);
    // Checked while still 64-bit: 4294967296 would otherwise narrow to 0, the mouse's id.
    if (id > std::numeric_limits<int32_t>::max()) line.Fail("\"id\" is out of range");
    return InputEvent::Pointer(
        {static_cast<int32_t>(id), *phase, {line.Coordinate("x"), line.Coordinate("y")}});
  }
  line.Fail("unknown event kind \"" + kind + "\" (pointer, key or back)");
}

// Counts \r as blank so that empty lines of a file with CRLF endings are skipped too.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

InputReplay InputReplay::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(path.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) throw FileError(path.string() + ": cannot be read");
  return Parse(text.str(), path.string());
}

InputReplay InputReplay::Parse(const std::string& text, const std::string& name) {
  InputReplay replay;
  std::istringstream lines(text);
  std::string raw;
  int64_t lastFrame = 1;
  // Blank lines are counted as well, so messages name the line as an editor shows it.
  for (int64_t number = 1; std::getline(lines, raw); ++number) {
    if (Blank(raw)) continue;
    const std::string where = name + ":" + std::to_string(number);
    Json json;
    try {
      json = JsonReader::Parse(raw);
    } catch (const JsonReader::Error& error) {
      throw FileError(where + ": not valid JSON (" + error.what() + ")");
    }
    if (!json.is_object()) throw FileError(where + ": expected one JSON object");
    const LineReader line(json, where);
    const int64_t frame = line.Whole("frame", 1);
    // Equal frames pass, since one frame may hold several events: 5, 5, 3 fails at the 3.
    // TakeFrame relies on this order.
    if (frame < lastFrame)
      line.Fail("frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame));
    lastFrame = frame;
    replay._events.push_back({frame, ReadEvent(line)});
  }
  return replay;
}

void InputReplay::TakeFrame(int64_t frame, std::vector<InputEvent>& events) {
  // Events of frames that were never run (a replay started late) are dropped with them.
  while (_next < _events.size() && _events[_next].frame < frame) ++_next;
  while (_next < _events.size() && _events[_next].frame == frame) events.push_back(_events[_next++].event);
}

}  // namespace engine
