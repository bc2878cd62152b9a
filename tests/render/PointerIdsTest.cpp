#include "render/PointerIds.h"

#include <gtest/gtest.h>

namespace render {
namespace {

// The game's stick follows pointer 0: a phone's first finger must get it, as a desktop's mouse does.
TEST(PointerIdsTest, WhateverPressesFirstIsPointerZero) {
  PointerIds fingerFirst;
  EXPECT_EQ(fingerFirst.Claim(PointerIds::Finger(7)), 0);
  EXPECT_EQ(fingerFirst.Claim(PointerIds::Mouse()), 1);
  EXPECT_EQ(fingerFirst.Claim(PointerIds::Finger(7)), 0) << "a holder keeps its id while it presses";

  PointerIds mouseFirst;
  EXPECT_EQ(mouseFirst.Claim(PointerIds::Mouse()), 0);
  EXPECT_EQ(mouseFirst.Claim(PointerIds::Finger(7)), 1);
}

TEST(PointerIdsTest, AReleasedIdGoesToTheNextPress) {
  PointerIds ids;
  ASSERT_EQ(ids.Claim(PointerIds::Finger(11)), 0);
  ASSERT_EQ(ids.Claim(PointerIds::Finger(12)), 1);
  ids.Release(PointerIds::Finger(11));
  EXPECT_EQ(ids.Find(PointerIds::Finger(11)), -1);
  EXPECT_EQ(ids.Find(PointerIds::Finger(12)), 1) << "the second finger keeps its id";
  EXPECT_EQ(ids.Claim(PointerIds::Finger(13)), 0);
  EXPECT_EQ(ids.Claim(PointerIds::Finger(14)), 2);
  ids.Release(PointerIds::Mouse());  // holds nothing: nothing changes
  EXPECT_EQ(ids.Find(PointerIds::Finger(13)), 0);
}

}  // namespace
}  // namespace render
