/*
 * Checks that input can be recorded to a file, read back and fed to the engine with the same
 * result. The table of malformed files goes through InputReplay::Parse and compares whole error
 * messages. The round trip runs two separate engines: injected events reach a recorder set as
 * Input's listener, then the file comes back as Input's source. A probe component in each scene
 * notes what Update saw, and the two lists are compared. Listener and source are static state of
 * Input, so ProbedWorld clears both when it goes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/ScopedScreenSize.h"
#include "support/TestWorld.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

struct BadReplay {
  const char* what;
  const char* text;
  // Compared as a whole, so the file name, the line number counted from 1 and, for malformed JSON,
  // the JSON library's own wording all have to match.
  const char* message;
};

class InputReplayRefuses : public testing::TestWithParam<BadReplay> {};

TEST_P(InputReplayRefuses, TheFileNamingItsLine) {
  try {
    InputReplay::Parse(GetParam().text, "walk.jsonl");
    // Without this, a Parse that returns normally would let the case pass with nothing checked.
    ADD_FAILURE() << "accepted";
  } catch (const InputReplay::FileError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, InputReplayRefuses,
    testing::Values(
        BadReplay{
            "cut short", R"({"frame":1,)",
            "walk.jsonl:1: not valid JSON (malformed JSON at byte 12: [json.exception.parse_error.101] parse "
            "error at line 1, column 12: syntax error while parsing object key - unexpected end of input; "
            "expected string literal)"},
        BadReplay{"not an object", "[1, 2]", "walk.jsonl:1: expected one JSON object"},
        // Blank lines are skipped but still counted.
        BadReplay{"unknown kind after a blank line",
                  "{\"frame\":1,\"event\":\"back\"}\n\n{\"frame\":2,\"event\":\"jump\"}\n",
                  R"(walk.jsonl:3: unknown event kind "jump" (pointer, key or back))"},
        BadReplay{"no kind", R"({"frame":1})", R"(walk.jsonl:1: missing "event")"},
        BadReplay{"no frame", R"({"event":"back"})", R"(walk.jsonl:1: missing "frame")"},
        BadReplay{"frame zero", R"({"frame":0,"event":"back"})",
                  R"(walk.jsonl:1: "frame" must be 1 or more)"},
        BadReplay{"fractional frame", R"({"frame":1.5,"event":"back"})",
                  R"(walk.jsonl:1: "frame" must be a whole number)"},
        BadReplay{"frames going back", "{\"frame\":5,\"event\":\"back\"}\n{\"frame\":4,\"event\":\"back\"}",
                  "walk.jsonl:2: frame 4 comes after frame 5"},
        BadReplay{"unknown key", R"({"frame":1,"event":"key","key":"w","down":true})",
                  R"(walk.jsonl:1: unknown key "w")"},
        BadReplay{"key without down", R"({"frame":1,"event":"key","key":"W"})",
                  R"(walk.jsonl:1: missing "down")"},
        BadReplay{"down as text", R"({"frame":1,"event":"key","key":"W","down":"yes"})",
                  R"(walk.jsonl:1: "down" must be true or false)"},
        BadReplay{"unknown phase", R"({"frame":1,"event":"pointer","phase":"drag","id":0,"x":1,"y":1})",
                  R"(walk.jsonl:1: unknown pointer phase "drag" (down, move or up))"},
        BadReplay{"negative id", R"({"frame":1,"event":"pointer","phase":"up","id":-1,"x":1,"y":1})",
                  R"(walk.jsonl:1: "id" must be 0 or more)"},
        BadReplay{"position as text", R"({"frame":1,"event":"pointer","phase":"up","id":0,"x":"540","y":1})",
                  R"(walk.jsonl:1: "x" must be a number)"},
        BadReplay{
            "bad line after good ones",
            "{\"frame\":1,\"event\":\"key\",\"key\":\"W\",\"down\":true}\n"
            "{\"frame\":1,\"event\":\"key\",\"key\":\"W\",\"down\":false}\n{",
            "walk.jsonl:3: not valid JSON (malformed JSON at byte 2: [json.exception.parse_error.101] parse "
            "error at line 1, column 2: syntax error while parsing object key - unexpected end of input; "
            "expected string literal)"}),
    [](const testing::TestParamInfo<BadReplay>& param) {
      std::string name = param.param.what;
      // GoogleTest takes only letters, digits and underscores in these names, so "cut short"
      // becomes cut_short. Descriptions that differ only in punctuation would collide. The cast
      // matters because isalnum is undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(InputReplay, MissingFileIsNamed) {
  ScopedTempDir dir;
  // Nothing creates this file, so the error has no line to name and carries the full path instead.
  const auto path = dir.path() / "none.jsonl";
  try {
    InputReplay::Load(path);
    ADD_FAILURE() << "accepted";
  } catch (const InputReplay::FileError& e) {
    EXPECT_EQ(std::string(e.what()), path.string() + ": cannot be read");
  }
}

// Writes down what game code sees of the input in each frame's Update.
class InputProbe : public Component {
 public:
  struct Seen {
    int64_t frame;
    std::vector<PointerEvent> pointers;
    bool walking;
    bool back;
    // The frame number takes part too, so the right input one frame late counts as a difference.
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  void Update() override {
    seen.push_back(
        {Time::frameCount(), Input::pointerEvents(), Input::GetKey(KeyCode::W), Input::GetBackDown()});
  }
};

// One engine with a probe in its scene; the probe sees from the second frame on.
struct ProbedWorld {
  ProbedWorld() {
    probe = world.LoadEmpty().CreateRoot("Probe")->AddComponent<InputProbe>();
    // Uses up frame 1, in which the new probe is not updated yet. Events a test injects afterwards
    // belong to frame 2, the first one the probe notes.
    world.engine.Frame(kDt);
  }
  // Resets what outlives a single world, so that the next test does not call into a recorder or
  // replay that is gone. The body runs before the members are destroyed, so world is torn down
  // with neither set.
  ~ProbedWorld() {
    Input::SetListener(nullptr);
    Input::SetSource(nullptr);
  }
  void Frames(int n) { world.engine.RunFrames(n, kDt); }

  static constexpr float kDt = 1.0f / 60.0f;
  testing_support::TestWorld world;
  InputProbe* probe = nullptr;
};

// A file that cannot be opened gives an empty string, not an error; the caller's comparison then
// fails.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A drag and a walk in a small window, recorded, then replayed: the game sees the very same input on the
// same frames, and live input during a replay is ignored.
TEST(InputReplay, ReplaysARecordingExactly) {
  ScopedTempDir dir;
  const auto file = dir.path() / "walk.jsonl";
  // Covers both the recording and the replay, so that canvas positions turn back into the same
  // screen positions.
  testing_support::ScopedScreenSize window(720, 1280);

  std::vector<InputProbe::Seen> recorded;
  {
    // Has to be declared before run: locals are destroyed in reverse order, so run's destructor
    // unsets the listener while the recorder still exists.
    InputRecorder recorder(file);
    ProbedWorld run;
    Input::SetListener(&recorder);
    Input::InjectPointerDown(0, {360, 640});
    Input::InjectKey(KeyCode::W, true);
    run.Frames(1);
    // At 1.5 canvas units per pixel, x becomes about 542.0055. It must survive being written as
    // text and scaled back, since the lists are compared for equality.
    Input::InjectPointerMove(0, {361.337f, 650.01f});  // no whole canvas units
    Input::InjectPointerDown(2, {10, 20});
    // The events arrive in frame 3. Frames 4 and 5 bring no new ones, yet W stays held, so a
    // replay has to reproduce frames without events as well.
    run.Frames(3);
    Input::InjectBack();
    Input::InjectKey(KeyCode::W, false);
    Input::InjectPointerUp(0, {400, 700});
    run.Frames(2);
    recorder.Finish();
    // Copied out because the probe goes away with run at the end of this block.
    recorded = run.probe->seen;
  }
  const std::string text = FileText(file);
  // 360 * 1080 / 720 = 540 and 640 * 1920 / 1280 = 960.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            R"({"frame":2,"event":"pointer","phase":"down","id":0,"x":540,"y":960})")
      << "positions are written in canvas units";

  ProbedWorld replay;
  InputReplay source = InputReplay::Load(file);
  // Set after the constructor has run frame 1 and before frame 2, where the first recorded event
  // belongs.
  Input::SetSource(&source);
  Input::InjectKey(KeyCode::W, true);  // live: dropped
  // As many frames as were recorded, 1 + 3 + 2, so both probes end with six entries, for frames 2
  // to 7.
  replay.Frames(6);
  EXPECT_EQ(replay.probe->seen, recorded);
  EXPECT_TRUE(source.finished());
}

// The canvas, not the screen, is what a recording keeps: a tap in the middle of a small window lands in
// the middle of a bigger screen.
TEST(InputReplay, PositionsFollowTheScreenSize) {
  ProbedWorld replay;
  InputReplay source = InputReplay::Parse(
      R"({"frame":2,"event":"pointer","phase":"down","id":1,"x":540,"y":960.5})", "tap.jsonl");
  Input::SetSource(&source);
  // The size changes after the parse, so the expected position holds only if scaling uses the size
  // in force when the frame runs.
  testing_support::ScopedScreenSize screen(2160, 3840);
  replay.Frames(1);
  ASSERT_EQ(replay.probe->seen.back().pointers.size(), 1u);
  // The canvas is 1080 units wide, so the scale is 2160 / 1080 = 2 and 960.5 becomes 1921. A y
  // rounded to a whole unit first would give 1920 or 1922.
  EXPECT_EQ(replay.probe->seen.back().pointers[0], (PointerEvent{1, PointerPhase::Down, {1080, 1921}}));
}

}  // namespace
}  // namespace engine
