/*
 * Binds the progress bar's holder, marker and fill image to content fields, leaving the drawing to
 * whoever reads them.
 */
#include "game/places/items/FillBarView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void FillBarView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<FillBarView>("FillBarView")
      .Field("_holder", &FillBarView::_holder)
      .Field("_marker", &FillBarView::_marker)
      .Field("_fillImage", &FillBarView::_fillImage);
}

}  // namespace Game
