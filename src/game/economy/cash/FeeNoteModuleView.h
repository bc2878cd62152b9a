#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TemplateRef.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// What the fee notes are made of: the note template (a FeeNoteView at its root) and where notes live.
class FeeNoteModuleView : public BehaviourComponent {
 public:
  const engine::TemplateRef& Note() const { return _note; }
  engine::Node* Content() const { return _content; }

  static void Register();

 private:
  engine::TemplateRef _note;
  engine::Node* _content = nullptr;
};

}  // namespace Game
