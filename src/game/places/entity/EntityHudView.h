#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/places/entity/EntityModel.h"
#include "game/ui/BaseHudWithModel.h"

namespace engine::ui {
class FadeGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Game {

class GameModel;

// The price label floating over a place (a world-space canvas that faces the camera). It redraws from
// its model: what the place is or needs, and what it still costs behind the cash icon. Places show and
// hide it two ways: its own node (states) and the label body (ShowSelf/HideSelf, areas). Beside the texts
// an icon shows what is bought there; while the player's wallet cannot pay the rest yet (or the place
// waits for a level) the label is dimmed, never hidden for it.
class EntityHudView : public BaseHudWithModel<EntityModel> {
 public:
  void ShowSelf();
  void HideSelf();
  // Exactly one of the lock, purchase and upgrade icons shows.
  void Locked();
  void ReadyToPuchase();
  void ReadyToUpdate();

  const std::string& Info() const { return _info; }
  const std::string& Price() const { return _price; }

  // The sprite of what is bought here; an empty name keeps the template's.
  void SetIcon(std::string_view sprite);
  // The wallet the label measures its price against; none: it is never dimmed for cash.
  void SetWallet(const GameModel* wallet) { _wallet = wallet; }
  bool Dimmed() const { return _dimmed; }

  void OnEnable() override;
  void OnDisable() override {}
  // After the frame's spending and collecting, so the look matches the wallet the frame ends with.
  void LateUpdate() override;

  static void Register();

 protected:
  void OnModelChanged(EntityModel* model) override;

 private:
  void ShowIcon(engine::Node* shown);

  engine::Node* _lockedIcon = nullptr;
  engine::Node* _purchaseIcon = nullptr;
  engine::Node* _updateIcon = nullptr;
  engine::ui::Text* _infoText = nullptr;
  engine::ui::Text* _priceText = nullptr;
  engine::Node* _hud = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::FadeGroup* _dimmer = nullptr;
  std::string _info;
  std::string _price;
  const GameModel* _wallet = nullptr;
  bool _dimmed = false;
};

}  // namespace Game
