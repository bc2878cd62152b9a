#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Where the local analytics services write what they are told: one JSON object per call, a line each, in
// <data dir>/analytics.jsonl:
//   {"t": <seconds since start>, "service": "...", "call": "...", "name": "...", "params": {...}}
// Parameters keep the order they were given in. Without a data dir nothing is written. Safe to call from
// any thread.
class AnalyticsJournal {
 public:
  static void Write(const std::string& service, const std::string& call, const std::string& name,
                    const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
  static std::string FileName() { return "analytics.jsonl"; }
};
