#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "game/framework/BehaviourWithModel.h"
#include "game/framework/Event.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

class CashController;

// The cash lying on a place's pile, drawn as packs of notes in a serpentine of 3 x 2 slots per layer. It
// redraws from its place model's Cash on every change of the model.
// When the amount changes by a pack or more, the pile asks for packs to fly in (from above) or out (to the
// player, the top ones first); the cash module does the flying and keeps Cashes in slot order.
class CashPileView : public BehaviourWithModel<EntityModel> {
 public:
  static constexpr float _packSizeX = 0.287f;
  static constexpr float _packSizeY = 0.078f;
  static constexpr float _packSizeZ = 0.462f;
  static constexpr int _packsCountX = 3;
  static constexpr int _packsCountZ = 2;
  // Most packs a pile shows: a pile past 2^31 would otherwise ask for hundreds of millions of notes.
  static constexpr int kMaxPacks = 60;

  int DollarsPerPack = 10;

  // A pack must fly into the slot at this position.
  Event<CashPileView*, glm::vec3> CASH_FLY_TO_PILE;
  // The pack at this index of Cashes must fly to the player.
  Event<CashPileView*, int> CASH_FLY_TO_PLAYER;

  std::vector<CashController*>& Cashes() { return _cashes; }
  int64_t DrawnCash() const { return _cash; }

  // Redraws for a new pile amount; changes of less than a pack launch nothing.
  void UpdatePile(int64_t newCash);
  // Rebuilds the slot list for that many packs.
  void GeneratePackPosition(int packs);
  glm::vec3 GetPackPosition(int index) const { return _packPositions.at(static_cast<size_t>(index)); }
  const std::vector<glm::vec3>& PackPositions() const { return _packPositions; }
  // The first slot: the pile's left back corner, half a pack up.
  glm::vec3 FirstPlacePos() const;

  void Awake() override;

  static void Register();

 protected:
  void OnModelChanged(EntityModel* model) override;

 private:
  int PacksFor(int64_t cash) const;

  engine::Node* _marker = nullptr;
  std::vector<glm::vec3> _packPositions;
  std::vector<CashController*> _cashes;
  int64_t _cash = 0;
};

}  // namespace Game
