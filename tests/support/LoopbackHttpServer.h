#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// A one-thread HTTP server on 127.0.0.1 for tests of the game's web posts: it keeps every request,
// splits multipart forms into their parts, and answers each request with the text its replier returns.
class LoopbackHttpServer {
 public:
  struct Part {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string data;
  };
  struct Request {
    std::string path;
    std::string raw;  // the whole request as it arrived
    std::vector<Part> parts;
    // The part of that name (std::runtime_error when there is none).
    const Part& Field(const std::string& name) const;
    std::vector<std::string> FieldNames() const;
  };
  // The answer to a request, sent as 200, application/json: a body with its length, or a body without a
  // length that repeats until the client hangs up (bounded, so a client that never does fails its test
  // instead of hanging it).
  struct Reply {
    // Not explicit: a replier may just return the body.
    Reply(std::string text) : body(std::move(text)) {}
    static Reply Endless(std::string chunk) {
      Reply reply(std::move(chunk));
      reply.endless = true;
      return reply;
    }
    std::string body;
    bool endless = false;
  };
  // The most an endless reply sends.
  static constexpr size_t kEndlessBytes = 64 << 20;
  using Replier = std::function<Reply(const Request& request)>;

  explicit LoopbackHttpServer(Replier replier);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string url() const;
  std::vector<Request> requests() const;

 private:
  void Serve();
  void Handle(int connection);
  void SendEndless(int connection, const std::string& chunk);

  Replier _replier;
  int _listener = -1;
  uint16_t _port = 0;
  std::atomic<bool> _stop{false};
  mutable std::mutex _mutex;
  std::vector<Request> _requests;
  std::thread _thread;
};

}  // namespace testing_support
