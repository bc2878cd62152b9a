/*
 * Registers the note template and the parent node for notes as fields; FeeNoteModule refuses to
 * start without them.
 */
#include "game/economy/cash/FeeNoteModuleView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void FeeNoteModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<FeeNoteModuleView>("FeeNoteModuleView")
      .Field("_note", &FeeNoteModuleView::_note)
      .Field("_content", &FeeNoteModuleView::_content);
}

}  // namespace Game
