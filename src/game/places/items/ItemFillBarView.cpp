#include "game/places/items/ItemFillBarView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Rotation.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace Game {

void ItemFillBarView::EnableDecorations() {
  if (_decorations != nullptr) _decorations->SetActive(true);
}

void ItemFillBarView::OnModelChanged(ItemModel* model) {
  if (model == nullptr || _fillBar == nullptr) return;
  const bool working = model->Duration > 0.0f;
  if (_fillBar->Holder() != nullptr) _fillBar->Holder()->SetActive(working);
  if (_fillBar->Marker() != nullptr) _fillBar->Marker()->SetActive(working);
  // A countdown that never had a length shows an empty bar rather than dividing by zero.
  if (_fillBar->FillImage() != nullptr)
    _fillBar->FillImage()->SetFillAmount(
        model->DurationNominal > 0.0f ? model->Duration / model->DurationNominal : 0.0f);
}

void ItemFillBarView::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (_fillBar == nullptr || camera == nullptr) return;
  engine::Node& bar = _fillBar->node();
  const glm::vec3 toCamera = camera->node().position() - bar.position();
  if (glm::dot(toCamera, toCamera) <= 0.0f) return;
  const glm::quat target = engine::LookRotation(toCamera);
  // The factor is clamped to 1, so a long frame lands on the target rather than swinging past it.
  const float factor = glm::clamp(engine::Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
  bar.SetRotation(glm::slerp(bar.rotation(), target, factor));
}

void ItemFillBarView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ItemFillBarView>("ItemFillBarView")
      .Base<ItemView>()
      .Field("_fillBar", &ItemFillBarView::_fillBar)
      .Field("_decorations", &ItemFillBarView::_decorations);
}

}  // namespace Game
