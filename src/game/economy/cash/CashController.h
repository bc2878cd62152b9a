#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "game/framework/Context.h"
#include "game/framework/Event.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/framework/Injector.h"
#include "game/framework/StateManager.h"

namespace engine {
class Node;
}

namespace Game {

class CashView;
namespace Level::Cash::States {
class CashState;
}

// One flying or lying bank note: a pooled view and the state machine that flies it. Its states reach it
// and the level's services through its own child context.
class CashController : public Injectable, public IDisposable {
 public:
  // Moves the view to startPosition and starts with no state.
  CashController(CashView* view, const glm::vec3& startPosition, Context* context);
  ~CashController() override;
  CashController(const CashController&) = delete;
  CashController& operator=(const CashController&) = delete;

  // The note has arrived where it is taken away.
  Event<CashController*> REMOVE_CASH;

  CashView* View;
  engine::Node& node() const;
  engine::Node* Rotation() const;
  Level::Cash::States::CashState* CurrentState() const;

  void Idle();
  void FlyToPile(const glm::vec3& endPosition);
  void FlyToRemove(const glm::vec3& endPosition);
  void FlyToPlayer();
  void FireRemoveCash();

  void Dispose() override;

 private:
  std::unique_ptr<Context> _context;
  std::unique_ptr<Injector> _injector;
  std::unique_ptr<StateManager<Level::Cash::States::CashState>> _stateManager;
};

}  // namespace Game
