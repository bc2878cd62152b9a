/*
 * Gives the room's states their shared references and a few helpers over the view and the stored
 * level. Subclasses that need more injected members build their table on top of this one.
 */
#include "game/places/toilets/states/ToiletState.h"

#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"

namespace Game::Level::Toilet::ToiletState {

const InjectionTable& ToiletState::InjectionPoints() const {
  // Built once, on the first call, and based on the table of State.
  static const InjectionTable table = Inject::Points<ToiletState>(
      State::InjectionPoints(), Inject::Protected<&ToiletState::_toilet>(),
      Inject::Protected<&ToiletState::_timer>(), Inject::Protected<&ToiletState::_gameManager>());
  return table;
}

void ToiletState::ShowHud(bool shown) const {
  // A room without a label is left as it is.
  if (EntityHudView* hud = _toilet->View().HudView()) hud->node().SetActive(shown);
}

void ToiletState::ShowMeshes(bool shown) const {
  if (engine::Node* meshes = _toilet->View().MeshesHolder()) meshes->SetActive(shown);
}

int ToiletState::StoredLvl() const {
  return _gameManager->Model.LoadLvl();
}

}  // namespace Game::Level::Toilet::ToiletState
