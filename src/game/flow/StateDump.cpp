/*
 * Collects the live game's state into one ordered JSON object and writes it as text. OfLiveGame
 * finds the context that holds a game manager, lets Of copy the model's values and ask the
 * registered sources, then adds the shown screens. Sources write back through SetPlayer,
 * AddCharacter, AddPlace or root(), so the empty members must exist before they are asked.
 */
#include "game/flow/StateDump.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/IStateDumpSource.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemController.h"
#include "game/ui/HudManager.h"
#include "game/ui/Mediator.h"

namespace Game {

namespace {

// The root context of the game that plays a gym now, or null.
const Context* LiveGameContext() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  for (engine::Scene* scene : engine::SceneManager::Instance().LoadedScenes())
    for (engine::Node* root : scene->GetRootNodes())
      if (auto* start = root->GetComponentInChildren<GameStartBehaviour>(true))
        if (start->Context() != nullptr && start->Context()->Contains<GameManager>()) return start->Context();
  return nullptr;
}

// The shown screens that show themselves in the dump: the single one, then the additional ones in the
// order they opened. A screen that closed itself is still listed by the HUD manager but not shown.
void AddScreenEntries(StateDump& dump, const HudManager& huds) {
  // Being a dump source is optional for a mediator, hence the dynamic_cast; null and hidden ones
  // are dropped first.
  auto add = [&](const Mediator<>* mediator) {
    if (mediator == nullptr || !mediator->IsShown()) return;
    if (const auto* source = dynamic_cast<const IStateDumpSource*>(mediator)) source->AddStateEntries(dump);
  };
  add(huds.OpenedHud());
  for (const auto& mediator : huds.AdditionalHuds()) add(mediator.get());
}

// Widened to double before scaling, so float noise goes: 0.1f scales to about 1000.00001, rounds
// to 1000 and comes out as 0.1.
double Rounded(float value) {
  return std::round(static_cast<double>(value) * 10000.0) / 10000.0;
}

}  // namespace

StateDump::StateDump(int64_t frame) {
  _root["frame"] = frame;
  AddSourceMembers();
}

StateDump StateDump::Of(const GameManager& gameManager, int64_t frame) {
  StateDump dump;
  dump._root["frame"] = frame;
  dump._root["hotel"] = gameManager.Model.Hotel;
  dump._root["cash"] = gameManager.Model.Cash;
  dump._root["level"] = gameManager.Model.LoadLvl();
  dump._root["progress"] = gameManager.Model.LoadProgress();
  // The JSON type keeps insertion order, so this call's place among the assignments fixes where
  // these members appear in the output.
  dump.AddSourceMembers();
  Json carried = Json::array();
  for (InventoryType item : gameManager.Model.Inventories) carried.push_back(static_cast<int32_t>(item));
  dump._root["carried"] = std::move(carried);
  Json items = Json::array();
  for (const ItemController* item : gameManager.Items())
    items.push_back(Json{{"type", ItemTypeName(item->Type())},
                         {"position", Position(item->node().position())},
                         {"radius", Rounded(item->Radius())},
                         {"duration", Rounded(item->Model().Duration)}});
  dump._root["items"] = std::move(items);
  // Asked last, so a source can extend or replace what is already in the object.
  for (const IStateDumpSource* source : gameManager.StateDumpSources()) source->AddStateEntries(dump);
  return dump;
}

void StateDump::AddSourceMembers() {
  _root["player"] = nullptr;
  _root["characters"] = Json::array();
  _root["places"] = Json::array();
  _root["labels"] = Json::array();
}

StateDump StateDump::OfLiveGame() {
  // Without a current engine the frame is 0, and the lookup below returns null, which leaves the
  // empty dump.
  const int64_t frame = engine::Engine::HasCurrent() ? engine::Time::frameCount() : 0;
  const Context* context = LiveGameContext();
  if (context == nullptr) return StateDump(frame);
  StateDump dump = Of(*context->Get<GameManager>(), frame);
  if (context->Contains<HudManager>()) AddScreenEntries(dump, *context->Get<HudManager>());
  return dump;
}

void StateDump::SetPlayer(const glm::vec3& position, std::string_view state) {
  _root["player"] = Json{{"position", Position(position)}, {"state", state}};
}

// The returned reference points into the array, so finish using it before adding another
// character, which may move the elements.
StateDump::Json& StateDump::AddCharacter(std::string_view kind, const glm::vec3& position,
                                         std::string_view state, std::string_view animation) {
  Json& characters = _root["characters"];
  characters.push_back(
      Json{{"kind", kind}, {"position", Position(position)}, {"state", state}, {"animation", animation}});
  return characters.back();
}

// As with AddCharacter, the reference holds only until the next place is added.
StateDump::Json& StateDump::AddPlace() {
  Json& places = _root["places"];
  places.push_back(Json::object());
  return places.back();
}

StateDump::Json StateDump::Position(const glm::vec3& position) {
  return Json::array({Rounded(position.x), Rounded(position.y), Rounded(position.z)});
}

std::string StateDump::Text() const {
  return _root.dump() + "\n";
}

void StateDump::Write(const std::filesystem::path& path) const {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << Text();
    // Flushing before the check brings buffered write errors to light while they can still be
    // reported.
    out.flush();
    if (!out) throw std::runtime_error("cannot write the state dump " + path.string());
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    // Reusing error discards the rename's code, but the throw follows whether or not the removal
    // succeeds.
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot write the state dump " + path.string());
  }
}

}  // namespace Game
