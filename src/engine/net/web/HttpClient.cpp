// The browser's HTTP client: a page has no libcurl, and the one caller (the error reporter) is off in the
// browser, because a page cannot keep the reporter's token secret. Every request is answered at once, at the
// next poll, as one that found no connection, so a caller sees the same outcome as on an offline desktop.
#include "engine/net/HttpClient.h"

#include <stdexcept>
#include <utility>

namespace engine {

struct HttpClient::Transfer {
  bool done = false;
  HttpResponse response;
};

// No transfer handle in the browser: _multi stays null.
HttpClient::HttpClient() {
  _multi = nullptr;
}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::PostMultipart(const std::string& url, const std::vector<FormField>&, long) {
  auto transfer = std::make_unique<Transfer>();
  transfer->response.error = "the browser build sends no HTTP (" + url + ")";
  const uint64_t id = ++_nextId;
  _transfers.emplace(id, std::move(transfer));
  return HttpRequest(this, id);
}

void HttpClient::Poll() {
  for (auto& [id, transfer] : _transfers) transfer->done = true;
}

void HttpClient::Finish(Transfer& transfer, int) {
  transfer.done = true;
}

size_t HttpClient::activeCount() const {
  size_t count = 0;
  for (const auto& [id, transfer] : _transfers)
    if (!transfer->done) ++count;
  return count;
}

void HttpClient::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Input && !_transfers.empty()) Poll();
}

bool HttpClient::IsDone(uint64_t id) const {
  auto found = _transfers.find(id);
  return found != _transfers.end() && found->second->done;
}

const HttpResponse& HttpClient::ResponseOf(uint64_t id) const {
  return _transfers.at(id)->response;
}

void HttpClient::Cancel(uint64_t id) {
  _transfers.erase(id);
}

}  // namespace engine
