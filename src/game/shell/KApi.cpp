/*
 * Keeps named commands in _map and runs them on a table built from a flat key, value list. Calls
 * pass from Execute to ExecuteList, which checks the list, looks up the command and turns its
 * exceptions into warnings.
 */
#include "game/shell/KApi.h"

#include <cstdint>
#include <stdexcept>

#include "game/flow/Log.h"

void KApi::Warn(const std::string& message) {
  if (enableLog) Game::Log::Warning(message);
}

void KApi::RegisterCommand(const std::string& commandId, Command cmd, bool rewrite) {
  // Keeping empty functions out of _map lets ExecuteList read an empty GetCommand result as an
  // unknown id.
  if (!cmd) {
    Warn("Can not register a null cmd, commandId = " + commandId);
    return;
  }
  auto it = _map.find(commandId);
  if (it == _map.end()) {
    _map.emplace(commandId, std::move(cmd));
  } else if (rewrite) {
    it->second = std::move(cmd);
  } else {
    Warn("CommandId " + commandId + " registered before!");
  }
}

void KApi::RemoveCommand(const std::string& commandId) {
  _map.erase(commandId);
}

KApi::Command KApi::GetCommand(const std::string& commandId) {
  auto it = _map.find(commandId);
  return it == _map.end() ? Command() : it->second;
}

std::any KApi::ExecuteList(const std::string& id, const std::vector<std::any>& keyValuePairs) {
  // Checked before the lookup, so an odd-length list throws even for an unknown id. Keys count
  // from 0: three values give 3 / 2 = 1, the key without a partner.
  if (keyValuePairs.size() % 2 != 0)
    throw std::invalid_argument("KApi::Execute(" + id + "): key " + std::to_string(keyValuePairs.size() / 2) +
                                " has no value");
  Data data;
  for (size_t i = 0; i < keyValuePairs.size(); i += 2) {
    const auto* key = std::any_cast<std::string>(&keyValuePairs[i]);
    if (!key)
      throw std::invalid_argument("KApi::Execute(" + id + "): key " + std::to_string(i / 2) +
                                  " is not a text");
    // A repeated key keeps its last value.
    data.insert_or_assign(*key, keyValuePairs[i + 1]);
  }
  // A copy: the command may register or remove commands while it runs.
  Command command = GetCommand(id);
  if (!command) {
    Warn("KApi command not found <" + id + ">");
    return {};
  }
  // A failed command and one that returns nothing look the same to the caller: both give an empty
  // std::any.
  try {
    return command(data);
  } catch (const std::exception& e) {
    Warn("Exception when executing command " + id + " \n " + e.what());
  } catch (...) {
    Warn("Exception when executing command " + id + " \n unknown exception");
  }
  return {};
}

std::string KApi::Text(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
  if (const auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
  throw std::bad_any_cast();
}
