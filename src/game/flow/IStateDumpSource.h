#pragma once

namespace Game {

class StateDump;

// Something live in a gym that shows itself in the state dump (the player, each character, each place).
// It registers with the game manager while it lives (GameManager::AddStateDumpSource) and leaves before
// it goes (RemoveStateDumpSource); sources are asked in registration order.
class IStateDumpSource {
 public:
  virtual ~IStateDumpSource() = default;
  // Adds this source's entries: StateDump::SetPlayer, AddCharacter, AddPlace, or a top-level member.
  virtual void AddStateEntries(StateDump& dump) const = 0;
};

}  // namespace Game
