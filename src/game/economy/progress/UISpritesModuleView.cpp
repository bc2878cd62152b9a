/*
 * Turns an award into stars that burst from a point and fly to the progress icon, and reports
 * their arrivals. ShowParticles opens a flight and starts its routine, which takes stars from the
 * pool one at a time; the map of stars in the air leads each arrival back to its flight. The
 * routine and the map hold bare pointers to flights that _flights owns, so StopFlights stops the
 * routines before it frees the flights.
 */
#include "game/economy/progress/UISpritesModuleView.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ComponentPoolFactory.h"
#include "game/ui/SpriteView.h"

namespace Game {
namespace {

// Uniform inside the ball of that radius (by rejection, from the engine's generator).
glm::vec3 PointInsideSphere(float radius) {
  // Points are drawn in the cube around the ball until one lies inside: (0.9, 0.9, 0) has squared
  // length 1.62 and is drawn again, (0.5, 0.5, 0.5) has 0.75 and is kept.
  for (;;) {
    const glm::vec3 point(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1.0f) return point * radius;
  }
}

}  // namespace

void UISpritesModuleView::ShowParticles(int count, glm::vec3 startPosition) {
  // A flight without stars would never see a last arrival and would keep FlightsInAir above 0.
  if (count < 1) return;
  if (_progressSprite == nullptr || _progressSpritePool == nullptr)
    throw std::logic_error("UISpritesModuleView " + node().Path() +
                           ": _progressSprite and _progressSpritePool must be set");
  // Each flight has its own allocation, so its address holds while _flights grows.
  _flights.push_back(std::make_unique<Flight>(Flight{count, 0}));
  StartRoutine(FlightRoutine(_flights.back().get(), startPosition));
}

engine::Routine UISpritesModuleView::FlightRoutine(Flight* flight, glm::vec3 startPosition) {
  for (int i = 0; i < flight->count; ++i) {
    Launch(flight, startPosition);
    co_await engine::Seconds{_spawnDelay};
  }
}

void UISpritesModuleView::Launch(Flight* flight, glm::vec3 startPosition) {
  SpriteView* sprite = _progressSpritePool->Get<SpriteView>();
  if (sprite == nullptr)
    throw std::logic_error("UISpritesModuleView " + node().Path() +
                           ": the star pool hands out no SpriteView");
  sprite->RectTransform()->SetPosition(startPosition);
  sprite->node().SetLocalScale(glm::vec3(0.0f));
  const glm::vec3 scatter = startPosition + PointInsideSphere(_spriteRadius);
  // The icon is looked up at every launch: the HUD may have moved since the flight began.
  sprite->DoIntroAnimation(scatter, _progressSprite->position());
  sprite->ON_MOVE_COMPLETE.Add(Delegate<SpriteView*>::Of<&UISpritesModuleView::OnMoveComplete>(this));
  _spritesInAir[sprite] = flight;
}

void UISpritesModuleView::OnMoveComplete(SpriteView* sprite) {
  auto it = _spritesInAir.find(sprite);
  if (it == _spritesInAir.end()) return;
  Flight* flight = it->second;
  _spritesInAir.erase(it);
  sprite->ON_MOVE_COMPLETE.Remove(Delegate<SpriteView*>::Of<&UISpritesModuleView::OnMoveComplete>(this));
  ON_ONE_FINISHED.Invoke();
  _progressSpritePool->Release(sprite);
  flight->displayed += 1;
  if (flight->displayed != flight->count) return;
  // The count is copied first, as the erase frees the flight. The erase comes before the event, so
  // a listener that asks FlightsInAir no longer counts this flight.
  const int displayed = flight->displayed;
  std::erase_if(_flights, [flight](const std::unique_ptr<Flight>& f) { return f.get() == flight; });
  ON_ALL_FINISHED.Invoke(displayed);
}

void UISpritesModuleView::Unhook(SpriteView* sprite) {
  // A star goes back to the pool without this subscription and without a running tween, so its
  // next user gets neither.
  sprite->ON_MOVE_COMPLETE.Remove(Delegate<SpriteView*>::Of<&UISpritesModuleView::OnMoveComplete>(this));
  if (engine::Engine::HasCurrent())
    engine::Engine::Current().Service<engine::TweenManager>().Kill(sprite->node());
}

void UISpritesModuleView::StopFlights() {
  StopAllRoutines();
  for (const auto& [sprite, flight] : _spritesInAir) {
    Unhook(sprite);
    if (_progressSpritePool != nullptr) _progressSpritePool->Release(sprite);
  }
  _spritesInAir.clear();
  _flights.clear();
}

// The module stops the flights before the main scene goes; the stars may already be gone here.
void UISpritesModuleView::OnDestroy() {
  // Only the containers are emptied; no star is dereferenced.
  _spritesInAir.clear();
  _flights.clear();
}

void UISpritesModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<UISpritesModuleView>("UISpritesModuleView")
      .Field("_progressSprite", &UISpritesModuleView::_progressSprite)
      .Field("_progressSpritePool", &UISpritesModuleView::_progressSpritePool);
}

}  // namespace Game
