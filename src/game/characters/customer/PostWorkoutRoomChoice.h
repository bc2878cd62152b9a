#pragma once

namespace Game {

class GameManager;
class ToiletController;

// Where a customer goes after its workout: a post-workout room of an area drawn uniformly among the
// gym's bought areas, one that can take the customer now (a free cabin first, else a queue place). An
// area drawn from what the gym has, so that every bought room earns; null sends the customer home
// (a player level below 1, no bought area, or no room of the drawn area with space).
struct PostWorkoutRoomChoice {
  static ToiletController* Choose(const GameManager& gameManager);
};

}  // namespace Game
