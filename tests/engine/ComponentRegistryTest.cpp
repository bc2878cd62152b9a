/*
 * Checks how JSON is bound to C++ fields through the one ComponentRegistry instance that the tests
 * share. RegisterSheet describes Sheet, Level and Tier before each test; BindRecord then fills a
 * Sheet from parsed JSON, and a value that does not fit comes back as a ContentError whose text is
 * compared in full. The later tests register components, covering repeats, clashes and fields of a
 * base class. What a test registers stays in that instance, so the fixture relies on a repeated
 * registration replacing the earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Rotation.h"

namespace engine {
namespace {

// The gap between the values matters: the number 5 binds to Pro, but 2 is refused although it lies
// between the two.
enum class Tier { Basic = 1, Pro = 5 };

// Shaped like the game's level tables: {"Lvls": [{"Price": 10}, ...]}.
struct Level {
  int32_t Price = 0;
  // Not zero, so a record that leaves Speed out shows whether the default was kept or wiped.
  float Speed = 1.0f;
};

struct Sheet {
  bool Open = false;
  int32_t Count = 0;
  // Takes 5000000000, which needs more than 32 bits; Count has to refuse 3000000000.
  int64_t Money = 0;
  float Speed = 0.0f;
  std::string Title;
  glm::vec3 Spot{0.0f};
  // glm's constructor takes w first, so this is the identity rotation. In JSON the field is
  // written as three angles.
  glm::quat Facing{1, 0, 0, 0};
  std::vector<glm::vec4> Colours;
  Tier Tier1 = Tier::Basic;
  std::vector<Tier> Tiers;
  // std::vector<bool> has no bool& to its elements, so it cannot be filled by element reference as
  // the other vectors can.
  std::vector<bool> Flags;
  Level Start;
  std::vector<Level> Lvls;
  // A plain record belongs to no scene, so a reference given here is refused and the pointer stays
  // null.
  Node* Target = nullptr;
};

class Counter : public Component {
 public:
  // A member of Counter because &Counter::_count can only be named where the private field is
  // accessible.
  static void Register(ComponentRegistry& registry) {
    registry.Register<Counter>("Counter").Field("_count", &Counter::_count);
  }
  int32_t count() const { return _count; }

 private:
  int32_t _count = 0;
};

// Has no access to _count, so it has to get that binding from Counter's registration.
class TallCounter : public Counter {
 public:
  float height = 0.0f;
};

// Runs before each test, so it must stand repetition: each call starts the field lists afresh, or
// the second "Price" would count as a duplicate.
void RegisterSheet() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.RegisterEnum<Tier>("Tier", {{"Basic", Tier::Basic}, {"Pro", Tier::Pro}});
  registry.RegisterRecord<Level>("Level").Field("Price", &Level::Price).Field("Speed", &Level::Speed);
  registry.RegisterRecord<Sheet>("Sheet")
      .Field("Open", &Sheet::Open)
      .Field("Count", &Sheet::Count)
      .Field("Money", &Sheet::Money)
      .Field("Speed", &Sheet::Speed)
      .Field("Title", &Sheet::Title)
      .Field("Spot", &Sheet::Spot)
      .Field("Facing", &Sheet::Facing)
      .Field("Colours", &Sheet::Colours)
      .Field("Tier1", &Sheet::Tier1)
      .Field("Tiers", &Sheet::Tiers)
      .Field("Flags", &Sheet::Flags)
      .Field("Start", &Sheet::Start)
      .Field("Lvls", &Sheet::Lvls)
      .Field("Target", &Sheet::Target);
}

class ComponentRegistryTest : public testing::Test {
 protected:
  void SetUp() override { RegisterSheet(); }

  // Binds into a new Sheet each time, so no case sees values from the one before. When nothing is
  // thrown it records a failure and returns an empty string, which lets the remaining cases run.
  // Exceptions of another type, such as a JSON syntax error, are not caught here.
  std::string BindError(const char* json) {
    Sheet sheet;
    try {
      BindRecord(nlohmann::json::parse(json), sheet, "GameConfig.json");
    } catch (const ContentError& error) {
      return error.what();
    }
    ADD_FAILURE() << "no ContentError for " << json;
    return "";
  }
};

TEST_F(ComponentRegistryTest, RecordsBindEveryFieldKind) {
  Sheet sheet;
  // Beyond plain values this covers an integer for a float field (Speed), an enum by number and by
  // name (Tiers), and colours as hex or arrays, with and without alpha.
  BindRecord(nlohmann::json::parse(R"({
      "Open": true, "Count": -3, "Money": 5000000000, "Speed": 2, "Title": "Gym",
      "Spot": [1, 2.5, -3], "Facing": [0, 90, 0],
      "Colours": ["#ff8000", "#00000080", [0.5, 0.25, 1], [0, 0, 1, 0.5]],
      "Tier1": "Pro", "Tiers": [5, "Basic"], "Flags": [true, false, true],
      "Start": {"Price": 3}, "Lvls": [{"Price": 10}, {"Price": 25, "Speed": 1.5}]
  })"),
             sheet, "GameConfig.json");

  EXPECT_TRUE(sheet.Open);
  EXPECT_EQ(sheet.Count, -3);
  EXPECT_EQ(sheet.Money, 5000000000);
  EXPECT_EQ(sheet.Speed, 2.0f);
  EXPECT_EQ(sheet.Title, "Gym");
  EXPECT_EQ(sheet.Spot, glm::vec3(1, 2.5f, -3));
  const glm::quat turned = EulerToQuat({0, 90, 0});
  // For unit quaternions a dot product near 1 means the same rotation, which allows for rounding
  // where comparing components exactly would not.
  EXPECT_NEAR(glm::dot(sheet.Facing, turned), 1.0f, 1e-5f);
  ASSERT_EQ(sheet.Colours.size(), 4u);
  // Hex 80 is 128, so green becomes 128/255, about 0.502; with six digits alpha is filled in as 1.
  EXPECT_EQ(sheet.Colours[0], glm::vec4(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(sheet.Colours[1], glm::vec4(0, 0, 0, 128 / 255.0f));
  EXPECT_EQ(sheet.Colours[2], glm::vec4(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(sheet.Colours[3], glm::vec4(0, 0, 1, 0.5f));
  EXPECT_EQ(sheet.Tier1, Tier::Pro);
  EXPECT_EQ(sheet.Tiers, (std::vector<Tier>{Tier::Pro, Tier::Basic}));
  EXPECT_EQ(sheet.Flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(sheet.Start.Price, 3);
  EXPECT_EQ(sheet.Start.Speed, 1.0f) << "keys left out keep their values";
  ASSERT_EQ(sheet.Lvls.size(), 2u);
  EXPECT_EQ(sheet.Lvls[0].Price, 10);
  EXPECT_EQ(sheet.Lvls[1].Price, 25);
  EXPECT_EQ(sheet.Lvls[1].Speed, 1.5f);
}

TEST_F(ComponentRegistryTest, WrongValuesNameTheFieldPath) {
  // Each message starts with the name passed to BindRecord, then gives the path to the wrong value
  // with indices from zero: the second level's price is "Lvls[1].Price". A vector is judged as a
  // whole, so a bad third number is reported for "Spot", not "Spot[2]".
  const std::vector<std::pair<const char*, std::string>> cases = {
      {R"({"Open": 1})", R"(GameConfig.json: field "Open": expected true or false)"},
      {R"({"Count": 2.5})", R"(GameConfig.json: field "Count": expected an integer)"},
      {R"({"Count": 3000000000})",
       R"(GameConfig.json: field "Count": 3000000000 is out of range (-2147483648..2147483647))"},
      {R"({"Speed": "fast"})", R"(GameConfig.json: field "Speed": expected a number)"},
      {R"({"Title": null})", R"(GameConfig.json: field "Title": expected a string)"},
      {R"({"Spot": [1, 2, "3"]})", R"(GameConfig.json: field "Spot": expected [x, y, z])"},
      {R"({"Colours": ["#12345"]})",
       R"(GameConfig.json: field "Colours[0]": expected a colour: [r, g, b], [r, g, b, a] or "#rrggbb")"},
      {R"({"Tier1": "Gold"})",
       R"(GameConfig.json: field "Tier1": expected a Tier: one of Basic, Pro (or its number))"},
      {R"({"Tiers": [1, 2]})",
       R"(GameConfig.json: field "Tiers[1]": expected a Tier: one of Basic, Pro (or its number))"},
      {R"({"Lvls": [{"Price": 1}, {"Price": "9"}]})",
       R"(GameConfig.json: field "Lvls[1].Price": expected an integer)"},
      {R"({"Lvls": {"Price": 1}})", R"(GameConfig.json: field "Lvls": expected an array)"},
      {R"({"Start": [1]})", R"(GameConfig.json: field "Start": expected an object (Level))"},
      {R"({"Start": {"Cost": 1}})", R"(GameConfig.json: field "Start.Cost": unknown field of Level)"},
      {R"({"Target": "@Root/Spot"})",
       R"(GameConfig.json: field "Target": references can only be used in scene and template files)"},
  };
  for (const auto& [json, message] : cases) EXPECT_EQ(BindError(json), message) << json;
}

TEST_F(ComponentRegistryTest, RegistrationIsIdempotentAndRejectsClashes) {
  RegisterEngineComponents();
  RegisterEngineComponents();
  const BoundType* mesh = ComponentRegistry::Instance().FindComponent("MeshRenderer");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->fields.size(), 6u) << "registering again replaces the field list";

  // One type may not have two names, and below, one name may not stand for two types.
  EXPECT_THROW(ComponentRegistry::Instance().Register<MeshRenderer>("Renderer"), std::logic_error);
  EXPECT_THROW(ComponentRegistry::Instance().Register<Counter>("MeshRenderer"), std::logic_error);
  EXPECT_THROW(ComponentRegistry::Instance()
                   .RegisterRecord<Level>("Level")
                   .Field("Price", &Level::Price)
                   .Field("Price", &Level::Price),
               std::logic_error);
  // The chain above registers Level again without Speed, so the full description is put back into
  // the shared registry.
  RegisterSheet();
}

TEST_F(ComponentRegistryTest, SubclassTakesOverPrivateFieldsOfItsBase) {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  Counter::Register(registry);
  registry.Register<TallCounter>("TallCounter").Base<Counter>().Field("height", &TallCounter::height);
  const BoundType* tall = registry.FindComponent("TallCounter");
  ASSERT_NE(tall, nullptr);

  std::unique_ptr<Component> component = tall->create();
  BindContext context("scenes/gym.json");
  // Writes through TallCounter's entry, yet the value must land in Counter's private _count, which
  // count() reads back below.
  FieldReader::Field(*tall, tall->fromComponent(component.get()), "_count", 4, context);
  FieldReader::Field(*tall, tall->fromComponent(component.get()), "height", 2.5, context);
  auto* counter = dynamic_cast<TallCounter*>(component.get());
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->count(), 4);
  EXPECT_EQ(counter->height, 2.5f);
  // "#Counter" in a reference finds a TallCounter too, "#TallCounter" no plain Counter.
  const BoundType* plain = registry.FindComponent("Counter");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->isInstance(component.get()));
  // The temporary component lives until the end of this full expression, so the raw pointer stays
  // valid during the check.
  EXPECT_FALSE(tall->isInstance(plain->create().get()));
}

}  // namespace
}  // namespace engine
