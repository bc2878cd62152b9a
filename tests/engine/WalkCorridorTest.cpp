#include <gtest/gtest.h>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/FlatPolygonHeight.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/StepInsidePolygon.h"
#include "engine/nav/WalkCorridor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "support/GameHarness.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 32;

uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

std::string Where(const float* p) {
  return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

// One polygon of the mesh and the points the surveys below ask about: its first two corners, the middle of
// the edge between them and its centre.
struct PolygonPoints {
  dtPolyRef ref;
  const dtPoly& poly;
  const float* v0;
  const float* v1;
  float centre[3];
  float edge[3];
};

template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit&& visit) {
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      const float* v0 = &tile->verts[poly.verts[0] * 3];
      const float* v1 = &tile->verts[poly.verts[1] * 3];
      PolygonPoints at{base | static_cast<dtPolyRef>(p),
                       poly,
                       v0,
                       v1,
                       {0, 0, 0},
                       {(v0[0] + v1[0]) / 2, v0[1], (v0[2] + v1[2]) / 2}};
      for (int i = 0; i < poly.vertCount; ++i)
        for (int k = 0; k < 3; ++k) at.centre[k] += tile->verts[poly.verts[i] * 3 + k] / poly.vertCount;
      visit(at);
    }
  }
}

// Asks FlatPolygonHeight and Detour's getPolyHeight about points of every polygon of the mesh: inside,
// on an edge, at a corner and outside it, from the floor's height and from above it. Wherever the height
// is said to be kept, Detour must leave it to the bit. Counts the samples of each sort.
struct HeightSurvey {
  int kept = 0;            // samples where the look-up was left out
  int notFlatAnswers = 0;  // samples where Detour found a height other than the polygon's first corner's
};

HeightSurvey SurveyHeights(const dtNavMesh& mesh, const dtNavMeshQuery& query) {
  HeightSurvey survey;
  FlatPolygonHeight flat;
  ForEachPolygon(mesh, [&](const PolygonPoints& at) {
    const float* v0 = at.v0;
    const float outside[3] = {at.edge[0] + (at.edge[0] - at.centre[0]), v0[1],
                              at.edge[2] + (at.edge[2] - at.centre[2])};
    struct Sample {
      const char* name;
      const float* point;
    };
    for (const Sample& sample : {Sample{"inside", at.centre}, Sample{"on an edge", at.edge},
                                 Sample{"at a corner", v0}, Sample{"outside", outside}}) {
      for (const float start : {v0[1], v0[1] + 0.25f}) {
        float detour = start;
        const bool found = dtStatusSucceed(query.getPolyHeight(at.ref, sample.point, &detour));
        if (found && Bits(detour) != Bits(v0[1])) ++survey.notFlatAnswers;
        if (!flat.KeepsHeight(mesh, at.ref, start)) continue;
        ++survey.kept;
        EXPECT_EQ(Bits(detour), Bits(start))
            << "polygon " << at.ref << ", " << sample.name << " " << Where(sample.point) << " from height "
            << start << ": Detour gives " << detour;
      }
    }
  });
  return survey;
}

// Steps from the middle of every polygon of the mesh to a point inside it, on an edge, at a corner, just
// outside it and to a point that is not finite, and from a stale reference to it. Wherever StepInsidePolygon
// says a step ends on its polygon, Detour's moveAlongSurface must end it at the target itself, to the bit,
// having visited that polygon alone. Gives how many steps were left out and how many were left to Detour.
struct StepSurvey {
  int inside = 0;
  int leftToDetour = 0;
};

StepSurvey SurveySteps(const dtNavMesh& mesh, const dtNavMeshQuery& query, const dtQueryFilter& filter) {
  StepSurvey survey;
  StepInsidePolygon step;
  ForEachPolygon(mesh, [&](const PolygonPoints& at) {
    if (at.poly.getType() != DT_POLYTYPE_GROUND) return;
    const dtPolyRef ref = at.ref;
    const float* centre = at.centre;
    const float* v0 = at.v0;
    const float near[3] = {(centre[0] * 3 + v0[0]) / 4, centre[1], (centre[2] * 3 + v0[2]) / 4};
    const float outside[3] = {at.edge[0] + (at.edge[0] - centre[0]) * 0.01f, v0[1],
                              at.edge[2] + (at.edge[2] - centre[2]) * 0.01f};
    const float lost[3] = {NAN, centre[1], centre[2]};
    unsigned int salt = 0, tileIndex = 0, polyIndex = 0;
    mesh.decodePolyId(ref, salt, tileIndex, polyIndex);
    const dtPolyRef stale = mesh.encodePolyId(salt ^ 1u, tileIndex, polyIndex);
    EXPECT_FALSE(step.EndsInside(mesh, stale, centre, near)) << "a stale reference, which Detour refuses";
    struct Sample {
      const char* name;
      const float* point;
    };
    for (const Sample& sample :
         {Sample{"inside", near}, Sample{"on an edge", at.edge}, Sample{"at a corner", v0},
          Sample{"just outside", outside}, Sample{"not finite", lost}}) {
      float result[3];
      dtPolyRef visited[16];
      int visitedCount = 0;
      const dtStatus status =
          query.moveAlongSurface(ref, centre, sample.point, &filter, result, visited, &visitedCount, 16);
      if (!step.EndsInside(mesh, ref, centre, sample.point)) {
        ++survey.leftToDetour;
        continue;
      }
      ++survey.inside;
      EXPECT_TRUE(dtStatusSucceed(status)) << "polygon " << ref << ", " << sample.name;
      EXPECT_EQ(visitedCount, 1) << "polygon " << ref << ", " << sample.name;
      EXPECT_EQ(visited[0], ref) << "polygon " << ref << ", " << sample.name;
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Bits(result[k]), Bits(sample.point[k]))
            << "polygon " << ref << ", " << sample.name << " " << Where(sample.point) << ": Detour ends at "
            << Where(result);
    }
  });
  return survey;
}

