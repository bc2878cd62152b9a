#pragma once

#include <string>
#include <string_view>

#include "game/flow/StateDump.h"

namespace engine::ui {
class Button;
}

namespace Game {

// A shown screen's entry in the state dump's "screens": its name and the buttons that take a press now,
// each with its centre in the canvas units of input events:
//   {"screen":"HotelsHud","buttons":[{"name":"Hotel3","position":[x,y]}, {"name":"Close",...}]}
// Buttons are listed in the order a player would read them; the first is what a screen offers first.
struct ScreenDumpEntry {
  static StateDump::Json& Add(StateDump& dump, std::string_view screen);
  // Adds the button when it is shown and can be pressed; skips it otherwise.
  static void AddButton(StateDump::Json& screen, const std::string& name, const engine::ui::Button* button);
};

}  // namespace Game
