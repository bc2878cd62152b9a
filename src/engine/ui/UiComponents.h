#pragma once

namespace engine::ui {

// Registers the UI components (and their enums) with the component registry, so scene files can make
// them by name. Idempotent.
void RegisterUiComponents();

}  // namespace engine::ui
