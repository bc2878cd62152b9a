#pragma once

// The in-app review prompt. The developer screen opens it; nothing in the game's own flow does.
class InappReview {
 public:
  // Asks for a rating: the analytics hear "prompt_ratings".
  static void Show();
};
