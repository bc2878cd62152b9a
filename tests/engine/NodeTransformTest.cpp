#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"
#include "support/TestWorld.h"

namespace {

using engine::Node;

// The whole chain worked out step by step from the local values, every node taking the full scale, turn
// and offset: what a node's world values must equal to the bit, however they are found.
glm::vec3 FullTransformPoint(const Node& node, glm::vec3 point) {
  for (const Node* n = &node; n; n = n->parent())
    point = n->localPosition() + n->localRotation() * (n->localScale() * point);
  return point;
}

glm::vec3 FullInverseTransformPoint(const Node& node, glm::vec3 point) {
  std::vector<const Node*> chain;
  for (const Node* n = &node; n; n = n->parent()) chain.push_back(n);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    point = (glm::inverse((*it)->localRotation()) * (point - (*it)->localPosition())) / (*it)->localScale();
  return point;
}

glm::quat FullRotation(const Node& node) {
  return node.parent() ? FullRotation(*node.parent()) * node.localRotation() : node.localRotation();
}

// The bits of each component; a NaN only as "nan", as which operand's NaN a sum or product passes on
// depends on how the compiler orders the operands, not on the arithmetic.
std::string Bits(const glm::vec3& v) {
  std::string out;
  for (int i = 0; i < 3; ++i)
    out += (std::isnan(v[i]) ? "nan" : std::to_string(std::bit_cast<uint32_t>(v[i]))) + " ";
  return out;
}
std::string Bits(const glm::quat& q) {
  return Bits(glm::vec3(q.x, q.y, q.z)) + std::to_string(std::bit_cast<uint32_t>(q.w));
}

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Points with every sign of zero on each axis, plain values, values whose differences overflow, a
// denormal, and values that are not finite.
std::vector<glm::vec3> Points() {
  std::vector<glm::vec3> points;
  const float values[] = {0.0f, -0.0f, 2.5f, -7.0f};
  for (float x : values)
    for (float y : values)
      for (float z : values) points.emplace_back(x, y, z);
  points.emplace_back(3e38f, -3e38f, 1e-45f);
  points.emplace_back(kInf, -0.0f, 1.0f);
  points.emplace_back(-0.0f, kNaN, 0.0f);
  return points;
}

struct Local {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

const Local kHolder{};
const Local kShifted{{1.5f, 0.0f, -2.0f}};
const Local kTurned{{0.0f, 1.0f, 0.0f}, glm::quat(glm::radians(glm::vec3(0, 90, 0)))};
const Local kScaled{{}, {1.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.5f}};
const Local kMirrored{{}, {1.0f, 0.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 1.0f}};
const Local kNegativeZeroOffset{{-0.0f, 0.0f, 3.0f}};
const Local kNegativeZeroAxis{{}, {1.0f, -0.0f, 0.0f, -0.0f}};
const Local kHugeOffset{{-3e38f, 3e38f, 0.0f}};
const Local kInfiniteScale{{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {kInf, 1.0f, 1.0f}};

// Chains from the root down; the last node is the one the points cross.
const struct {
  const char* name;
  std::vector<Local> chain;
} kChains[] = {
    {"holders only", {kHolder, kHolder, kHolder}},
    {"shifted holders", {kShifted, kHolder, kShifted, kHolder}},
    {"turned node between holders", {kHolder, kTurned, kHolder}},
    {"turned leaf under holders", {kHolder, kHolder, kTurned}},
    {"scaled and mirrored holders", {kScaled, kHolder, kMirrored}},
    {"negative zero offset under a holder", {kNegativeZeroOffset, kHolder}},
    {"negative zero offset alone", {kNegativeZeroOffset}},
    {"turn with a negative zero axis under a holder", {kHolder, kNegativeZeroAxis}},
    {"turn with a negative zero axis alone", {kNegativeZeroAxis}},
    {"offset whose sum overflows", {kHugeOffset, kHolder, kHugeOffset}},
    {"infinite scale", {kShifted, kInfiniteScale}},
    {"deep chain",
     {kHolder,   kShifted, kTurned, kHolder, kHolder, kShifted, kScaled,  kHolder, kNegativeZeroOffset,
      kHolder,   kShifted, kHolder, kHolder, kTurned, kHolder,  kShifted, kHolder, kHolder,
      kMirrored, kHolder}},
};

Node* BuildChain(Node& root, const std::vector<Local>& chain) {
  Node* n = &root;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (i > 0) n = n->CreateChild("N" + std::to_string(i));
    n->SetLocalPosition(chain[i].position);
    n->SetLocalRotation(chain[i].rotation);
    n->SetLocalScale(chain[i].scale);
  }
  return n;
}

// Every way a point crosses a chain (both directions, a child's world position, the local position a
// world position set on a child becomes and the position it reads back) gives the full chain's bits.
void ExpectFullChainBits(Node& node) {
  Node* child = node.CreateChild("Probe");
  for (const glm::vec3& p : Points()) {
    SCOPED_TRACE(Bits(p));
    EXPECT_EQ(Bits(node.TransformPoint(p)), Bits(FullTransformPoint(node, p)));
    EXPECT_EQ(Bits(node.InverseTransformPoint(p)), Bits(FullInverseTransformPoint(node, p)));
    child->SetLocalPosition(p);
    EXPECT_EQ(Bits(child->position()), Bits(FullTransformPoint(node, p)));
    child->SetPosition(p);
    EXPECT_EQ(Bits(child->localPosition()), Bits(FullInverseTransformPoint(node, p)));
    EXPECT_EQ(Bits(child->position()), Bits(FullTransformPoint(node, child->localPosition())));
  }
  child->Detach();
}

TEST(NodeTransform, PointsCrossEveryKindOfChainWithTheFullChainBits) {
  for (const auto& c : kChains) {
    SCOPED_TRACE(c.name);
    Node root("Root");
    ExpectFullChainBits(*BuildChain(root, c.chain));
  }
}

// Changes of the chain after its values were read: a holder that turns, scales or takes a negative zero
// offset and then goes back to plain values, a node moved under another parent, and a subtree detached.
TEST(NodeTransform, ChainChangedBetweenReadsStillGivesTheFullChainBits) {
  const struct {
    const char* name;
    std::function<Node*(std::vector<Node*>&)> change;
  } cases[] = {
      {"holder turned",
       [](std::vector<Node*>& c) {
         c[1]->SetLocalRotation(kTurned.rotation);
         return c.back();
       }},
      {"holder turned and turned back",
       [](std::vector<Node*>& c) {
         c[1]->SetLocalRotation(kTurned.rotation);
         (void)c.back()->position();
         c[1]->SetLocalRotation(kHolder.rotation);
         return c.back();
       }},
      {"holder scaled and scaled back",
       [](std::vector<Node*>& c) {
         c[2]->SetLocalScale(kScaled.scale);
         (void)c.back()->position();
         c[2]->SetLocalScale(glm::vec3(1.0f));
         return c.back();
       }},
      {"holder given a negative zero offset",
       [](std::vector<Node*>& c) {
         c[0]->SetLocalPosition(kNegativeZeroOffset.position);
         return c.back();
       }},
      {"root of a chain of holders given an offset",
       [](std::vector<Node*>& c) {
         c[0]->SetLocalPosition(kShifted.position);
         return c[2];
       }},
      {"root of a chain of holders scaled",
       [](std::vector<Node*>& c) {
         c[0]->SetLocalScale(kScaled.scale);
         return c[2];
       }},
      {"negative zero offset made plain again",
       [](std::vector<Node*>& c) {
         c[0]->SetLocalPosition(kNegativeZeroOffset.position);
         (void)c.back()->position();
         c[0]->SetLocalPosition(kShifted.position);
         return c.back();
       }},
      {"moved under a turned node keeping its world place",
       [](std::vector<Node*>& c) {
         c.back()->SetParent(c[1], true);
         c[1]->SetLocalRotation(kTurned.rotation);
         return c.back();
       }},
      {"detached below a turned node and added to the root keeping its world place",
       [](std::vector<Node*>& c) {
         c[1]->SetLocalRotation(kTurned.rotation);
         (void)c.back()->position();
         c[0]->AddChild(c[2]->Detach(), true);
         return c.back();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world;
    std::vector<Node*> chain{world.LoadEmpty().CreateRoot("N0")};
    for (int i = 1; i < 4; ++i) chain.push_back(chain.back()->CreateChild("N" + std::to_string(i)));
    chain[3]->SetLocalPosition({-0.0f, 0.0f, 4.0f});
    for (Node* n : chain) (void)n->position();
    ExpectFullChainBits(*c.change(chain));
  }
}

// Setting a world rotation under a parent takes the parent's current rotation, even when the parent or
// a node above it turned since the last rotation set below it.
TEST(NodeTransform, WorldRotationSetUnderAParentUsesItsCurrentRotation) {
  testing_support::TestWorld world;
  Node* root = world.LoadEmpty().CreateRoot("Root");
  Node* holder = root->CreateChild("Holder");
  Node* child = holder->CreateChild("Child");
  const glm::quat wanted = glm::quat(glm::radians(glm::vec3(0, 35, 0)));
  const auto expectSet = [&] {
    child->SetRotation(wanted);
    EXPECT_EQ(Bits(child->localRotation()),
              Bits(glm::normalize(glm::inverse(FullRotation(*holder)) * wanted)));
    EXPECT_EQ(Bits(child->rotation()), Bits(FullRotation(*child)));
  };
  expectSet();
  root->SetLocalRotation(glm::quat(glm::radians(glm::vec3(10, 0, 80))));
  expectSet();
  holder->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, -20, 5))));
  expectSet();
  holder->SetParent(nullptr, false);
  expectSet();
}

}  // namespace
