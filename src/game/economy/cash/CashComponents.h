#pragma once

namespace Game {

// Makes the piles, the notes and the note pool known to content (the pool with the component pool it
// builds on). Idempotent.
void RegisterCashComponents();

}  // namespace Game
