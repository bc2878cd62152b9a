#pragma once

namespace Game {

class IObservable;

// Told synchronously each time an observed model changes.
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnObjectChanged(IObservable& observable) = 0;
};

}  // namespace Game
