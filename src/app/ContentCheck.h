#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Reads every content file of the build list once before the game starts, so a broken file stops the
// start with its name instead of failing in the middle of play: the scenes, the templates they use or
// name in fields (pooled items, the player), the animators of both, and the configuration. Each problem
// is an engine::ContentError of one line that names the file and the field.
class ContentCheck {
 public:
  enum class Level {
    // Every scene builds and the configuration reads (tests boot small fixture gyms with this).
    Readable,
    // Readable, and also nothing that reads but cannot be played: a build list without a gym, a gym
    // scene without its LevelView, a gym list entry that names no gym scene, shell build settings that
    // are missing or do not read (the loader would wait on them for ever). The game's start-up uses
    // this, before the stored settings are opened, so refused content changes nothing stored.
    Playable,
  };

  static void Run(engine::SceneManager& scenes, Level level);
};

}  // namespace app
