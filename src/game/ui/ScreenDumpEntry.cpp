/*
 * Builds the state dump's list of shown screens: Add appends an entry with an empty button list,
 * and AddButton fills it in call order.
 */
#include "game/ui/ScreenDumpEntry.h"

#include "engine/input/ReferenceCanvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Game {

StateDump::Json& ScreenDumpEntry::Add(StateDump& dump, std::string_view screen) {
  StateDump::Json& screens = dump.root()["screens"];
  // The first Add on a dump finds no array here and creates it.
  if (!screens.is_array()) screens = StateDump::Json::array();
  screens.push_back(StateDump::Json{{"screen", screen}, {"buttons", StateDump::Json::array()}});
  // The reference points into the array, so add this screen's buttons before the next Add, which
  // may move the entries.
  return screens.back();
}

void ScreenDumpEntry::AddButton(StateDump::Json& screen, const std::string& name,
                                const engine::ui::Button* button) {
  if (button == nullptr || !button->interactable || !button->node().activeInHierarchy()) return;
  const auto* rect = button->node().GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return;
  const glm::vec2 centre = engine::ReferenceCanvas::FromScreen(rect->screenRect().center());
  screen["buttons"].push_back(
      StateDump::Json{{"name", name}, {"position", StateDump::Json::array({centre.x, centre.y})}});
}

}  // namespace Game
