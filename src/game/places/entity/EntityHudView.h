#pragma once

#include <string>

#include "engine/Node.h"
#include "game/places/entity/EntityModel.h"
#include "game/ui/BaseHudWithModel.h"

namespace engine::ui {
class Text;
}

namespace Game {

// The price label floating over a place (a world-space canvas that faces the camera). It redraws from
// its model: what the place is or needs, and what it still costs behind the cash icon. Places show and
// hide it two ways: its own node (states) and the label body (ShowSelf/HideSelf, areas).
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

  void OnEnable() override;
  void OnDisable() override {}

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
  std::string _info;
  std::string _price;
};

}  // namespace Game
