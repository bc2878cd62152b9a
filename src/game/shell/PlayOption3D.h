#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"

// Where and how an effect of the AudioManager sounds in space. The empty option (every member zero, as
// default-constructed) stands for a plain 2D sound: see Resolved.
struct PlayOption3D {
  glm::vec3 WorldPosition{0.0f};
  float SpatialBlend = 0.0f;
  float DopplerLevel = 0.0f;
  float Spread = 0.0f;
  engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
  float MinDistance = 0.0f;
  float MaxDistance = 0.0f;

  bool operator==(const PlayOption3D&) const = default;

  // The option to apply: this one, or for the empty one position (0, 0, 0), spatial blend 0, doppler 1,
  // spread 0, logarithmic roll-off, distances 1 to 500.
  PlayOption3D Resolved() const {
    if (!(*this == PlayOption3D{})) return *this;
    PlayOption3D plain;
    plain.DopplerLevel = 1.0f;
    plain.MinDistance = 1.0f;
    plain.MaxDistance = 500.0f;
    return plain;
  }
};
