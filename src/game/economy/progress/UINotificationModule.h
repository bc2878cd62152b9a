#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/economy/progress/UINotificationModuleView.h"
#include "game/flow/Module.h"

namespace Game {

class GameManager;
class GameView;
class UINotificationView;

// The level notices: stepping on an area or an elevator that waits for a level shows, above it, the
// level it needs. Any number of notices may float at once.
class UINotificationModule : public Module<UINotificationModuleView> {
 public:
  static inline const std::string _messageStart = "Reach Level ";
  static inline const std::string _messageEnd = " To Unlock";
  static constexpr float _areaLockedOffset = 1.5f;

  explicit UINotificationModule(UINotificationModuleView* view);

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  void OnAreaLockedNotification(glm::vec3 itemPosition, int lvl);
  void RemoveNotificationPopup(UINotificationView* view);

 private:
  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
};

}  // namespace Game
