#pragma once

namespace Game {

class GameManager;

// Puts the player into its pause state after a spot has done its work (a bought place, a locked spot),
// so the spot is not worked again until the player walks. The player's state machine is not part of
// the game yet: until it is, there is no player to pause and this does nothing.
struct PlayerPause {
  static void Pause(GameManager& gameManager);
};

}  // namespace Game
