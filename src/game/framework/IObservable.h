#pragma once

namespace Game {

class IObserver;

// A model that tells its observers when it changes.
class IObservable {
 public:
  virtual ~IObservable() = default;
  virtual void SetChanged() = 0;
  virtual void AddObserver(IObserver* observer) = 0;
  virtual void RemoveObserver(IObserver* observer) = 0;
};

}  // namespace Game
