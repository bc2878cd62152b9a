#pragma once

namespace Game {

// Makes the tuning records (GameConfig, HotelConfig and every place record with its level entries) and
// EntityType known to the content binder, under their own field names. Idempotent.
void RegisterConfigRecords();

}  // namespace Game
