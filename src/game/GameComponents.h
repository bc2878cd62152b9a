#pragma once

namespace Game {

// Makes every game component type known to the scene files. Idempotent.
void RegisterGameComponents();

}  // namespace Game
