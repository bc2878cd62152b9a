// A request's handle, the same on every platform: it asks its client, which may be libcurl's or the
// browser's, and cancels what it asked for when it goes.
#include <stdexcept>
#include <utility>

#include "engine/net/HttpClient.h"

namespace engine {

HttpRequest::HttpRequest(HttpRequest&& other) noexcept
    : _client(std::exchange(other._client, nullptr)), _id(std::exchange(other._id, 0)) {}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    Cancel();
    _client = std::exchange(other._client, nullptr);
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

HttpRequest::~HttpRequest() {
  Cancel();
}

void HttpRequest::Cancel() {
  if (_client) _client->Cancel(_id);
  _client = nullptr;
}

bool HttpRequest::isDone() const {
  return _client && _client->IsDone(_id);
}

const HttpResponse& HttpRequest::response() const {
  if (!isDone()) throw std::logic_error("HttpRequest: the response is read before the request is done");
  return _client->ResponseOf(_id);
}

}  // namespace engine
