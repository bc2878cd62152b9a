/*
 * Provides a component for loader tests whose registered fields cover a number, node and component
 * pointers, a list and a template reference, along with counters that show how often its callbacks
 * ran.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateRef.h"

namespace engine::loader_test {

// A reception-like component with one field of every reference kind; it notes what it saw when it woke.
class Desk : public Component {
 public:
  static void Register(ComponentRegistry& registry) {
    registry.Register<Desk>("Desk")
        .Field("_id", &Desk::_id)
        .Field("_customerPosition", &Desk::_customerPosition)
        .Field("_floor", &Desk::_floor)
        .Field("_peer", &Desk::_peer)
        .Field("_stops", &Desk::_stops)
        .Field("_spawn", &Desk::_spawn);
  }
  void Awake() override {
    ++awakes;
    // Keeps the value as it was during Awake; a reference filled in only later would leave this
    // null while _floor is set.
    floorAtAwake = _floor;
  }
  void Start() override { ++starts; }

  int32_t _id = 0;
  Node* _customerPosition = nullptr;
  MeshRenderer* _floor = nullptr;
  Desk* _peer = nullptr;
  std::vector<Node*> _stops;
  TemplateRef _spawn;

  // Left out of Register, so these hold only what the callbacks wrote.
  int awakes = 0;
  int starts = 0;
  MeshRenderer* floorAtAwake = nullptr;
};

// Inline, so that several test sources can include this header without duplicate definitions.
inline void RegisterLoaderTestComponents() {
  RegisterEngineComponents();
  Desk::Register(ComponentRegistry::Instance());
}

}  // namespace engine::loader_test
