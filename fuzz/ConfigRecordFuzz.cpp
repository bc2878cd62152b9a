// GameConfig and every place record bound from one document: anything but a content error is a finding.
#include "FuzzInput.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/JsonReader.h"
#include "game/flow/AreaConfig.h"
#include "game/flow/CleanerConfig.h"
#include "game/flow/ConfigRecords.h"
#include "game/flow/ElevatorConfig.h"
#include "game/flow/GameConfig.h"
#include "game/flow/ReceptionConfig.h"
#include "game/flow/RoomConfig.h"
#include "game/flow/ToiletConfig.h"
#include "game/flow/UtilityConfig.h"

namespace {

// The catch sits inside each call, so a document that one record type refuses still reaches the
// types bound after it. Any other exception leaves the fuzz target and stops the run.
template <class Record>
void Bind(const nlohmann::json& document) {
  Record record;
  try {
    engine::BindRecord(document, record, "scenes/fuzz.json");
  } catch (const engine::ContentError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Called for every input, but its function-local statics do the work only on the first; it has
  // to come before the binding, which relies on that setup.
  fuzz::PrepareContentReaders();
  nlohmann::json document;
  try {
    document = engine::JsonReader::Parse(fuzz::Text(data, size));
  } catch (const engine::JsonReader::Error&) {
    return 0;
  }
  // A separate try, so a document refused as a GameConfig still goes on to the place records
  // below.
  try {
    Game::GameConfig::FromJson(document, "GameConfig.json");
  } catch (const engine::ContentError&) {
  }
  Bind<Game::RoomConfig>(document);
  Bind<Game::ToiletConfig>(document);
  Bind<Game::CleanerConfig>(document);
  Bind<Game::ReceptionConfig>(document);
  Bind<Game::AreaConfig>(document);
  Bind<Game::ElevatorConfig>(document);
  Bind<Game::UtilityConfig>(document);
  return 0;
}
