#pragma once

namespace Game {

// Makes the proximity items' views and their enums known to content. Idempotent.
void RegisterItemComponents();

}  // namespace Game
