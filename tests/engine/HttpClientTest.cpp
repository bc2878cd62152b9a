#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

namespace engine {
namespace {

using testing_support::LoopbackHttpServer;

constexpr size_t kCap = HttpClient::kMaxReplyBytes;

// Polls until the request is done, for at most ten seconds of real time.
const HttpResponse& Wait(HttpClient& client, const HttpRequest& request) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!request.isDone()) throw std::runtime_error("no answer within ten seconds");
  return request.response();
}

// A server may answer with as much as it likes: the client keeps at most the cap, stops a transfer that
// goes past it, and goes on serving the requests that follow on the same client.
TEST(HttpClientTest, AReplyPastTheCapIsStoppedThereAndTheNextRequestIsServed) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
    if (request.path == "/at-cap") return std::string(kCap, 'a');
    if (request.path == "/past-cap") return std::string(kCap + 1, 'b');
    if (request.path == "/fifty-megabytes") return std::string(50 << 20, 'c');
    if (request.path == "/endless") return LoopbackHttpServer::Reply::Endless(std::string(4096, 'd'));
    return std::string("{\"ok\":true}");
  });
  struct Case {
    std::string path;
    bool whole;
  };
  const std::vector<Case> cases{{"/at-cap", true},
                                {"/past-cap", false},
                                {"/fifty-megabytes", false},
                                {"/endless", false},
                                {"/small", true}};
  HttpClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpRequest request = client.PostMultipart(server.url() + c.path, {FormField::Text("a", "1")});
    const HttpResponse& reply = Wait(client, request);
    EXPECT_EQ(reply.ok, c.whole) << reply.error;
    EXPECT_LE(reply.text.size(), kCap);
    if (c.whole) {
      EXPECT_EQ(reply.status, 200);
      EXPECT_EQ(reply.error, "");
    } else {
      EXPECT_EQ(reply.text.size(), kCap) << "what fits is kept";
      EXPECT_EQ(reply.error, "the reply is longer than 65536 bytes; its transfer was stopped there");
    }
    EXPECT_EQ(client.activeCount(), 0u);
  }
  EXPECT_EQ(server.requests().size(), cases.size());
}

}  // namespace
}  // namespace engine
