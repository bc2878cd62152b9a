#pragma once

namespace engine {

// Where an engine service hooks into the frame. The frame runs:
// Input -> Pointer -> (component Update) -> AfterUpdate -> (component LateUpdate) -> (fixed steps: component
// FixedUpdate, then FixedStep) -> Layout -> Render -> EndOfFrame -> deferred destruction -> scene loads.
// Layout places what follows the camera's final pose of the frame on the screen (the floating labels),
// headless too, so every service that draws or reads it in Render sees the same placement.
enum class FramePhase { Input, Pointer, AfterUpdate, FixedStep, Layout, Render, EndOfFrame };

// A per-engine service (routines, tweens, UI events, trigger volumes, rendering...). Services are created
// by Engine::Service<T>() on first use and live as long as the engine; they hear every phase in creation
// order and pick what they need.
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnPhase(FramePhase phase) = 0;
  // Called when a node is about to be destroyed, so services can drop what refers to it.
  virtual void OnNodeDestroyed(class Node& /*node*/) {}
  // Called when a component is about to be destroyed.
  virtual void OnComponentDestroyed(class Component& /*component*/) {}
  // Called after a component's OnDisable (it was disabled, its node went inactive, or it is being destroyed).
  virtual void OnComponentDisabled(class Component& /*component*/) {}
};

}  // namespace engine
