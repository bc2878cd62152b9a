/*
 * Gives the price labels under one level node access to the player's wallet and reports the labels
 * on screen to the state dump. The constructor hands out the wallet and registers the dump source;
 * Dispose undoes both.
 */
#include "game/places/entity/PriceLabels.h"

#include <cmath>

#include "engine/input/ReferenceCanvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/places/entity/EntityHudView.h"

namespace Game {

namespace {

// Rounds to two decimals, so 12.346 becomes 12.35. The work is done in double because a float
// would bring back stray digits when written out.
double Hundredths(float value) {
  return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

// Converts both corners to canvas units before subtracting, so the width and height are in the
// same units as the position.
StateDump::Json CanvasRect(const engine::ui::Rect& screen) {
  const glm::vec2 min = engine::ReferenceCanvas::FromScreen(screen.min);
  const glm::vec2 max = engine::ReferenceCanvas::FromScreen(screen.max);
  return StateDump::Json::array(
      {Hundredths(min.x), Hundredths(min.y), Hundredths(max.x - min.x), Hundredths(max.y - min.y)});
}

}  // namespace

PriceLabels::PriceLabels(GameManager& gameManager, const engine::Node& level)
    : _gameManager(gameManager), _labels(level.GetComponentsInChildren<EntityHudView>(true)) {
  for (EntityHudView* label : _labels) label->SetWallet(&_gameManager.Model);
  _gameManager.AddStateDumpSource(this);
}

// Must run while the labels still exist, since it writes to each one through the pointers gathered
// at construction.
void PriceLabels::Dispose() {
  _gameManager.RemoveStateDumpSource(this);
  for (EntityHudView* label : _labels) label->SetWallet(nullptr);
}

void PriceLabels::AddStateEntries(StateDump& dump) const {
  StateDump::Json& entries = dump.root()["labels"];
  for (const engine::ui::UiSystem::ShownLabel& shown : engine::ui::UiSystem::Instance().shownLabels()) {
    const auto* label = shown.canvas->node().GetComponentInChildren<EntityHudView>(true);
    // A shown canvas may carry no price label, or one not yet bound to a place; neither has an ID
    // to report.
    if (label == nullptr || label->Model() == nullptr) continue;
    entries.push_back(StateDump::Json{{"place", label->Model()->ID},
                                      {"text", label->Info()},
                                      {"rect", CanvasRect(shown.rect)},
                                      {"dimmed", label->Dimmed()}});
  }
}

}  // namespace Game
