/*
 * Pins down a context as an ordered table from a class to one object, which it refers to by
 * pointer. Install picks the key from the object's real class, InstallByType from the template
 * argument, and Get checks on the way out that the stored object fits the class asked for. A child
 * starts with a copy of its parent's entries and then goes its own way, while Dispose walks the
 * entries in order and empties the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "game/framework/Context.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injector.h"

namespace {

using Game::Context;
using Game::ContextKeyError;
using Game::ContextTypeError;

// The virtual destructor makes the class polymorphic, which lets a RoomService be recognised
// through a Service pointer.
struct Service {
  virtual ~Service() = default;
  int id = 0;
};
struct RoomService : Service {};
struct Plain {
  int value = 0;
};

// Records the order in which it is disposed.
struct DisposableService : Game::IDisposable {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  void Dispose() override { journal->push_back(name); }
};
// A class of its own, because two DisposableService objects would share one key and the second
// would replace the first.
struct DisposableRoom : DisposableService {};

// A place that is both a camera-turning entity and a state-machine place: two bases that are each
// disposable, sharing the one disposable part.
struct TurnsTheCamera : virtual Game::IDisposable {};
struct RunsStates : virtual Game::IDisposable {
  std::vector<std::string>* journal = nullptr;
  void Dispose() override { journal->push_back("place"); }
};
// The dispose override in RunsStates serves both bases, since the virtual base exists once; with
// two copies, the conversion to IDisposable would be ambiguous.
struct TwoBasedPlace : TurnsTheCamera, RunsStates {};

// Returns the text of the error that Get throws, or an empty string when the lookup succeeds.
template <class T>
std::string MessageOf(const Context& context) {
  try {
    context.Get<T>();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

TEST(Context, IsInstalledInItselfAndChildrenInThemselves) {
  Context root;
  Context child(&root);
  EXPECT_EQ(root.Get<Context>(), &root);
  EXPECT_EQ(child.Get<Context>(), &child);
  // The parent's entry for Context is not carried over as a second one: the child's own takes that
  // key.
  EXPECT_EQ(child.Count(), 1u);
  EXPECT_THROW(Context(nullptr), std::invalid_argument);
}

TEST(Context, KeysAreExactConcreteClasses) {
  Context context;
  RoomService room;
  Service* asBase = &room;
  context.Install(asBase);
  EXPECT_EQ(context.Get<RoomService>(), &room);
  // Looking up a base class does not find an installed subclass; the keys must match exactly.
  EXPECT_THROW(context.Get<Service>(), ContextKeyError);
  EXPECT_NE(MessageOf<Service>(context).find("Service"), std::string::npos);

  Plain plain;
  context.Install(&plain);
  EXPECT_EQ(context.Get<Plain>(), &plain);
  EXPECT_EQ(&context.Get(typeid(Plain)), &context.Get(std::type_index(typeid(Plain))));
}

TEST(Context, InstallReplacesInPlaceAndUninstallRemovesTheClassEntry) {
  Context context;
  Service first, second;
  Plain plain;
  context.Install(&first, &plain);
  // Replacing keeps the position, so Service stays ahead of Plain; after an uninstall the same
  // class goes to the end.
  context.Install(&second);
  EXPECT_EQ(context.Get<Service>(), &second);
  EXPECT_EQ(context.Keys(), (std::vector<std::type_index>{typeid(Context), typeid(Service), typeid(Plain)}));

  context.Uninstall(&first);  // removes whatever is stored under Service
  EXPECT_FALSE(context.Contains<Service>());
  context.Uninstall(&first);  // missing: ignored
  EXPECT_EQ(context.Get<Plain>(), &plain);
  context.Install(&first);
  EXPECT_EQ(context.Keys(), (std::vector<std::type_index>{typeid(Context), typeid(Plain), typeid(Service)}));
}

TEST(Context, NullObjectsAreRefused) {
  Context context;
  Service* none = nullptr;
  EXPECT_THROW(context.Install(none), std::invalid_argument);
  EXPECT_THROW(context.Uninstall(none), std::invalid_argument);
  EXPECT_THROW(context.InstallByType<Service>(none), std::invalid_argument);
}

TEST(Context, InstallByTypeChoosesTheKey) {
  Context context;
  RoomService room;
  context.InstallByType<Service>(&room);
  EXPECT_EQ(context.Get<Service>(), &room);
  EXPECT_FALSE(context.Contains<RoomService>());

  // Under its own class, as controllers do next to Install: the same entry.
  context.InstallByType<RoomService>(&room);
  EXPECT_EQ(context.Get<RoomService>(), &room);
  context.Install(&room);
  EXPECT_EQ(context.Get<RoomService>(), &room);

  Service notARoom;
  // The mismatch is accepted on install and comes out at Get, as a type error and not as a missing
  // key.
  context.InstallByType<RoomService>(&notARoom);
  EXPECT_THROW(context.Get<RoomService>(), ContextTypeError);
  Plain plain;
  context.InstallByType<Service>(&plain);
  EXPECT_THROW(context.Get<Service>(), ContextTypeError);
}

TEST(Context, ChildIsASnapshotOfItsParent) {
  Context root;
  Service early, late;
  Plain plain;
  root.Install(&early);
  Context before(&root);
  root.Install(&plain);
  Context after(&root);

  EXPECT_FALSE(before.Contains<Plain>());
  EXPECT_EQ(after.Get<Plain>(), &plain);

  // The copy separates both ways: the child's replacement leaves the root alone, and the root's
  // uninstall leaves the other child alone.
  before.Install(&late);
  EXPECT_EQ(root.Get<Service>(), &early);
  root.Uninstall(&early);
  EXPECT_EQ(after.Get<Service>(), &early);
  EXPECT_EQ(root.Get<Context>(), &root);
}

TEST(Context, DisposeAsksDisposablesInOrderButNeverItselfThenEmpties) {
  std::vector<std::string> journal;
  Context root;
  Context child(&root);
  DisposableService second;
  DisposableRoom first;
  first.journal = second.journal = &journal;
  first.name = "first";
  second.name = "second";
  Plain plain;
  // Disposal follows this order, not that of the declarations; plain is passed over, as it has
  // nothing to dispose. The root also holds itself and must skip that entry, or Dispose would call
  // itself.
  root.Install(&first, &plain, &second, &child);  // another context is disposed like any service

  root.Dispose();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(root.Count(), 0u);
  EXPECT_EQ(child.Count(), 0u);
}

TEST(Context, APlaceDisposableThroughTwoBasesIsDisposedOnce) {
  std::vector<std::string> journal;
  TwoBasedPlace place;
  place.journal = &journal;
  Context root;
  root.Install(&place);
  root.Dispose();
  EXPECT_EQ(journal, (std::vector<std::string>{"place"}));
}

}  // namespace
