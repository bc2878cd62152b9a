#pragma once

namespace Game {

// Something that can be bound to a model of class T.
template <class T>
class IBehaviourWithModel {
 public:
  virtual ~IBehaviourWithModel() = default;
  virtual void SetModel(T* model) = 0;
};

}  // namespace Game
