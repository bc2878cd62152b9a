#include "game/places/items/ItemFillBarView.h"

#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Rotation.h"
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

bool ItemFillBarView::TurnInputs::SameBits(const TurnInputs& other) const {
  static_assert(sizeof(float) * 15 == sizeof(TurnInputs), "no padding between the inputs");
  return std::memcmp(this, &other, sizeof(TurnInputs)) == 0;
}

ItemFillBarView::TurnInputs ItemFillBarView::InputsOf(const engine::Node& bar, const engine::Node& camera,
                                                      float factor) const {
  const engine::Node* parent = bar.parent();
  return {camera.position(), bar.position(),
          parent != nullptr ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f), bar.localRotation(),
          factor};
}

void ItemFillBarView::Update() {
  if (_fillBar == nullptr) return;
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::Node& bar = _fillBar->node();
  // The factor is clamped to 1, so a long frame lands on the target rather than swinging past it.
  const float factor = glm::clamp(engine::Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
  if (_atRest && InputsOf(bar, camera->node(), factor).SameBits(_lastTurn)) return;
  _atRest = false;
  const glm::vec3 cameraPosition = camera->node().position();
  const glm::vec3 toCamera = cameraPosition - bar.position();
  const glm::quat before = bar.localRotation();
  if (glm::dot(toCamera, toCamera) > 0.0f)
    bar.SetRotation(glm::slerp(bar.rotation(), engine::LookRotation(toCamera), factor));
  // Neither the bar's position nor its parent's rotation moves with its own turn, so the inputs read now
  // are the ones this turn was worked out from.
  if (std::memcmp(&bar.localRotation(), &before, sizeof(glm::quat)) == 0) {
    _lastTurn = InputsOf(bar, camera->node(), factor);
    _atRest = true;
  }
}

void ItemFillBarView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ItemFillBarView>("ItemFillBarView")
      .Base<ItemView>()
      .Field("_fillBar", &ItemFillBarView::_fillBar)
      .Field("_decorations", &ItemFillBarView::_decorations);
}

}  // namespace Game
