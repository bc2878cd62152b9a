#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "game/framework/Delegate.h"
#include "game/framework/IObservable.h"

namespace Game {

// The class that declares a member function: MethodClass<&Derived::Call> is Base when Base declares Call.
template <class Class, class Member>
Class* DeclaringClassOf(Member Class::*);
template <auto Method>
using MethodClass = std::remove_pointer_t<decltype(DeclaringClassOf(Method))>;

// The subscriptions one owner holds: each listener it adds is remembered with its list, so the owner
// takes them all off again with one call when it is left or closed, instead of writing every removal
// by hand. A list is anything with Add and Remove of its Listener (Event, OneListener, the timer's
// ticks); the lists must outlive the owner's RemoveAll.
//
// Removing goes through the list's own Remove, so its rules hold: an Event drops its latest
// subscription of the listener. The latest subscriptions go first; as every entry names one listener,
// the order changes nothing a list holds afterwards.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  // Subscribes object's Method to list: Listen<&Hud::OnCash>(gameManager.CASH_CHANGED, this).
  template <auto Method, class List, class Object>
  void Listen(List& list, Object* object) {
    Add(list, List::Listener::template Of<Method>(object));
  }
  // Ends one subscription early: the list drops the listener, and RemoveAll forgets its latest entry.
  template <auto Method, class List, class Object>
  void Unlisten(List& list, Object* object) {
    Remove(list, List::Listener::template Of<Method>(object));
  }

  template <class List>
  void Add(List& list, const typename List::Listener& listener) {
    list.Add(listener);
    _entries.push_back(Entry::Of(list, listener));
  }
  template <class List>
  void Remove(List& list, const typename List::Listener& listener) {
    list.Remove(listener);
    const Entry wanted = Entry::Of(list, listener);
    for (size_t i = _entries.size(); i-- > 0;) {
      if (_entries[i] == wanted) {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  // Observes model until RemoveAll: the model's observer list is one more list.
  void Observe(IObservable& model, IObserver* observer) {
    model.AddObserver(observer);
    ListenerBytes bytes{};
    std::memcpy(bytes.data(), &observer, sizeof observer);
    _entries.push_back(Entry{&model, bytes, &StopObserving});
  }

  // Takes every remembered subscription off its list.
  void RemoveAll() {
    while (!_entries.empty()) {
      const Entry entry = _entries.back();
      _entries.pop_back();
      entry.remove(entry.list, entry.listener);
    }
  }

  bool Empty() const { return _entries.empty(); }
  size_t Count() const { return _entries.size(); }

 private:
  // A listener is a Delegate: an object pointer and a thunk, kept as their bytes so that entries of
  // every signature share one vector.
  static constexpr size_t kListenerSize = sizeof(Delegate<>);
  using ListenerBytes = std::array<std::byte, kListenerSize>;

  struct Entry {
    void* list;
    ListenerBytes listener;
    void (*remove)(void* list, const ListenerBytes& listener);

    template <class List>
    static Entry Of(List& list, const typename List::Listener& listener) {
      using Listener = typename List::Listener;
      static_assert(sizeof(Listener) == kListenerSize && std::is_trivially_copyable_v<Listener>,
                    "a subscription's listener is a Delegate");
      return Entry{&list, std::bit_cast<ListenerBytes>(listener), &RemoveFrom<List>};
    }
    bool operator==(const Entry& other) const = default;
  };

  template <class List>
  static void RemoveFrom(void* list, const ListenerBytes& listener) {
    static_cast<List*>(list)->Remove(std::bit_cast<typename List::Listener>(listener));
  }
  static void StopObserving(void* model, const ListenerBytes& observer) {
    IObserver* stored = nullptr;
    std::memcpy(&stored, observer.data(), sizeof stored);
    static_cast<IObservable*>(model)->RemoveObserver(stored);
  }

  std::vector<Entry> _entries;
};

}  // namespace Game
