/*
 * Drives a small engine world frame by frame and checks the exact order of component hooks, the
 * results of node lookups and the world transforms of node trees. Most hook tests share one
 * journal: recorder components append to it, the test runs a frame of a chosen length and compares
 * the whole list, clearing it first when earlier entries do not matter. The transform tests
 * instead compare each node with a second way of working out the same values. A first frame
 * usually runs before the interesting part, so that Start is already out of the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "support/TestWorld.h"

namespace {

using engine::Node;

// Writes every hook it receives into a shared journal as "<name>.<Hook>".
class Recorder : public engine::Component {
 public:
  // The journal is held by reference, so it has to be alive for every hook, including those that
  // run while the world is torn down.
  Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override {
    Write("Update");
    // The entry is written before the callback runs, so whatever the callback causes lands after
    // "<name>.Update" in the journal. Calling an empty std::function would throw, hence the check.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void FixedUpdate() override { Write("FixedUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  // Rest and Wake make the base class calls reachable from the tests. The cases below expect a
  // rested component to drop out of the Update pass from the next frame on, until it is woken.
  void Rest() { RestUpdate(); }
  void Wake() { WakeUpdate(); }
  std::function<void()> onUpdate;

 private:
  void Write(const char* hook) { _journal.push_back(_name + "." + hook); }
  std::vector<std::string>& _journal;
  std::string _name;
};

// Carries just a number, so that the result of a lookup can be compared as a plain list of ids.
class Marker : public engine::Component {
 public:
  explicit Marker(int markerId = 0) : id(markerId) {}
  int id;
};

TEST(NodeLifecycle, HooksRunInEngineOrderAcrossFrames) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* node = scene.CreateRoot("A");
  node->AddComponent<Recorder>(journal, "a");
  // Both hooks run inside AddComponent itself, since the node is active in a loaded scene. Start
  // has to wait for a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  journal.clear();
  world.engine.Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate"}));

  journal.clear();
  // Switching off and on again writes one OnDisable and one OnEnable. The frame in between adds
  // nothing, and Awake does not run a second time.
  node->SetActive(false);
  world.engine.Frame(0.02f);
  node->SetActive(true);
  // Destroy only marks the node here: the next check still finds no OnDestroy. The teardown hooks
  // come in the following frame, which gives the node no further Update.
  world.engine.Destroy(node);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
  journal.clear();
  world.engine.Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(scene.rootCount(), 0u);
}

TEST(NodeLifecycle, ComponentAddedDuringAFrameStartsInTheNextOne) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* node = scene.CreateRoot("A");
  auto* first = node->AddComponent<Recorder>(journal, "a");
  engine::Time::SetFixedDeltaTime(0.01f);  // one fixed step per frame
  world.engine.Frame(0.01f);
  // The callback removes itself after one run; otherwise each later frame would add one more "b"
  // and the last expected list would not hold.
  first->onUpdate = [&] {
    node->AddComponent<Recorder>(journal, "b");
    first->onUpdate = nullptr;
  };
  journal.clear();
  world.engine.Frame(0.01f);
  // Awake and OnEnable of b run in the middle of a's Update, inside the AddComponent call. The
  // rest of this frame, LateUpdate and FixedUpdate included, passes b by.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "a.FixedUpdate"}));
  journal.clear();
  world.engine.Frame(0.01f);
  // Start of the newcomer comes before the whole Update pass, so b.Start precedes a.Update. Within
  // each pass a still goes before b, the order in which they woke.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate", "a.FixedUpdate", "b.FixedUpdate"}));
}

// Three started recorders a, b, c, each on a root node of its own name, woken in that order.
struct ThreeRecorders {
  // The loop order sets the wake-up order, which the maps could not tell. The closing frame runs
  // the three Start hooks, so a later Start entry can only come from a component added afterwards.
  ThreeRecorders() : scene(world.LoadEmpty()) {
    for (const char* name : {"a", "b", "c"}) {
      nodes[name] = scene.CreateRoot(name);
      recorders[name] = nodes[name]->AddComponent<Recorder>(journal, name);
    }
    world.engine.Frame(0.01f);
  }
  // What one frame started and updated, in order.
  std::vector<std::string> Frame() {
    // Also drops what set-up or a change between frames wrote, so the result covers this one
    // frame.
    journal.clear();
    world.engine.Frame(0.01f);
    std::vector<std::string> passes;
    // The dot is part of the suffix: "a.LateUpdate" ends in "Update" but not in ".Update", so the
    // late and fixed passes are filtered out.
    for (const std::string& entry : journal)
      if (entry.ends_with(".Update") || entry.ends_with(".Start")) passes.push_back(entry);
    return passes;
  }

  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  // Has to be declared before the scene reference, because members are initialised in this order
  // and the reference is taken from this world.
  testing_support::TestWorld world;
  engine::Scene& scene;
  // Plain pointers that own nothing. An entry stays in the map after its node or recorder is
  // destroyed, so a case must not follow it once a frame has freed the target.
  std::map<std::string, Node*> nodes;
  std::map<std::string, Recorder*> recorders;
};

// Runs a frame in which the named recorder rests from its own Update.
void RestInNextFrame(ThreeRecorders& w, const char* name) {
  // The recorder has to be enabled and updating, or the frame would never reach the callback.
  // Clearing the callback afterwards keeps the recorder from resting again as soon as it is woken.
  Recorder* resting = w.recorders[name];
  resting->onUpdate = [resting] { resting->Rest(); };
  w.Frame();
  resting->onUpdate = nullptr;
}

// The Update pass keeps wake-up order whatever happens to the others while it runs: each case acts
// inside one recorder's Update (after optional set-up), then changes things between two frames.
TEST(NodeLifecycle, UpdatePassKeepsWakeUpOrderWhileComponentsComeAndGo) {
  using Act = std::function<void(ThreeRecorders&)>;
  using Passes = std::vector<std::string>;
  // One row of the table. The set-up and the change between frames may be null; the action inside
  // the pass is called without a check, so a row with nothing to do there passes an empty lambda.
  // The two lists are the Start and Update entries of the frame with the action and of the one
  // after it.
  struct Case {
    const char* name;
    Act before;
    const char* actor;
    Act inPass;
    Act between;
    Passes frame;
    Passes next;
  };
  const Case cases[] = {
      {"a later one destroyed in the pass is skipped",
       nullptr,
       "a",
       [](ThreeRecorders& w) { w.world.engine.Destroy(w.nodes["c"]); },
       nullptr,
       {"a.Update", "b.Update"},
       {"a.Update", "b.Update"}},
      {"an earlier one destroyed in the pass has had its turn",
       nullptr,
       "c",
       [](ThreeRecorders& w) { w.world.engine.Destroy(w.recorders["a"]); },
       nullptr,
       {"a.Update", "b.Update", "c.Update"},
       {"b.Update", "c.Update"}},
      {"a detached node freed in the pass is not visited",
       nullptr,
       "a",
       [](ThreeRecorders& w) { w.nodes["b"]->Detach(); },
       nullptr,
       {"a.Update", "c.Update"},
       {"a.Update", "c.Update"}},
      {"disabled in the pass, back between frames",
       nullptr,
       "a",
       [](ThreeRecorders& w) { w.recorders["b"]->SetEnabled(false); },
       [](ThreeRecorders& w) { w.recorders["b"]->SetEnabled(true); },
       {"a.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"node deactivated in the pass, back between frames",
       nullptr,
       "a",
       [](ThreeRecorders& w) { w.nodes["b"]->SetActive(false); },
       [](ThreeRecorders& w) { w.nodes["b"]->SetActive(true); },
       {"a.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"enabled in the pass ahead of it runs in it",
       [](ThreeRecorders& w) { w.recorders["c"]->SetEnabled(false); },
       "a",
       [](ThreeRecorders& w) { w.recorders["c"]->SetEnabled(true); },
       nullptr,
       {"a.Update", "b.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"enabled in the pass behind it waits for the next frame",
       [](ThreeRecorders& w) { w.recorders["a"]->SetEnabled(false); },
       "c",
       [](ThreeRecorders& w) { w.recorders["a"]->SetEnabled(true); },
       nullptr,
       {"b.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"enabled in the pass behind it after a frame off waits for the next frame",
       [](ThreeRecorders& w) {
         // With this extra frame a has already missed a whole pass when c enables it again. In the
         // previous case it is disabled and enabled with no full frame in between.
         w.recorders["a"]->SetEnabled(false);
         w.Frame();
       },
       "c",
       [](ThreeRecorders& w) { w.recorders["a"]->SetEnabled(true); },
       nullptr,
       {"b.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"disabled and enabled again in the pass keeps its turn",
       nullptr,
       "a",
       [](ThreeRecorders& w) {
         // Both calls happen during a's turn, before the pass reaches b, so b must neither lose
         // its place nor run twice.
         w.recorders["b"]->SetEnabled(false);
         w.recorders["b"]->SetEnabled(true);
       },
       nullptr,
       {"a.Update", "b.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"resting from its own update leaves the pass from the next frame",
       nullptr,
       "b",
       [](ThreeRecorders& w) { w.recorders["b"]->Rest(); },
       nullptr,
       {"a.Update", "b.Update", "c.Update"},
       {"a.Update", "c.Update"}},
      {"woken in the pass ahead of it runs in it",
       [](ThreeRecorders& w) { RestInNextFrame(w, "c"); },
       "a",
       [](ThreeRecorders& w) { w.recorders["c"]->Wake(); },
       nullptr,
       {"a.Update", "b.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"woken in the pass behind it waits for the next frame",
       [](ThreeRecorders& w) { RestInNextFrame(w, "a"); },
       "c",
       [](ThreeRecorders& w) { w.recorders["a"]->Wake(); },
       nullptr,
       {"b.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"woken while disabled waits until enabled",
       [](ThreeRecorders& w) {
         // Resting and being disabled are separate states. Waking lifts the first while b is still
         // disabled, so the first frame shows a and c, and enabling alone brings b back in the
         // second.
         RestInNextFrame(w, "b");
         w.recorders["b"]->SetEnabled(false);
         w.recorders["b"]->Wake();
       },
       "a",
       [](ThreeRecorders&) {},
       [](ThreeRecorders& w) { w.recorders["b"]->SetEnabled(true); },
       {"a.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"disabled while resting and enabled again still rests",
       [](ThreeRecorders& w) {
         // The mirror of the case above: switching b off and on does not end its rest, so it still
         // misses the first frame and returns after Wake.
         RestInNextFrame(w, "b");
         w.recorders["b"]->SetEnabled(false);
         w.recorders["b"]->SetEnabled(true);
       },
       "a",
       [](ThreeRecorders&) {},
       [](ThreeRecorders& w) { w.recorders["b"]->Wake(); },
       {"a.Update", "c.Update"},
       {"a.Update", "b.Update", "c.Update"}},
      {"added in the pass on the first node starts next frame, after the others",
       nullptr,
       "a",
       [](ThreeRecorders& w) { w.nodes["a"]->AddComponent<Recorder>(w.journal, "d"); },
       nullptr,
       {"a.Update", "b.Update", "c.Update"},
       {"d.Start", "a.Update", "b.Update", "c.Update", "d.Update"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets its own world, so nothing destroyed, disabled or resting carries over to the
    // next one.
    ThreeRecorders w;
    if (test.before) test.before(w);
    bool acted = false;
    // Installed after the set-up, because some set-ups run frames of their own and the action must
    // not fire in those.
    w.recorders[test.actor]->onUpdate = [&] {
      // The callback stays in place for the second frame too, and the flag limits it to one
      // action. In the first case a repeat would pass the already destroyed node c to Destroy
      // again.
      if (!std::exchange(acted, true)) test.inPass(w);
    };
    EXPECT_EQ(w.Frame(), test.frame);
    if (test.between) test.between(w);
    EXPECT_EQ(w.Frame(), test.next);
  }
}

// Overrides a single hook and writes a fixed entry, so a place in the wrong pass or a wrong turn
// shows up in the journal.
class LateUpdateOnly : public engine::Component {
 public:
  explicit LateUpdateOnly(std::vector<std::string>& journal) : _journal(journal) {}
  void LateUpdate() override { _journal.push_back("late.LateUpdate"); }

 private:
  std::vector<std::string>& _journal;
};

class FixedUpdateOnly : public engine::Component {
 public:
  explicit FixedUpdateOnly(std::vector<std::string>& journal) : _journal(journal) {}
  void FixedUpdate() override { _journal.push_back("fixed.FixedUpdate"); }

 private:
  std::vector<std::string>& _journal;
};

// A component is left out of the passes whose hook it does not override, and only of those, also after
// it was switched off and on again.
TEST(NodeLifecycle, ComponentRunsTheHooksItOverridesInItsTurn) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* node = scene.CreateRoot("A");
  node->AddComponent<Recorder>(journal, "a");
  auto* late = node->AddComponent<LateUpdateOnly>(journal);
  // A component that overrides no hook at all: it sits among the others and must leave their order
  // unchanged.
  node->AddComponent<engine::Component>();
  auto* fixed = scene.CreateRoot("B")->AddComponent<FixedUpdateOnly>(journal);
  // Added to node A after the component on node B. The expected a, fixed, b in the fixed pass
  // therefore shows that the turn follows wake-up order across nodes and does not go node by node.
  node->AddComponent<Recorder>(journal, "b");
  engine::Time::SetFixedDeltaTime(0.01f);  // one fixed step per frame
  world.engine.Frame(0.01f);

  const std::vector<std::string> everyone = {"a.Update",          "b.Update",     "a.LateUpdate",
                                             "late.LateUpdate",   "b.LateUpdate", "a.FixedUpdate",
                                             "fixed.FixedUpdate", "b.FixedUpdate"};
  const std::vector<std::string> recordersOnly = {"a.Update",     "b.Update",      "a.LateUpdate",
                                                  "b.LateUpdate", "a.FixedUpdate", "b.FixedUpdate"};
  // The expected list is a reference to one of the two vectors above, which outlive the table. The
  // steps build on each other: "switched on" undoes what "switched off" did, so their order
  // matters.
  struct Step {
    const char* name;
    std::function<void()> act;
    const std::vector<std::string>& expected;
  };
  const Step steps[] = {
      {"all running", [] {}, everyone},
      {"switched off", [&] { late->SetEnabled(false), fixed->node().SetActive(false); }, recordersOnly},
      {"switched on", [&] { late->SetEnabled(true), fixed->node().SetActive(true); }, everyone},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    // Cleared after the step has acted, so that the comparison covers the frame alone.
    journal.clear();
    world.engine.Frame(0.01f);
    std::erase_if(journal,
                  [](const std::string& e) { return e.ends_with("Enable") || e.ends_with("Disable"); });
    EXPECT_EQ(journal, step.expected);
  }
}

TEST(NodeLifecycle, InactiveNodeWakesWhenFirstActivatedAndDisabledComponentWaitsToStart) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  auto detached = std::make_unique<Node>("Parent");
  // Deactivated before the child and its recorder exist, so that the recorder is added below an
  // inactive node and does not wake.
  detached->SetActive(false);
  Node* child = detached->CreateChild("Child");
  auto* rec = child->AddComponent<Recorder>(journal, "c");
  // The scene takes over the tree, and the returned pointer is the way to reach it from here on.
  // Joining a scene does not wake the recorder while the parent is inactive.
  Node* parent = scene.AddRoot(std::move(detached));
  world.engine.Frame(0.01f);
  EXPECT_TRUE(journal.empty());

  rec->SetEnabled(false);
  parent->SetActive(true);
  // Activation wakes even a disabled component, but OnEnable is held back until it is enabled as
  // well.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake"}));
  world.engine.Frame(0.01f);
  EXPECT_EQ(journal.size(), 1u) << "a disabled component neither starts nor updates";
  rec->SetEnabled(true);
  world.engine.Frame(0.01f);
  // The journal was not cleared, so this is the whole life of the recorder so far. The list has no
  // FixedUpdate, so it also relies on no fixed step falling into this last frame.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(NodeLifecycle, LookupsFollowHierarchyOrderAndSkipInactiveUnlessAsked) {
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* root = scene.CreateRoot("Root");
  Node* a = root->CreateChild("A");
  Node* a1 = a->CreateChild("A1");
  Node* b = root->CreateChild("B");
  // The markers are added in the order 1, 2, 3, 0, unlike the tree. Lookups must go parent first
  // and then down each child in turn: Root 0, A 3, A1 1, B 2.
  a1->AddComponent<Marker>(1);
  b->AddComponent<Marker>(2);
  a->AddComponent<Marker>(3);
  root->AddComponent<Marker>(0);

  auto ids = [](const std::vector<Marker*>& markers) {
    std::vector<int> out;
    for (auto* m : markers) out.push_back(m->id);
    return out;
  };
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(a->GetComponentInChildren<Marker>()->id, 3);

  // Takes A1 out of the plain lookups as well, although A1 itself was not switched off, which
  // leaves 0 and 2. Passing true brings both back.
  a->SetActive(false);
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{0, 2}));
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(a1->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(a1->GetComponentInChildren<Marker>(true)->id, 1);
  // The search upwards starts at the node itself, so it finds 1 and not the 3 on its parent, and
  // here it returns a marker on an inactive node without being asked to.
  EXPECT_EQ(a1->GetComponentInParent<Marker>()->id, 1);
  EXPECT_EQ(root->Find("A/A1"), a1);
  EXPECT_EQ(root->Find("A/Missing"), nullptr);
}

TEST(NodeLifecycle, NodeDestroyedInsideItsOwnUpdateIsSafe) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* doomed = scene.CreateRoot("Doomed");
  Node* child = doomed->CreateChild("Child");
  auto* rec = doomed->AddComponent<Recorder>(journal, "d");
  auto* childRec = child->AddComponent<Recorder>(journal, "c");
  world.engine.Frame(0.01f);
  // Destroy must leave the running recorder alive until its hook has returned; "still here" shows
  // that the code after the call still runs.
  rec->onUpdate = [&] {
    world.engine.Destroy(doomed);
    world.engine.Destroy(child);  // already going with its parent
    journal.push_back("still here");
  };
  childRec->onUpdate = [&] { journal.push_back("child update"); };
  journal.clear();
  world.engine.Frame(0.01f);
  // Teardown happens within the same frame, parent before child, and once for the child although
  // it was also destroyed by name. The child's own Update and both LateUpdate hooks are skipped.
  EXPECT_EQ(journal, (std::vector<std::string>{"d.Update", "still here", "d.OnDisable", "d.OnDestroy",
                                               "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(scene.rootCount(), 0u);
  // One more frame with the tree gone, in case a pass still holds a pointer to a freed component.
  world.engine.Frame(0.01f);
}

// Calls its action when it is destroyed, as a screen does that destroys the rows it made.
class OnDestroyAction : public engine::Component {
 public:
  // The action is called without a check, so it must not be empty.
  explicit OnDestroyAction(std::function<void()> action) : _action(std::move(action)) {}
  void OnDestroy() override { _action(); }

 private:
  std::function<void()> _action;
};

// A hook of a tree being torn down destroys a node or a component of that same tree: it goes with the
// tree, once, and nothing freed is touched afterwards (ASan sees it), whether the tree is destroyed in a
// frame or goes with its scene when the engine shuts down.
TEST(NodeLifecycle, WhatATearDownHookDestroysInItsOwnTreeGoesWithTheTree) {
  for (const bool atShutdown : {false, true}) {
    for (const bool component : {false, true}) {
      const std::string what = std::string(atShutdown ? "at shutdown" : "in a frame") + ", destroying a " +
                               (component ? "component" : "node");
      SCOPED_TRACE(what);
      std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
      // Held by pointer so that the shutdown variant can end the world early, while the journal
      // can still be read.
      auto world = std::make_unique<testing_support::TestWorld>();
      Node* screen = world->LoadEmpty().CreateRoot("Screen");
      Node* row = screen->CreateChild("Container")->CreateChild("Row");
      row->AddComponent<Recorder>(journal, "row");
      // The hook reaches the engine through this reference because unique_ptr::reset clears the
      // pointer before it deletes the object: during shutdown "world" is already null.
      engine::Engine& engine = world->engine;
      screen->AddComponent<OnDestroyAction>([&engine, row, component] {
        if (component)
          engine.Destroy(row->GetComponent<Recorder>());
        else
          engine.Destroy(row);
      });
      world->engine.Frame(0.01f);
      journal.clear();
      if (atShutdown) {
        world.reset();
      } else {
        world->engine.Destroy(screen);
        world->engine.Frame(0.01f);
        // A second frame would bring out a teardown that was queued twice.
        world->engine.Frame(0.01f);
      }
      EXPECT_EQ(journal, (std::vector<std::string>{"row.OnDisable", "row.OnDestroy"})) << what;
    }
  }
}

TEST(NodeLifecycle, ReparentingKeepsWorldTransformAndActiveComponentsQuiet) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* a = scene.CreateRoot("A");
  a->SetLocalPosition({10, 0, 0});
  a->SetLocalEulerAngles({0, 90, 0});
  Node* b = scene.CreateRoot("B");
  b->SetLocalPosition({1, 2, 3});
  b->AddComponent<Recorder>(journal, "b");
  journal.clear();
  // Without a second argument the world place is kept, so b still reads (1, 2, 3) although its
  // parent is shifted and turned. Both nodes are active, so the move must not disable and enable
  // the recorder.
  b->SetParent(a);
  EXPECT_TRUE(journal.empty());
  const glm::vec3 p = b->position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_EQ(scene.rootCount(), 1u);
  EXPECT_EQ(b->parent(), a);
  // Node a is now the parent of b, so this would close a loop and has to be refused.
  EXPECT_THROW(a->SetParent(b), std::logic_error);
  // Forward of a node turned 90 degrees about Y points along +X.
  EXPECT_NEAR(a->forward().x, 1, 1e-5);
}

class ExceptionThrower : public engine::Component {
 public:
  void Update() override { throw std::runtime_error("boom in update"); }
};

TEST(NodeLifecycle, ExceptionEscapingAHookIsCaughtLoggedAndTheFrameGoesOn) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  testing_support::TestWorld world;
  // One exception in each of the two frames: the component that throws is not switched off after
  // the first.
  world.ExpectCaughtExceptions(2);
  auto& scene = world.LoadEmpty();
  // Created before "Good", so its Update comes first, and an exception that ended the pass would
  // cost the other recorder its entry.
  scene.CreateRoot("Bad")->AddComponent<ExceptionThrower>();
  scene.CreateRoot("Good")->AddComponent<Recorder>(journal, "g");
  world.engine.Frame(0.01f);
  world.engine.Frame(0.01f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "g.Update"), 2);
}

// Three nested nodes, each moved, turned and stretched unevenly: points go to the world as the world
// matrix sends them, come back, and a world position set on the innermost node is where it reads back.
TEST(NodeLifecycle, PointsCrossANestedChainAsTheWorldMatrixSendsThem) {
  testing_support::TestWorld world;
  auto& scene = world.LoadEmpty();
  Node* outer = scene.CreateRoot("Outer");
  outer->SetLocalPosition({4, -1, 2});
  outer->SetLocalEulerAngles({0, 90, 0});
  outer->SetLocalScale({2, 1, 0.5f});
  Node* middle = scene.CreateRoot("Middle");
  // False keeps the local values as they are instead of the world place.
  middle->SetParent(outer, false);
  middle->SetLocalPosition({1, 2, 3});
  middle->SetLocalEulerAngles({30, 0, 45});
  middle->SetLocalScale({1, 3, 1});
  Node* inner = scene.CreateRoot("Inner");
  inner->SetParent(middle, false);
  inner->SetLocalPosition({-2, 0.5f, 1});
  inner->SetLocalEulerAngles({0, -60, 10});
  const glm::mat4 toWorld = inner->localToWorldMatrix();
  for (const glm::vec3& local :
       {glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(-3, 2, 5), glm::vec3(0.25f, -7, 1)}) {
    SCOPED_TRACE(local.x);
    // The fourth coordinate of 1 makes the matrix apply its offset as well as the turn and the
    // stretch.
    const glm::vec3 expected(toWorld * glm::vec4(local, 1.0f));
    const glm::vec3 worldPoint = inner->TransformPoint(local);
    const glm::vec3 back = inner->InverseTransformPoint(worldPoint);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(worldPoint[axis], expected[axis], 1e-4);
      EXPECT_NEAR(back[axis], local[axis], 1e-4);
    }
  }
  // Comes after the loop because the matrix taken above describes the old place of the node.
  inner->SetPosition({5, 6, -7});
  const glm::vec3 placed = inner->position();
  EXPECT_NEAR(placed.x, 5, 1e-4);
  EXPECT_NEAR(placed.y, 6, 1e-4);
  EXPECT_NEAR(placed.z, -7, 1e-4);
}

// A copy of a detached tree's local values: its world values are worked out from scratch.
std::unique_ptr<Node> CopyLocals(const Node& from) {
  // Copies name and local values down the tree, but no components and no active state. The copy
  // has no parent, so its world values match the source only when the source is a root too.
  auto copy = std::make_unique<Node>(from.name());
  copy->SetLocalPosition(from.localPosition());
  copy->SetLocalRotation(from.localRotation());
  copy->SetLocalScale(from.localScale());
  for (const auto& child : from.children()) copy->AddChild(CopyLocals(*child));
  return copy;
}

// The values are thrown away on purpose. Reading them makes each node work them out, so a result
// kept from this moment would be out of date after the next change and fail the comparison.
void ReadWorld(const Node& node) {
  (void)node.position();
  (void)node.rotation();
  (void)node.lossyScale();
  (void)node.localToWorldMatrix();
  for (const auto& child : node.children()) ReadWorld(*child);
}

// Bit for bit: a world value read after changes is the one a freshly built tree gives.
void ExpectSameWorld(const Node& read, const Node& fresh) {
  SCOPED_TRACE(read.Path());
  EXPECT_EQ(read.position(), fresh.position());
  EXPECT_EQ(read.rotation(), fresh.rotation());
  EXPECT_EQ(read.lossyScale(), fresh.lossyScale());
  EXPECT_EQ(read.localToWorldMatrix(), fresh.localToWorldMatrix());
  // Stops this call on a mismatch, because the loop below uses one index for the children of both
  // trees.
  ASSERT_EQ(read.childCount(), fresh.childCount());
  for (size_t i = 0; i < read.childCount(); ++i) ExpectSameWorld(*read.GetChild(i), *fresh.GetChild(i));
}

// A chain deeper than the nodes InverseTransformPoint gathers at once, and a separate root, every
// node moved, turned and stretched its own way. Every world value is read first, then the case changes the
// trees (reading some values in between), and every world value read afterwards must be the one a tree built
// from scratch with the final local values gives.
TEST(NodeLifecycle, WorldTransformReadAfterChangesIsTheOneWorkedOutFromScratch) {
  // The first entry of the chain is its root and each later one is the child of the entry before
  // it.
  struct Trees {
    std::vector<Node*> chain;
    Node* other;
  };
  const glm::quat turn = glm::quat(glm::radians(glm::vec3(15, -40, 70)));
  const struct {
    const char* name;
    std::function<void(Trees&)> change;
  } cases[] = {
      {"root moved",
       [](Trees& t) {
         t.chain[0]->SetLocalPosition({-3, 8, 1});
       }},
      {"middle turned", [&](Trees& t) { t.chain[4]->SetLocalRotation(turn); }},
      {"middle scaled",
       [](Trees& t) {
         t.chain[5]->SetLocalScale({0.5f, 2, 3});
       }},
      {"middle turned to a world rotation", [&](Trees& t) { t.chain[3]->SetRotation(turn); }},
      {"leaf moved between two reads",
       [](Trees& t) {
         // The read after this first move gives the second one earlier values to replace.
         t.chain.back()->SetPosition({1, 2, 3});
         ReadWorld(*t.chain.back());
         t.chain.back()->SetPosition({-4, 0.5f, 9});
         const glm::vec3 placed = t.chain.back()->position();
         for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(placed[axis], glm::vec3(-4, 0.5f, 9)[axis], 1e-3);
       }},
      {"leaf position read between two moves of its ancestors",
       [&](Trees& t) {
         t.chain[1]->SetLocalPosition({2, 2, 2});
         (void)t.chain.back()->position();  // works out no value of the nodes above
         t.chain[6]->SetLocalRotation(turn);
       }},
      {"ancestor changed after its subtree was read",
       [&](Trees& t) {
         t.chain[7]->SetLocalScale({3, 1, 1});
         ReadWorld(*t.chain[0]);
         t.chain[2]->SetLocalEulerAngles({0, 0, 90});
       }},
      {"moved under the other root keeping its world place",
       [](Trees& t) { t.chain[4]->SetParent(t.other, true); }},
      {"moved under the other root keeping its local values",
       [](Trees& t) { t.chain[4]->SetParent(t.other, false); }},
      {"made a root keeping its world place", [](Trees& t) { t.chain[6]->SetParent(nullptr, true); }},
      {"detached and added to the other root",
       [](Trees& t) {
         auto detached = t.chain[5]->Detach();
         // While detached, the node is the root of its own tree, so its world values equal its
         // local ones. The following AddChild has to keep that place under the new parent.
         ReadWorld(*detached);
         t.other->AddChild(std::move(detached), true);
       }},
      {"other root moved after a node moved under it",
       [](Trees& t) {
         t.chain[8]->SetParent(t.other, false);
         // The last node still hangs below the moved one, so moving the other root afterwards must
         // change its world values again.
         ReadWorld(*t.chain.back());
         t.other->SetLocalPosition({0, -6, 2});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world;
    auto& scene = world.LoadEmpty();
    Trees trees{{scene.CreateRoot("N0")}, scene.CreateRoot("Other")};
    for (int i = 1; i < 20; ++i)
      trees.chain.push_back(trees.chain.back()->CreateChild("N" + std::to_string(i)));
    for (size_t i = 0; i < trees.chain.size(); ++i) {
      const float f = static_cast<float>(i);
      trees.chain[i]->SetLocalPosition({f + 1, -0.5f * f, 2 - f});
      // Each node gets its own numbers: node 4 sits at (5, -2, -2), is turned by (40, -3, 12)
      // degrees and stretched by (1.04, 1, 0.98).
      trees.chain[i]->SetLocalEulerAngles({10 * f, 25 - 7 * f, 3 * f});
      trees.chain[i]->SetLocalScale({1 + 0.01f * f, 1, 0.98f});
    }
    trees.other->SetLocalPosition({7, 1, -2});
    trees.other->SetLocalEulerAngles({0, 120, 20});
    trees.other->SetLocalScale({2, 0.5f, 1});
    for (Node* root : scene.GetRootNodes()) ReadWorld(*root);
    c.change(trees);
    // The roots are asked for again because a case can change them, as when N6 becomes one. The
    // temporary copy lives until the comparison returns.
    for (Node* root : scene.GetRootNodes()) ExpectSameWorld(*root, *CopyLocals(*root));
  }
}

}  // namespace
