/*
 * Checks how App stores the chosen language in PlayerPrefs and caches it in process-wide state.
 * The fixture gives each test an empty store and clears that state before and after it. Inside a
 * test, App::ResetProcessState stands for a new process, so the next Language() call reads the
 * store again.
 */
#include <gtest/gtest.h>

#include "engine/core/SystemLanguage.h"
#include "engine/store/PlayerPrefs.h"
#include "game/shell/App.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using engine::SystemLanguage;

class AppLanguage : public testing::Test {
 protected:
  void SetUp() override {
    App::ResetProcessState();
    engine::PlayerPrefs::Open(_dir.path());
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    App::ResetProcessState();
  }
  engine::ScopedTempDir _dir;
};

TEST_F(AppLanguage, AStoredCodeReadsAsItsLanguageAndAnythingElseAsEnglish) {
  struct Case {
    int stored;
    SystemLanguage expected;
  };
  for (const Case& c : {Case{22, SystemLanguage::Japanese}, Case{23, SystemLanguage::Korean},
                        Case{0, SystemLanguage::Afrikaans}, Case{43, SystemLanguage::English},
                        Case{44, SystemLanguage::English}, Case{-1, SystemLanguage::English}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    // Without this the language cached by the previous case would be returned and the new code
    // never read.
    App::ResetProcessState();
    engine::PlayerPrefs::SetInt("sa_l", c.stored);
    EXPECT_EQ(App::Language(), c.expected);
  }
  App::ResetProcessState();
  engine::PlayerPrefs::DeleteKey("sa_l");
  EXPECT_EQ(App::Language(), SystemLanguage::English) << "nothing stored";
  EXPECT_FALSE(App::IsChangedLanguage());
}

TEST_F(AppLanguage, ChoosingAnotherLanguageStoresItAndMarksTheChange) {
  App::SetLanguage(SystemLanguage::English);  // the cached value is still unknown: this is a change
  // Clears the mark left by the first call, so the repeated choice below would show if it set it
  // again.
  engine::PlayerPrefs::SetInt("sa_cl", 0);
  App::SetLanguage(SystemLanguage::English);
  EXPECT_FALSE(App::IsChangedLanguage()) << "the same language again is no change";

  App::SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sa_l", 0), 23);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sa_cl", 0), 1);
  EXPECT_TRUE(App::IsChangedLanguage());
  App::ResetProcessState();
  EXPECT_EQ(App::Language(), SystemLanguage::Korean) << "a new process reads the stored choice";
}

}  // namespace
