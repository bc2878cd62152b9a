/*
 * Shows a fixed warning label for as long as the open settings store reports that it is not
 * saving, by polling the store on every Update.
 */
#include "game/ui/SaveFailureNotice.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace Game {

void SaveFailureNotice::Awake() {
  if (_label == nullptr) return;
  _label->SetText(std::string(kText));
  _label->node().SetActive(false);
}

void SaveFailureNotice::Update() {
  if (_label == nullptr) return;
  const bool failing = engine::PlayerPrefs::IsOpen() && !engine::PlayerPrefs::IsSaving();
  // Touches the node only when the state flips, not on each Update.
  if (_label->node().activeSelf() != failing) _label->node().SetActive(failing);
}

void SaveFailureNotice::Register() {
  engine::ComponentRegistry::Instance()
      .Register<SaveFailureNotice>("SaveFailureNotice")
      .Field("_label", &SaveFailureNotice::_label);
}

}  // namespace Game
