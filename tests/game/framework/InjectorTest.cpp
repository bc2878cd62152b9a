/*
 * Checks how an injector fills the pointer fields that a class lists in its injection table,
 * looking each one up in a context by the field's class. A table is built from the base class's
 * table plus the class's own points, where protected points pass down to subclasses and private
 * ones do not. The fixture installs the injector and three services in one context; installing a
 * replacement later changes no field until injection runs again.
 */
#include <gtest/gtest.h>

#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/framework/Injectable.h"
#include "game/framework/Injector.h"

namespace {

using Game::Context;
using Game::Injectable;
using Game::InjectionTable;
using Game::Injector;
namespace Inject = Game::Inject;

struct Timer {};
struct Config {};
struct Area {};
struct BaseService {
  virtual ~BaseService() = default;
};
struct DerivedService : BaseService {};

// A state base with one point for subclasses and one of its own.
class AreaStateBase : public Injectable {
 public:
  static inline int tableReads = 0;
  const InjectionTable& InjectionPoints() const override {
    // Counts calls, not builds: the static table is built once, but the counter also goes up when
    // a subclass builds its table from this one. Tests therefore compare against a value read
    // beforehand.
    ++tableReads;
    static const InjectionTable table = Inject::Points<AreaStateBase>(
        Injectable::InjectionPoints(), Inject::Protected<&AreaStateBase::_area>(),
        Inject::Private<&AreaStateBase::_config>());
    return table;
  }
  Area* area() const { return _area; }
  Config* config() const { return _config; }

 protected:
  Area* _area = nullptr;

 private:
  Config* _config = nullptr;
};

class AreaIdleState : public AreaStateBase {
 public:
  const InjectionTable& InjectionPoints() const override {
    static const InjectionTable table = Inject::Points<AreaIdleState>(
        AreaStateBase::InjectionPoints(), Inject::Private<&AreaIdleState::_timer>());
    return table;
  }
  Timer* timer() const { return _timer; }

 private:
  Timer* _timer = nullptr;
};

// Declares no table of its own.
class AreaLockedState : public AreaStateBase {};

class NeedsBaseService : public Injectable {
 public:
  const InjectionTable& InjectionPoints() const override {
    static const InjectionTable table = Inject::Points<NeedsBaseService>(
        Injectable::InjectionPoints(), Inject::Private<&NeedsBaseService::_service>());
    return table;
  }
  BaseService* _service = nullptr;
};

class InjectorTest : public testing::Test {
 protected:
  // The constructor body runs after all members are built, so it can take the addresses of those
  // declared below it.
  InjectorTest() { context.Install(&injector, &timer, &config, &area); }

  Context context;
  Injector injector{&context};
  Timer timer;
  Config config;
  Area area;
};

TEST_F(InjectorTest, PrivatePointsStayWithTheirClassProtectedOnesReachSubclasses) {
  AreaStateBase base;
  AreaIdleState idle;
  AreaLockedState locked;
  injector.Inject(&base);
  injector.Inject(&idle);
  // Passed as its base class on purpose: the real class still decides, so the base's private
  // _config stays null.
  injector.Inject(static_cast<AreaStateBase*>(&locked));

  EXPECT_EQ(base.area(), &area);
  EXPECT_EQ(base.config(), &config);
  EXPECT_EQ(idle.area(), &area);
  EXPECT_EQ(idle.timer(), &timer);
  EXPECT_EQ(idle.config(), nullptr);
  EXPECT_EQ(locked.area(), &area);
  EXPECT_EQ(locked.config(), nullptr);
  // The two are _area, inherited as protected, and _timer, its own; the base's private _config is
  // left out.
  EXPECT_EQ(injector.TryToMapFields(idle).size(), 2u);
}

TEST_F(InjectorTest, PointsAreCollectedOncePerClass) {
  AreaStateBase first, second;
  Injector other(&context);
  const int before = AreaStateBase::tableReads;
  injector.Inject(&first);
  injector.Inject(&second);
  EXPECT_EQ(AreaStateBase::tableReads, before + 1);
  // The collected points belong to one injector, so a second injector reads the table again.
  other.Inject(&first);
  EXPECT_EQ(AreaStateBase::tableReads, before + 2);
  EXPECT_EQ(second.area(), &area);
}

TEST_F(InjectorTest, NothingToInjectIsANoOp) {
  Injectable bare;
  Timer notInjectable;
  AreaIdleState* none = nullptr;
  injector.Inject(&bare);
  // A class without injection points is accepted and left untouched, as is a null pointer.
  injector.Inject(&notInjectable);
  injector.Inject(none);
  EXPECT_TRUE(injector.TryToMapFields(bare).empty());
}

TEST_F(InjectorTest, MissingOrInexactServiceThrowsNamingIt) {
  DerivedService derived;
  // Stored under DerivedService, so the lookup for the BaseService field misses although the
  // object would fit.
  context.Install(&derived);
  NeedsBaseService needs;
  try {
    injector.Inject(&needs);
    FAIL() << "injected a point whose class is not installed";
  } catch (const Game::ContextKeyError& error) {
    EXPECT_NE(std::string(error.what()).find("BaseService"), std::string::npos) << error.what();
  }
  EXPECT_EQ(needs._service, nullptr);
}

TEST_F(InjectorTest, AssignmentOverwritesAndApplyInstallReinjectsEverything) {
  AreaIdleState idle;
  // The object has to be in the context itself for ApplyInstall to reach it.
  context.Install(&idle);
  context.ApplyInstall();
  EXPECT_EQ(idle.timer(), &timer);
  EXPECT_EQ(injector.Get<Timer>(), &timer);

  Timer replacement;
  context.Install(&replacement);
  // Installing swaps the context's entry, but idle keeps the pointer it was given until the next
  // ApplyInstall.
  EXPECT_EQ(idle.timer(), &timer);
  context.ApplyInstall();
  EXPECT_EQ(idle.timer(), &replacement);
}

TEST(InjectorApplyInstall, NeedsAnInstalledInjector) {
  Context context;
  EXPECT_THROW(context.ApplyInstall(), Game::ContextKeyError);
}

}  // namespace
