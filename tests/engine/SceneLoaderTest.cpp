/*
 * Checks that scene files become node trees with the right transforms, fields, references and
 * template instances, and that broken content is refused with a message that locates the mistake.
 * The first fixture reads scene files from the test fixtures folder; some tests load through the
 * scene manager to watch components wake, others call SceneLoader directly and inspect the
 * returned roots. The second fixture is parameterised: each case lists files to write into a
 * temporary content root and the message that loading them must raise. Small string helpers build
 * the JSON for those cases, including the very deep and very large ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/SceneLoader.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"
#include "tests/engine/LoaderTestComponents.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

using loader_test::Desk;

// Compares axis by axis with a small tolerance, so a failure names the axis and float rounding in
// the transforms does not matter.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneLoaderTest : public testing::Test {
 protected:
  // Scene files name component types as text, so the test types have to be registered before
  // anything is loaded.
  void SetUp() override { loader_test::RegisterLoaderTestComponents(); }

  // Loads a scene through the scene manager, so its components wake as in the game.
  Scene& LoadThroughSceneManager(testing_support::TestWorld& world, const std::string& path) {
    return world.LoadSceneFile(path);
  }

  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
};

TEST_F(SceneLoaderTest, BuildsTheTreeWithTransformsFlagsAndFields) {
  testing_support::TestWorld world;
  Scene& scene = LoadThroughSceneManager(world, "scenes/gym.json");
  // Fatal, as are the null checks below, because the lines that follow would otherwise use nodes
  // that do not exist.
  ASSERT_EQ(scene.rootCount(), 2u);
  Node* root = scene.Find("Root");
  ASSERT_NE(root, nullptr);
  std::vector<std::string> children;
  for (const auto& child : root->children()) children.push_back(child->name());
  // Children keep a fixed order, and the template instances Customer1 and Customer2 take their
  // places among the plain nodes.
  EXPECT_EQ(children, (std::vector<std::string>{"Reception", "Room1", "Floor", "Customer1", "Customer2"}));

  Node* reception = scene.Find("Root/Reception");
  ExpectNear(reception->localPosition(), {2, 0, -3});
  ExpectNear(reception->localEulerAngles(), {0, 90, 0});
  ExpectNear(reception->localScale(), {1, 2, 1});
  EXPECT_EQ(reception->layer(), Layers::Player);
  EXPECT_EQ(scene.Find("Root/Room1")->layer(), 3);
  ExpectNear(scene.Find("Root/Room1/CustomerPosition")->localPosition(), {1, 0, 1});

  Node* floor = scene.Find("Root/Floor");
  // Find reaches the node although it is inactive, so a reference to it can resolve too.
  EXPECT_FALSE(floor->activeSelf());
  auto* mesh = floor->GetComponent<MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->shape, MeshRenderer::Shape::Plane);
  // A hex channel is divided by 255: 0x33 is 51 and gives 0.2, 0x99 is 153 and gives 0.6.
  EXPECT_NEAR(mesh->color.r, 0x33 / 255.0f, 1e-6f);
  EXPECT_NEAR(mesh->color.b, 0x99 / 255.0f, 1e-6f);
  EXPECT_EQ(mesh->color.a, 1.0f);
  ExpectNear(mesh->size, {20, 1, 20});
  ExpectNear(mesh->offset, {0, -0.05f, 0});
  EXPECT_FALSE(mesh->visible);

  auto* desk = reception->GetComponent<Desk>();
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->_id, 7);
  EXPECT_EQ(desk->_spawn.path, "templates/customer.json");
  EXPECT_EQ(desk->awakes, 1);
  // Reception comes before Floor among the children, so filling references node by node while
  // waking would leave this one null.
  EXPECT_EQ(desk->floorAtAwake, mesh) << "references are filled before anything wakes";

  auto* roomDesk = scene.Find("Root/Room1")->GetComponent<Desk>();
  EXPECT_FALSE(roomDesk->enabled());
  // Loading wakes the components, but Start is checked only after a frame has run.
  world.engine.Frame(0.02f);
  EXPECT_EQ(desk->starts, 1);
  EXPECT_EQ(roomDesk->starts, 0) << "a disabled component does not start";
}

TEST_F(SceneLoaderTest, ReferencesOfEveryKindResolve) {
  // The loader is called directly here, so the references are resolved by loading alone, with no
  // scene manager or frame involved.
  auto roots = SceneLoader::LoadSceneFile("scenes/gym.json");
  Node& root = *roots[0];
  Node* reception = root.Find("Reception");
  Node* room = root.Find("Room1");
  auto* desk = reception->GetComponent<Desk>();
  auto* roomDesk = room->GetComponent<Desk>();

  EXPECT_EQ(desk->_customerPosition, root.Find("Room1/CustomerPosition")) << "@Root/... absolute";
  // The field's type picks the component, so the reference needs to name just the node.
  EXPECT_EQ(desk->_floor, root.Find("Floor")->GetComponent<MeshRenderer>())
      << "component found by field type";
  EXPECT_EQ(desk->_peer, roomDesk) << "../Sibling#Type";
  // A null in the list stays as an entry, so the positions of the others match the file.
  EXPECT_EQ(desk->_stops,
            (std::vector<Node*>{root.Find("Reception/Queue/A"), root.Find("Reception/Queue/B"), nullptr}));
  EXPECT_EQ(roomDesk->_peer, desk) << "@Root/...#Type";
  // Relative paths start at the node that carries the component: here Room1, not the root.
  EXPECT_EQ(roomDesk->_customerPosition, room->Find("CustomerPosition")) << "./Child";
  EXPECT_EQ(roomDesk->_floor, nullptr);

  // A second root reaches into template instances of the first.
  auto* lights = roots[1]->GetComponent<Desk>();
  // This works only if references are resolved once both roots and their template instances have
  // been built.
  EXPECT_EQ(lights->_customerPosition, root.Find("Customer1/Body"));
  EXPECT_EQ(lights->_floor, root.Find("Customer2/Body")->GetComponent<MeshRenderer>());
}

TEST_F(SceneLoaderTest, TemplateInstancesAreSeparateAndTakeTheirOverrides) {
  auto roots = SceneLoader::LoadSceneFile("scenes/gym.json");
  Node* first = roots[0]->Find("Customer1");
  Node* second = roots[0]->Find("Customer2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ExpectNear(first->localPosition(), {5, 0, 0});

  // The template's own references stay inside each instance, though the instances were renamed.
  auto* firstDesk = first->GetComponent<Desk>();
  auto* secondDesk = second->GetComponent<Desk>();
  // Each instance must point at its own Body. A lookup by the template's root name would fail
  // after the renaming, and sharing one resolved pointer would tie both customers to the same
  // mesh.
  EXPECT_EQ(firstDesk->_floor, first->Find("Body")->GetComponent<MeshRenderer>());
  EXPECT_EQ(secondDesk->_floor, second->Find("Body")->GetComponent<MeshRenderer>());
  EXPECT_EQ(firstDesk->_customerPosition, first->Find("Body/Head"));

  // Overrides change only the first instance.
  EXPECT_EQ(firstDesk->_id, 101);
  // Still the template's value: an override is applied to the instance and must not leak into the
  // template, from which the second customer is built too.
  EXPECT_EQ(secondDesk->_id, 100);
  const glm::vec4 overridden = first->Find("Body")->GetComponent<MeshRenderer>()->color;
  EXPECT_EQ(overridden, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(second->Find("Body")->GetComponent<MeshRenderer>()->color, glm::vec4(0.2f, 0.6f, 0.9f, 1));
  EXPECT_EQ(first->Find("Body")->GetComponent<MeshRenderer>()->shape, MeshRenderer::Shape::Capsule)
      << "fields that are not overridden keep the template's values";
  EXPECT_FALSE(first->Find("Body/Head")->activeSelf());
  EXPECT_TRUE(second->Find("Body/Head")->activeSelf());

  // A use may add children to its instance.
  ASSERT_EQ(second->childCount(), 3u);
  EXPECT_EQ(second->GetChild(2)->name(), "Badge");
  EXPECT_EQ(first->childCount(), 2u);

  // A template used inside a template.
  Node* towel = second->Find("Towel");
  ASSERT_NE(towel, nullptr);
  ExpectNear(towel->localPosition(), {0.3f, 1, 0});
  // glm::vec4(1) sets all four channels to 1, which is opaque white.
  EXPECT_EQ(towel->GetComponent<MeshRenderer>()->color, glm::vec4(1));
}

TEST_F(SceneLoaderTest, ATemplateWhoseFieldNamesItselfLoads) {
  ScopedTempDir dir;
  // Replaces the fixture's content root for this test. It is declared after dir and so destroyed
  // before it, which means the folder outlives its use as the root.
  testing_support::ScopedContentRoot root{dir.path()};
  std::filesystem::create_directories(dir.path() / "templates");
  std::filesystem::create_directories(dir.path() / "scenes");
  // Each desk spawns another desk like itself: the template is checked once, not without end.
  std::ofstream(dir.path() / "templates/desk.json")
      << R"({"name": "Desk", "components": [{"type": "Desk", "_spawn": "templates/desk.json"}]})";
  std::ofstream(dir.path() / "scenes/desks.json")
      << R"({"nodes": [{"name": "Root", "components": [{"type": "Desk", "_spawn": "templates/desk.json"}]}]})";
  // Returning at all is the main result: following _spawn on every visit would go from
  // templates/desk.json to itself without end.
  const auto roots = SceneLoader::LoadSceneFile("scenes/desks.json");
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->GetComponent<Desk>()->_spawn.path, "templates/desk.json");
}

// One broken scene and the exact complaint it must cause. An empty files map is allowed and stands
// for a scene file that does not exist.
struct BadContent {
  const char* what;
  std::map<std::string, std::string> files;  // written under the content root; the scene is scenes/bad.json
  std::string message;                       // the whole message; * stands for any text (absolute paths)
};

// GoogleTest finds this overload by its name and prints the case with it; without it a failure
// would show the struct as raw bytes.
void PrintTo(const BadContent& content, std::ostream* out) {
  *out << content.what;
}

// Whether text is pattern, where each * in pattern matches any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  text.remove_prefix(star);
  pattern.remove_prefix(star + 1);
  // The end of the text is tried as well: after a trailing star the remaining pattern is empty and
  // matches only the empty remainder.
  for (size_t at = 0; at <= text.size(); ++at)
    if (MatchesPattern(text.substr(at), pattern)) return true;
  return false;
}

class SceneLoaderErrorTest : public testing::TestWithParam<BadContent> {
 protected:
  void SetUp() override { loader_test::RegisterLoaderTestComponents(); }

  // Has to be declared before _contentRoot, whose initialiser asks it for the path.
  ScopedTempDir _dir;
  testing_support::ScopedContentRoot _contentRoot{_dir.path()};
};

TEST_P(SceneLoaderErrorTest, NamesFileNodeAndField) {
  // The folders are made from the relative path, so a case can put files under scenes or templates
  // without preparing anything.
  for (const auto& [relative, text] : GetParam().files) {
    std::filesystem::create_directories((_dir.path() / relative).parent_path());
    std::ofstream(_dir.path() / relative) << text;
  }
  try {
    SceneLoader::LoadSceneFile("scenes/bad.json");
    // Reached only when loading succeeds. An exception of another type is not caught below and
    // fails the test as well, so bad content must surface as a ContentError.
    FAIL() << "no ContentError";
  } catch (const ContentError& error) {
    EXPECT_TRUE(MatchesPattern(error.what(), GetParam().message)) << error.what();
  }
}

// A scene with a Root whose child Room1 (with a child Spot) has the given extra keys.
std::string Room(const std::string& roomKeys) {
  // Gives Root/Room1/Spot, the paths that the expected messages use; Spot is there as a valid
  // target for "./Spot". The keys are set between two commas, so an empty string would make the
  // JSON malformed and hide the error under test.
  return R"({"nodes": [{"name": "Root", "children": [{"name": "Room1", )" + roomKeys +
         R"(, "children": [{"name": "Spot"}]}]}]})";
}
std::string RoomDesk(const std::string& deskFields) {
  // The fields follow a comma after the type, so they must not be empty either. The Desk is
  // components[0] of Root/Room1.
  return Room(R"("components": [{"type": "Desk", )" + deskFields + "}]");
}
// A chain of nodes named N, each the only child of the one before, levels deep, with extra keys on the
// deepest; and the path of its node at a given level.
std::string NestedNodes(int levels, const std::string& deepestKeys = "") {
  // Built in loops rather than by recursion, so 50000 levels cost no stack here. Each level except
  // the deepest opens an object and a children array: NestedNodes(2) is {"name": "N", "children":
  // [{"name": "N"}]}.
  std::string text;
  for (int level = 1; level < levels; ++level) text += R"({"name": "N", "children": [)";
  text += R"({"name": "N")" + (deepestKeys.empty() ? "" : ", " + deepestKeys) + "}";
  // Closes the levels - 1 arrays and objects opened above; the deepest node has closed itself.
  for (int level = 1; level < levels; ++level) text += "]}";
  return text;
}
std::string NestedPath(int level) {
  // Level 1 is the root, so NestedPath(3) is "N/N/N". With NestedNodes(201) the error names level
  // 200, the last node allowed, because its children would be level 201. When a template hangs
  // below 150 nodes, its root is level 151, so the limit falls on the template's own level 50.
  std::string path = "N";
  for (int i = 1; i < level; ++i) path += "/N";
  return path;
}
std::string Repeated(const std::string& text, int times) {
  // Builds inputs that pass a limit, and the paths that report it. JSON depth counts every object
  // and array: nodes[0] is level 3 and each .children[0] adds two, so 255 of them give 513, the
  // first level beyond 512. The outer _stops array of the room's Desk is level 8, so 505 times
  // "[0]" gives 513 too.
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Body and its MeshRenderer are the targets of the override cases: "Bdy" misses the node by one
// letter, while "Body" is found and its colour value is refused.
const std::string kCustomer = R"({"name": "Customer", "children": [{"name": "Body",
    "components": [{"type": "MeshRenderer"}]}]})";

// A message leads with the file, then the node path, the component and the field, and ends with
// the reason. An error inside a used template names the template's file first and adds where it
// was used; an error in a template named by a field comes after the location of that field. A
// template use without a name is located by its file's stem, so templates/nope.json is reported as
// "Root/nope". The 201 nodes are only about 400 JSON levels deep, so they reach the node limit and
// not the one of 512.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrorTest,
    testing::Values(
        BadContent{
            "unknown type",
            {{"scenes/bad.json", Room(R"("components": [{"type": "RoomVeiw"}])")}},
            R"(scenes/bad.json: node "Root/Room1" field "components[0]": unknown component type "RoomVeiw")"},
        BadContent{
            "unknown field",
            {{"scenes/bad.json", RoomDesk(R"("_idd": 1)")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_idd": unknown field of Desk)"},
        BadContent{"wrong value type",
                   {{"scenes/bad.json", RoomDesk(R"("_id": "seven")")}},
                   R"(scenes/bad.json: node "Root/Room1" component Desk field "_id": expected an integer)"},
        BadContent{
            "wrong type inside a list",
            {{"scenes/bad.json", RoomDesk(R"("_stops": ["./Spot", 3])")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_stops[1]": expected a reference ("@Root/...", "./...", "../...") or null)"},
        BadContent{"wrong node value",
                   {{"scenes/bad.json", Room(R"("position": [1, 2])")}},
                   R"(scenes/bad.json: node "Root/Room1" field "position": expected [x, y, z])"},
        BadContent{"unknown node key",
                   {{"scenes/bad.json", Room(R"("positon": [1, 2, 3])")}},
                   R"(scenes/bad.json: node "Root/Room1" field "positon": unknown node key)"},
        BadContent{"unknown layer",
                   {{"scenes/bad.json", Room(R"("layer": "Players")")}},
                   R"(scenes/bad.json: node "Root/Room1" field "layer": unknown layer "Players")"},
        BadContent{
            "dangling node reference",
            {{"scenes/bad.json", RoomDesk(R"("_customerPosition": "@Root/Room2/Spot")")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_customerPosition": dangling reference "@Root/Room2/Spot": no such node)"},
        BadContent{
            "dangling relative reference",
            {{"scenes/bad.json", RoomDesk(R"("_stops": ["../../Up"])")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_stops[0]": dangling reference "../../Up": no such node)"},
        BadContent{
            "node without the component",
            {{"scenes/bad.json", RoomDesk(R"("_floor": "./Spot")")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_floor": dangling reference "./Spot": node "Root/Room1/Spot" has no MeshRenderer)"},
        BadContent{
            "component of another type",
            {{"scenes/bad.json",
              Room(
                  R"("components": [{"type": "MeshRenderer"}, {"type": "Desk", "_peer": ".#MeshRenderer"}])")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_peer": reference ".#MeshRenderer" is a MeshRenderer, but the field holds a Desk)"},
        BadContent{
            "component reference to a node field",
            {{"scenes/bad.json", RoomDesk(R"("_customerPosition": "@Root/Room1#Desk")")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_customerPosition": reference "@Root/Room1#Desk" names a component, but the field holds a node)"},
        BadContent{
            "malformed reference",
            {{"scenes/bad.json", RoomDesk(R"("_customerPosition": "Root/Room1")")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_customerPosition": malformed reference "Root/Room1": a reference starts with @<root name>, ./ or ../)"},
        BadContent{"missing scene file", {}, "*/scenes/bad.json: file not found"},
        BadContent{"malformed JSON",
                   {{"scenes/bad.json", R"({"nodes": [)"}},
                   "*/scenes/bad.json: malformed JSON at byte *"},
        BadContent{"nodes nested too deep",
                   {{"scenes/bad.json", R"({"nodes": [)" + NestedNodes(201) + "]}"}},
                   "scenes/bad.json: node \"" + NestedPath(200) +
                       "\" field \"children\": nodes nest deeper than 200 levels"},
        BadContent{"nodes nested too deep across a template",
                   {{"templates/tower.json", NestedNodes(60)},
                    {"scenes/bad.json",
                     R"({"nodes": [)" +
                         NestedNodes(150, R"("children": [{"template": "templates/tower.json"}])") + "]}"}},
                   "templates/tower.json: node \"" + NestedPath(50) +
                       "\" field \"children\": nodes nest deeper than 200 levels (in the template used at "
                       "scenes/bad.json node \"" +
                       NestedPath(150) + "/tower\")"},
        BadContent{
            "JSON nested too deep in a field",
            {{"scenes/bad.json", RoomDesk(R"("_stops": )" + Repeated("[", 600) + Repeated("]", 600))}},
            "*/scenes/bad.json: nested deeper than 512 levels at nodes[0].children[0].components[0]._stops" +
                Repeated("[0]", 505)},
        BadContent{
            "tens of thousands of nested nodes",
            {{"scenes/bad.json", R"({"nodes": [)" + NestedNodes(50000) + "]}"}},
            "*/scenes/bad.json: nested deeper than 512 levels at nodes[0]" + Repeated(".children[0]", 255)},
        BadContent{
            "number too large for a double",
            {{"scenes/bad.json", Room(R"("position": [1e400, 0, 0])")}},
            "*/scenes/bad.json: malformed JSON: [json.exception.out_of_range.406] number overflow parsing "
            "'1e400'"},
        BadContent{"not a scene",
                   {{"scenes/bad.json", R"([1, 2])"}},
                   R"(scenes/bad.json: expected {"nodes": [...]})"},
        BadContent{
            "missing template",
            {{"scenes/bad.json",
              R"({"nodes": [{"name": "Root", "children": [{"template": "templates/nope.json"}]}]})"}},
            R"(scenes/bad.json: node "Root/nope" field "template": */templates/nope.json: file not found)"},
        BadContent{
            "missing template of a template field",
            {{"scenes/bad.json", RoomDesk(R"("_spawn": "templates/nope.json")")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_spawn": */templates/nope.json: file not found)"},
        BadContent{
            "broken template of a template field",
            {{"templates/customer.json", R"({"name": "Customer", "components": [{"type": "Bogus"}]})"},
             {"scenes/bad.json", RoomDesk(R"("_spawn": "templates/customer.json")")}},
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_spawn": templates/customer.json: node "Customer" field "components[0]": unknown component type "Bogus")"},
        BadContent{
            "template fields naming templates nine deep",
            [] {
              // Runs on the spot, because the chain needs a loop and an initialiser list cannot
              // hold one.
              std::map<std::string, std::string> files;
              // Makes t0 to t8, each naming the next one: t0 names t1, and t8 names t9.
              for (int i = 0; i < 9; ++i)
                files["templates/t" + std::to_string(i) + ".json"] =
                    R"({"name": "T", "components": [{"type": "Desk", "_spawn": "templates/t)" +
                    std::to_string(i + 1) + R"(.json"}]})";
              // Ends the chain with a file that exists and is valid, so the error can come only
              // from the depth and not from a missing template.
              files["templates/t9.json"] = R"({"name": "T"})";
              // The scene names t0, which is the first level; t7 is the eighth and still allowed,
              // and t8 is the ninth, where the message says the limit was passed.
              files["scenes/bad.json"] = RoomDesk(R"("_spawn": "templates/t0.json")");
              return files;
            }(),
            R"(scenes/bad.json: node "Root/Room1" component Desk field "_spawn": templates/t0.json: node "T" component Desk field "_spawn": *templates/t8.json: templates named by fields of templates nest deeper than 8 levels)"},
        BadContent{
            "animator naming a missing file",
            {{"scenes/bad.json", Room(R"("components": [{"type": "Animator", "controller": "nope"}])")}},
            R"(scenes/bad.json: node "Root/Room1" component Animator field "controller": */animators/nope.json: file not found)"},
        BadContent{
            "more nodes than one file may build",
            {{"scenes/bad.json", R"({"nodes": [{"name": "Root", "children": [)" +
                                     Repeated(R"({"name": "N"},)", 50000) + R"({"name": "N"}]}]})"}},
            R"(scenes/bad.json: node "Root" field "children": the file builds more than 50000 nodes (each use of a template builds all of its nodes again))"},
        BadContent{
            "error inside a template",
            {{"templates/customer.json", R"({"name": "Customer", "children": [{"name": "Body",
                       "components": [{"type": "MeshRenderer", "shape": "Cube"}]}]})"},
             {"scenes/bad.json", R"({"nodes": [{"name": "Root", "children": [
                       {"template": "templates/customer.json", "name": "Walker"}]}]})"}},
            R"(templates/customer.json: node "Customer/Body" component MeshRenderer field "shape": expected a Shape: one of Box, Cylinder, Sphere, Capsule, Quad, Plane (or its number) (in the template used at scenes/bad.json node "Root/Walker"))"},
        BadContent{
            "override of a missing node",
            {{"templates/customer.json", kCustomer},
             {"scenes/bad.json", R"({"nodes": [{"template": "templates/customer.json",
                       "overrides": {"Bdy#MeshRenderer": {"visible": false}}}]})"}},
            R"(scenes/bad.json: node "Customer" field "overrides.Bdy#MeshRenderer": no node "Bdy" in the instance ("." is its root))"},
        BadContent{
            "override of a wrong field value",
            {{"templates/customer.json", kCustomer},
             {"scenes/bad.json", R"({"nodes": [{"template": "templates/customer.json",
                       "overrides": {"Body#MeshRenderer": {"color": "red"}}}]})"}},
            R"(scenes/bad.json: node "Customer/Body" component MeshRenderer field "overrides.Body#MeshRenderer.color": expected a colour: [r, g, b], [r, g, b, a] or "#rrggbb")"},
        BadContent{
            "template that contains itself",
            {{"templates/loop.json",
              R"({"name": "Loop", "children": [{"template": "templates/loop.json"}]})"},
             {"scenes/bad.json", R"({"nodes": [{"template": "templates/loop.json"}]})"}},
            R"(templates/loop.json: node "Loop/loop" field "template": templates/loop.json would contain itself (in the template used at scenes/bad.json node "loop"))"}),
    [](const testing::TestParamInfo<BadContent>& param) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "wrong
      // value type" becomes "wrong_value_type". The names must also be unique, so two descriptions
      // may not differ in spaces or punctuation alone.
      std::string name = param.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace engine