// Walks a WalkCorridor and Detour's dtPathCorridor side by side from `from` to `to`, in steps of mixed
// lengths toward the next corner with a sideways push every third step (into walls and obstacles) and
// a step of zero now and then, comparing positions, polygons and corners to the bit after each step.
// Gives where the walk ended.
glm::vec3 WalkBothWays(const dtNavMeshQuery& query, const dtQueryFilter& filter, const glm::vec3& from,
                       const glm::vec3& to) {
  const float reach[3] = {2.0f, 1.8f, 2.0f};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  EXPECT_TRUE(dtStatusSucceed(query.findNearestPoly(&from.x, reach, &filter, &startRef, start)) && startRef);
  EXPECT_TRUE(dtStatusSucceed(query.findNearestPoly(&to.x, reach, &filter, &endRef, end)) && endRef);
  dtPolyRef path[kMaxPath];
  int count = 0;
  query.findPath(startRef, endRef, start, end, &filter, path, &count, kMaxPath);
  EXPECT_GT(count, 0);

  dtPathCorridor detour;
  detour.init(kMaxPath);
  detour.reset(startRef, start);
  detour.setCorridor(end, path, count);
  WalkCorridor ours(kMaxPath);
  ours.Reset(startRef, start);
  ours.SetCorridor(end, path, count);

  const float lengths[] = {0.175f, 0.0f, 0.6f, 0.05f, 2.5f};
  for (int step = 0; step < 1500; ++step) {
    float points[3 * kMaxCorners], ourPoints[3 * kMaxCorners];
    unsigned char flags[kMaxCorners], ourFlags[kMaxCorners];
    dtPolyRef polys[kMaxCorners], ourPolys[kMaxCorners];
    const int corners =
        detour.findCorners(points, flags, polys, kMaxCorners, const_cast<dtNavMeshQuery*>(&query), &filter);
    const WalkCorridor::CornerRun run = ours.FindCorners(ourPoints, ourFlags, ourPolys, kMaxCorners, query);
    EXPECT_EQ(run.count, corners) << "step " << step;
    if (run.count != corners) break;
    for (int i = 0; i < corners; ++i) {
      const int our = run.first + i;
      EXPECT_EQ(ourFlags[our], flags[i]) << "step " << step << " corner " << i;
      EXPECT_EQ(ourPolys[our], polys[i]) << "step " << step << " corner " << i;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(Bits(ourPoints[3 * our + k]), Bits(points[3 * i + k]));
    }
    if (corners == 0) break;

    const float* here = detour.getPos();
    glm::vec3 heading(points[0] - here[0], 0.0f, points[2] - here[2]);
    const float toCorner = glm::length(heading);
    if (toCorner < 1e-4f) break;
    heading /= toCorner;
    glm::vec3 target = glm::vec3(here[0], here[1], here[2]) + heading * std::min(lengths[step % 5], toCorner);
    if (step % 3 == 2) target += glm::vec3(-heading.z, 0.0f, heading.x) * 0.4f;
    detour.movePosition(&target.x, const_cast<dtNavMeshQuery*>(&query), &filter);
    ours.MovePosition(&target.x, query, filter);

    const float* ourHere = ours.position();
    EXPECT_EQ(Bits(ourHere[0]), Bits(detour.getPos()[0])) << "step " << step;
    EXPECT_EQ(Bits(ourHere[1]), Bits(detour.getPos()[1])) << "step " << step;
    EXPECT_EQ(Bits(ourHere[2]), Bits(detour.getPos()[2])) << "step " << step;
    EXPECT_EQ(std::vector<dtPolyRef>(ours.path().begin(), ours.path().end()),
              std::vector<dtPolyRef>(detour.getPath(), detour.getPath() + detour.getPathCount()))
        << "step " << step;
    if (testing::Test::HasFailure()) break;
  }
  return {detour.getPos()[0], detour.getPos()[1], detour.getPos()[2]};
}

struct Walk {
  const char* name;
  glm::vec3 from;
  glm::vec3 to;
};

void WalkEach(NavMeshWorld& world, const std::vector<Walk>& walks) {
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    const glm::vec3 ended = WalkBothWays(*world.query(), world.filter(), walk.from, walk.to);
    EXPECT_LT(glm::length(glm::vec2(ended.x - walk.to.x, ended.z - walk.to.z)), 0.05f);
  }
}

