#pragma once

namespace Game {

class GameManager;

// Puts the player into its pause state after a spot has done its work (a bought place, a locked spot),
// so the spot is not worked again until the player walks. Nothing happens before the player exists.
struct PlayerPause {
  static void Pause(GameManager& gameManager);
};

}  // namespace Game
