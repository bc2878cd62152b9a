#pragma once

namespace Game {

// Makes the piles, the notes and the note pool known to content. Runs after the component pool is
// registered (the note pool takes over its fields). Idempotent.
void RegisterCashComponents();

}  // namespace Game
