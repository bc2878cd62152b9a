#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

// One field of a multipart form, sent in the order the fields are listed. A file field carries bytes
// with a file name and a content type; a text field only its value.
struct FormField {
  std::string name;
  std::string value;
  std::string fileName;     // non-empty: a file part
  std::string contentType;  // of a file part

  static FormField Text(std::string name, std::string value) {
    return {std::move(name), std::move(value), {}, {}};
  }
  static FormField File(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
  }
};

// What came back for a request. `ok` is false when no whole HTTP answer arrived (no connection, a
// time-out, a body past the cap); a server's error status still counts as an answer.
struct HttpResponse {
  bool ok = false;
  long status = 0;
  std::string text;
  std::string error;
};

class HttpClient;

// A request in flight, owned by whoever asked for it. Dropping it cancels the transfer.
class HttpRequest {
 public:
  HttpRequest() = default;
  HttpRequest(HttpRequest&& other) noexcept;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  bool valid() const { return _client != nullptr; }
  bool isDone() const;
  // Valid once isDone().
  const HttpResponse& response() const;

 private:
  friend class HttpClient;
  HttpRequest(HttpClient* client, uint64_t id) : _client(client), _id(id) {}
  void Cancel();

  HttpClient* _client = nullptr;
  uint64_t _id = 0;
};

// Asynchronous HTTP through libcurl's multi interface: transfers advance once per frame, at the start of
// the frame, and never block it. One per engine (Engine::Service<HttpClient>()).
class HttpClient : public EngineService {
 public:
  // The most of a reply body that is kept. The game's posts get short answers; a server that sends more
  // is stopped there, so no reply can grow the game's memory (or its log) without bound.
  static constexpr size_t kMaxReplyBytes = 64 * 1024;

  HttpClient();
  ~HttpClient() override;

  // Starts a multipart form POST. Transfers that take longer than timeoutMs end with ok = false.
  HttpRequest PostMultipart(const std::string& url, const std::vector<FormField>& fields,
                            long timeoutMs = 30000);
  // Advances every transfer without waiting (the frame does this in its input phase).
  void Poll();
  size_t activeCount() const;

  void OnPhase(FramePhase phase) override;

 private:
  friend class HttpRequest;
  struct Transfer;

  bool IsDone(uint64_t id) const;
  const HttpResponse& ResponseOf(uint64_t id) const;
  void Cancel(uint64_t id);
  void Finish(Transfer& transfer, int curlCode);

  void* _multi = nullptr;  // CURLM*
  uint64_t _nextId = 0;
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