// Gym 2 as shipped, every area bought: its floors are flat, so nearly every look-up is left out.
TEST(WalkCorridorOnGym2, WalksAndHeightsComeOutAsDetoursOwn) {
  testing_support::GameHarness game;
  for (const char* area : {"IsPurchasedHotel2Area2", "IsPurchasedHotel2Area3"}) PlayerPrefs::SetInt(area, 1);
  game.Boot();
  game.RunSeconds(1.0f);
  NavMeshWorld& world = game.engine().Service<NavMeshWorld>();
  ASSERT_NE(world.navMesh(), nullptr);

  const HeightSurvey survey = SurveyHeights(*world.navMesh(), *world.query());
  EXPECT_GT(survey.kept, 0);
  const StepSurvey steps = SurveySteps(*world.navMesh(), *world.query(), world.filter());
  EXPECT_GT(steps.inside, 0);
  EXPECT_GT(steps.leftToDetour, 0);

  const glm::vec3 entrance = game.NodeAt("Level/UnitSpawnPoint").position();
  WalkEach(world, {{"entrance to the far corner of area 3", entrance, {7.5f, 0.0f, 10.0f}},
                   {"across area 1", {-6.0f, 0.0f, -9.0f}, {6.0f, 0.0f, -9.0f}},
                   {"from area 1 into area 2", {6.0f, 0.0f, -9.0f}, {-6.0f, 0.0f, 4.0f}},
                   {"back to the entrance", {7.5f, 0.0f, 10.0f}, entrance}});
}

class WalkCorridorOnARamp : public testing::Test {
 protected:
  WalkCorridorOnARamp() {
    RegisterEngineComponents();
    _world.LoadSceneFile("scenes/nav_ramp.json");
    nav().Sync();
  }
  NavMeshWorld& nav() { return _world.engine.Service<NavMeshWorld>(); }

  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
  testing_support::TestWorld _world;
};

// A yard with a ramp (tilted 8 degrees), a step up of 0.2 and a pillar: the polygons that are not flat
// are asked of Detour, and the walks over them match it.
TEST_F(WalkCorridorOnARamp, WalksAndHeightsComeOutAsDetoursOwn) {
  ASSERT_NE(nav().navMesh(), nullptr);
  const HeightSurvey survey = SurveyHeights(*nav().navMesh(), *nav().query());
  EXPECT_GT(survey.kept, 0);
  EXPECT_GT(survey.notFlatAnswers, 0) << "the yard has no slope or step to try";
  const StepSurvey steps = SurveySteps(*nav().navMesh(), *nav().query(), nav().filter());
  EXPECT_GT(steps.inside, 0);
  EXPECT_GT(steps.leftToDetour, 0);

  WalkEach(nav(), {{"up the ramp and over the step", {-5.5f, 0.0f, -2.0f}, {5.5f, 0.2f, 2.0f}},
                   {"round the pillar and down the ramp", {1.0f, 0.0f, 2.6f}, {-3.0f, 0.3f, -1.0f}}});
}

// A corridor that comes back to its first polygon further along: a step that stays on that polygon
// cuts the loop out, as Detour's merge does, instead of being taken for a step that changes nothing.
TEST_F(WalkCorridorOnARamp, AStepOnAPolygonMetAgainCutsTheLoop) {
  const dtNavMeshQuery& query = *nav().query();
  const float reach[3] = {2.0f, 1.8f, 2.0f};
  const float from[3] = {-5.5f, 0.0f, -2.0f}, to[3] = {5.5f, 0.2f, 2.0f};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query.findNearestPoly(from, reach, &nav().filter(), &startRef, start);
  query.findNearestPoly(to, reach, &nav().filter(), &endRef, end);
  dtPolyRef path[kMaxPath];
  int count = 0;
  query.findPath(startRef, endRef, start, end, &nav().filter(), path, &count, kMaxPath);
  ASSERT_GE(count, 3);
  std::vector<dtPolyRef> looped = {path[0], path[1], path[0]};
  looped.insert(looped.end(), path + 1, path + count);

  dtPathCorridor detour;
  detour.init(kMaxPath);
  detour.reset(startRef, start);
  detour.setCorridor(end, looped.data(), static_cast<int>(looped.size()));
  WalkCorridor ours(kMaxPath);
  ours.Reset(startRef, start);
  ours.SetCorridor(end, looped.data(), static_cast<int>(looped.size()));
  const float nudge[3] = {start[0] + 0.001f, start[1], start[2]};
  detour.movePosition(nudge, const_cast<dtNavMeshQuery*>(&query), &nav().filter());
  ours.MovePosition(nudge, query, nav().filter());

  const std::vector<dtPolyRef> cut(detour.getPath(), detour.getPath() + detour.getPathCount());
  EXPECT_EQ(cut, std::vector<dtPolyRef>(path, path + count));
  EXPECT_EQ(std::vector<dtPolyRef>(ours.path().begin(), ours.path().end()), cut);
}

}  // namespace
}  // namespace engine
