/*
 * Times animation alone: 40 characters are built from one template outside any scene, and the
 * timed loop does nothing but advance their animators by 1/60 s. The untimed setup picks a skin, a
 * state and a layer weight for each from its index. The characters vector owns the node trees, so
 * it has to outlive the raw animator pointers that the loop walks.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace {

// One frame of 40 gym characters (the humanoid template, each skin posed by its animator): walkers,
// idlers and people on machines, half of them carrying.
void BM_AnimatorUpdate40(benchmark::State& state) {
  engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  engine::RegisterEngineComponents();
  const engine::Template humanoid = engine::Template::Load("templates/characters/humanoid.json");
  const char* const states[] = {"Walk",     "Idle",      "BenchPress", "RunLoop",
                                "CurlLoop", "Reception", "Clean",      "Burpee"};
  const char* const skins[] = {"Male_Skinny", "Female_Fat", "Male_Muscular", "Female_Office", "Male_Naked"};
  std::vector<std::unique_ptr<engine::Node>> characters;
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 40; ++i) {
    characters.push_back(humanoid.Build());
    engine::Node* body = characters.back()->Find("Body");
    for (const auto& skin : body->children()) skin->SetActive(false);
    // 5 skins and 8 states share no factor, so the 40 indices pair every skin with every state
    // exactly once.
    engine::Node* skin = body->Find(skins[i % 5]);
    skin->SetActive(true);
    auto* animator = skin->GetComponent<engine::Animator>();
    // The start offset i / 40 keeps characters in the same state out of step: 0 and 8 both play
    // Walk, at 0 and 0.2.
    animator->Play(states[i % 8], 0, static_cast<float>(i) / 40.0f);
    animator->SetLayerWeight(1, i % 2 == 0 ? 1.0f : 0.0f);
    animators.push_back(animator);
  }
  for (auto _ : state) {
    for (engine::Animator* animator : animators) animator->Update(1.0f / 60.0f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimatorUpdate40)->Unit(benchmark::kMicrosecond);

}  // namespace
