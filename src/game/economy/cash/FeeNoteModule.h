#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "game/economy/cash/FeeNoteModuleView.h"
#include "game/flow/Module.h"

namespace engine {
class Node;
}

namespace Game {

class CashPileView;
class EntityModel;
class FeeNoteView;
class GameManager;
class Timer;

// Every fee a customer pays shows as a note tossed from the place onto its pile. A pile draws a pack per
// DollarsPerPack, so a fee that adds a pack is shown by the pack flying in; any smaller fee gets a note
// of its own here. That note then lies on a pile holding less than a pack, so a pile with cash on it is
// never bare, and leaves once the pile is collected or shows a pack. It reads the piles' amounts after
// every frame and changes nothing in the game.
class FeeNoteModule : public Module<FeeNoteModuleView> {
 public:
  // Height over the place's node that a note is tossed from.
  static constexpr float kTossHeight = 1.5f;

  explicit FeeNoteModule(FeeNoteModuleView* view);

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  // The note of the pile of a place, or none before its first fee.
  const FeeNoteView* NoteOf(const EntityModel& place) const;

 private:
  struct Pile {
    const EntityModel* model;
    const CashPileView* view;
    const engine::Node* place;
    int64_t cash;
    FeeNoteView* note;
  };

  void AddPile(const EntityModel& model, const CashPileView* view, const engine::Node& place);
  void OnPostTick();
  // Where a note lands: on the first slot of a bare pile, on top of the highest pack otherwise.
  static glm::vec3 Landing(const Pile& pile);
  static int Packs(const Pile& pile, int64_t cash);
  FeeNoteView& NoteFor(Pile& pile);

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  std::vector<Pile> _piles;
};

}  // namespace Game
