#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"

namespace {

// Every service of these tests writes its name into one log when it hears the Input phase.
std::vector<std::string>* gHeard = nullptr;

class Recorder : public engine::EngineService {
 public:
  explicit Recorder(std::string name) : _name(std::move(name)) {}
  void OnPhase(engine::FramePhase phase) override {
    if (phase == engine::FramePhase::Input && gHeard != nullptr) gHeard->push_back(_name);
  }

 private:
  std::string _name;
};

class Inner : public Recorder {
 public:
  Inner() : Recorder("inner") {}
};

// Makes another service while it is itself being made.
class Outer : public Recorder {
 public:
  Outer() : Recorder("outer"), inner(&engine::Engine::Current().Service<Inner>()) {}
  Inner* inner;
};

class EngineServiceTest : public testing::Test {
 protected:
  void SetUp() override { gHeard = &_heard; }
  void TearDown() override { gHeard = nullptr; }
  std::vector<std::string> _heard;
};

TEST_F(EngineServiceTest, EachEngineHasItsOwnServices) {
  engine::Engine first;
  Inner& mine = first.Service<Inner>();
  {
    engine::Engine second;  // current while it lives, as in a test inside a running game
    EXPECT_EQ(second.FindService<Inner>(), nullptr);
    EXPECT_NE(&second.Service<Inner>(), &mine);
    EXPECT_EQ(second.FindService<Outer>(), nullptr);
  }
  EXPECT_EQ(first.FindService<Inner>(), &mine);
  EXPECT_EQ(&first.Service<Inner>(), &mine);
  EXPECT_EQ(first.FindService<Outer>(), nullptr);
}

TEST_F(EngineServiceTest, AServiceMadeWhileAnotherIsBuiltIsFoundAndHeardFirst) {
  engine::Engine engine;
  Outer& outer = engine.Service<Outer>();
  EXPECT_EQ(engine.FindService<Outer>(), &outer);
  EXPECT_EQ(engine.FindService<Inner>(), outer.inner);
  EXPECT_EQ(&engine.Service<Inner>(), outer.inner);
  engine.Frame(0.02f);
  EXPECT_EQ(_heard, (std::vector<std::string>{"inner", "outer"}))
      << "services hear phases in the order they were made";
}

}  // namespace
