/*
 * Checks what the loader scene shows: the loading message for the stored language, and the maker's
 * logo alone or together with a partner's. Each test prepares its content files before Boot,
 * because the loader takes its sprites and build settings from them. The tests then step frames
 * until the bar appears, which marks the end of the logo's fade and the moment the message may
 * show.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/SystemLanguage.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "support/GameHarness.h"
#include "tests/game/shell/ShellContent.h"

namespace {

using testing_support::GameHarness;
using testing_support::ShellBuild;
using testing_support::ShellContent;

// The loader scene of the content, with its Loader component's fields changed by `edit`.
void EditLoader(const ShellContent& content, const std::function<void(nlohmann::json& loader)>& edit) {
  const auto file = content.root() / "scenes/loader.json";
  // The temporary input stream is closed at the end of this statement, before the same file is
  // opened for writing below.
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
  for (auto& node : scene["nodes"])
    if (node.value("name", std::string()) == "Loader")
      for (auto& component : node["components"])
        if (component.value("type", std::string()) == "Loader") edit(component);
  // Overwrites the scene file in place, so an edit has to be made before the game boots from it.
  std::ofstream(file) << scene.dump(2);
}

GameHarness::Options LoaderStart(const ShellContent& content) {
  GameHarness::Options options;
  options.contentRoot = content.root();
  options.startScene = 1;
  return options;
}

// Gives up after 600 frames, ten seconds of game time, so a logo that never fades fails the test
// instead of hanging it.
void RunUntilTheLogoHasFaded(GameHarness& game) {
  auto& bar = game.NodeAt("Loader/Screen/Bar");
  for (int i = 0; i < 600 && !bar.activeSelf(); ++i) game.RunFrames(1);
  ASSERT_TRUE(bar.activeSelf());
}

TEST(Loader, TheLoadingMessageIsPickedFromTheListOfTheChosenLanguage) {
  struct Case {
    engine::SystemLanguage language;
    const char* sprite;
  };
  // French has no list of its own and falls back to the default one, the same that English uses.
  for (const Case& c :
       {Case{engine::SystemLanguage::English, "Star"}, Case{engine::SystemLanguage::Japanese, "Lock"},
        Case{engine::SystemLanguage::Korean, "Circle"}, Case{engine::SystemLanguage::French, "Star"}}) {
    SCOPED_TRACE(c.sprite);
    // The language number in the suffix tells the English and French cases apart, as both expect
    // Star.
    ShellContent content(ShellBuild{"1.0.0", false, "", "gk"},
                         c.sprite + std::to_string(static_cast<int>(c.language)));
    EditLoader(content, [](nlohmann::json& loader) {
      loader["_loadingMessageSprites"] = nlohmann::json::array({"Star"});
      loader["_loadingMessageSprites_jp"] = nlohmann::json::array({"Lock"});
      loader["_loadingMessageSprites_kr"] = nlohmann::json::array({"Circle"});
    });
    GameHarness game(LoaderStart(content));
    // Stored after the harness exists but before Boot, so the loader finds the choice when it
    // starts.
    engine::PlayerPrefs::SetInt("sa_l", static_cast<int>(c.language));
    game.Boot();
    auto& message = game.NodeAt("Loader/Screen/Message");
    game.RunFrames(30);
    EXPECT_FALSE(message.activeSelf()) << "no message while the logo shows";
    RunUntilTheLogoHasFaded(game);
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(message.GetComponent<engine::ui::Image>()->sprite, c.sprite);
  }
}

// The content is left unedited here, so the loader has no message sprite to pick even after the
// fade.
TEST(Loader, AnEmptyListLeavesTheMessageHidden) {
  ShellContent content(ShellBuild{"1.0.0", false, "", "gk"});
  GameHarness game(LoaderStart(content));
  game.Boot();
  RunUntilTheLogoHasFaded(game);
  EXPECT_FALSE(game.NodeAt("Loader/Screen/Message").activeSelf());
}

TEST(Loader, APartnerBuildShowsBothLogosWithThePartnersPicture) {
  ShellContent content(ShellBuild{"1.0.0", false, "", "gk"});
  // Naming a partner logo is what switches the loader from the single logo to the group of two.
  content.Write("Pellucor/BuildSetting.json", {{"_dev", false}, {"_code", "gk"}, {"_partnerLogo", "Star"}});
  GameHarness game(LoaderStart(content));
  game.Boot();
  game.RunFrames(2);
  auto& makerOnly = game.NodeAt("Loader/Screen/MakerLogo");
  auto& withPartner = game.NodeAt("Loader/Screen/PartnerLogos");
  EXPECT_FALSE(makerOnly.activeSelf());
  EXPECT_TRUE(withPartner.activeSelf());
  // The partner's picture goes to two images, the logo itself and its Small child, and both have
  // to be set.
  EXPECT_EQ(game.NodeAt("Loader/Screen/PartnerLogos/Partner").GetComponent<engine::ui::Image>()->sprite,
            "Star");
  EXPECT_EQ(game.NodeAt("Loader/Screen/PartnerLogos/Partner/Small").GetComponent<engine::ui::Image>()->sprite,
            "Star");
  // Held across the fade, so the same group is seen at full alpha now and at zero afterwards.
  auto* fade = withPartner.GetComponent<engine::ui::FadeGroup>();
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
  EXPECT_EQ(
      game.NodeAt("Loader/Screen/PartnerLogos/Maker").GetComponent<engine::Animator>()->CurrentStateName(),
      "Logo");
  EXPECT_EQ(
      game.NodeAt("Loader/Screen/PartnerLogos/Partner").GetComponent<engine::Animator>()->CurrentStateName(),
      "Logo");
  RunUntilTheLogoHasFaded(game);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f) << "the partner group is the one that fades";
}

}  // namespace
