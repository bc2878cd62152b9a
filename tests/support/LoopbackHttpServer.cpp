/*
 * Serves HTTP on the loopback from one background thread. The constructor opens the listener and
 * starts Serve, which accepts one connection at a time; Handle reads a single request, splits its
 * form, asks the replier for an answer, records the request and sends the reply. The request list
 * is shared with the test's thread and guarded by the mutex, while the atomic stop flag ends the
 * loops. Short poll timeouts keep an idle server responsive to that flag.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

std::string HeaderValue(const std::string& head, const std::string& name) {
  // Header names are matched case-insensitively by lowering the head once.
  std::string lower = head;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The leading line break ties the name to the start of a line, so Type does not match inside
  // Content-Type. It also means the head's first line can never match.
  std::string key = "\r\n" + name + ":";
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t at = lower.find(key);
  if (at == std::string::npos) return {};
  size_t start = at + key.size();
  while (start < head.size() && head[start] == ' ') ++start;
  // Lowering keeps the length, so offsets found in the lowered copy fit the original, whose letter
  // case is returned. For the last header no line break is found and the value runs to the end.
  return head.substr(start, head.find("\r\n", start) - start);
}

// The quoted value of `key="..."` in a header line, or empty.
std::string Quoted(const std::string& line, const std::string& key) {
  const std::string marker = key + "=\"";
  size_t at = line.find(marker);
  // The key must follow a space or semicolon; otherwise a search for name would stop inside
  // filename.
  while (at != std::string::npos && at > 0 && line[at - 1] != ' ' && line[at - 1] != ';')
    at = line.find(marker, at + 1);
  if (at == std::string::npos) return {};
  const size_t start = at + marker.size();
  return line.substr(start, line.find('"', start) - start);
}

std::vector<LoopbackHttpServer::Part> SplitForm(const std::string& contentType, const std::string& body) {
  std::vector<LoopbackHttpServer::Part> parts;
  const size_t at = contentType.find("boundary=");
  if (at == std::string::npos) return parts;
  // Everything after the 9 characters of "boundary=" is taken, so the boundary has to be the last
  // parameter and unquoted.
  const std::string boundary = "--" + contentType.substr(at + 9);
  size_t cursor = body.find(boundary);
  while (cursor != std::string::npos) {
    cursor += boundary.size();
    // Two dashes after a boundary mark the end of the form.
    if (body.compare(cursor, 2, "--") == 0) break;
    cursor += 2;  // CRLF after the boundary
    const size_t headEnd = body.find("\r\n\r\n", cursor);
    // The line break before a boundary belongs to the delimiter, so it is searched for here and
    // stays out of the part's data.
    const size_t next = body.find("\r\n" + boundary, headEnd);
    if (headEnd == std::string::npos || next == std::string::npos) break;
    // HeaderValue only finds names after a line break, so one is put before the part's first
    // header.
    const std::string head = "\r\n" + body.substr(cursor, headEnd - cursor);
    const std::string disposition = HeaderValue(head, "Content-Disposition");
    // The data starts after the 4-byte blank line: with headEnd 50 and next 60 it is the 6 bytes
    // from 54.
    parts.push_back({Quoted(disposition, "name"), Quoted(disposition, "filename"),
                     HeaderValue(head, "Content-Type"), body.substr(headEnd + 4, next - headEnd - 4)});
    // Steps over the line break so that the cursor is on the boundary itself, as the loop expects.
    cursor = next + 2;
  }
  return parts;
}

}  // namespace

const LoopbackHttpServer::Part& LoopbackHttpServer::Request::Field(const std::string& name) const {
  // With duplicate names the first part wins. The reference points into this request, so a copy
  // obtained from requests() must outlive it.
  for (const Part& part : parts)
    if (part.name == name) return part;
  throw std::runtime_error("LoopbackHttpServer: the request to " + path + " has no field " + name);
}

std::vector<std::string> LoopbackHttpServer::Request::FieldNames() const {
  std::vector<std::string> names;
  for (const Part& part : parts) names.push_back(part.name);
  return names;
}

LoopbackHttpServer::LoopbackHttpServer(Replier replier) : _replier(std::move(replier)) {
  _listener = socket(AF_INET, SOCK_STREAM, 0);
  if (_listener < 0) throw std::runtime_error("LoopbackHttpServer: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below, so parallel tests
  // do not collide.
  address.sin_port = 0;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(_listener, generic, sizeof(address)) != 0 || listen(_listener, 8) != 0)
    throw std::runtime_error("LoopbackHttpServer: cannot listen on the loopback");
  socklen_t length = sizeof(address);
  getsockname(_listener, generic, &length);
  _port = ntohs(address.sin_port);
  // Started last, once the listener and port are set. The socket already listens, so a client
  // connecting at once waits in the queue.
  _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  _stop = true;
  // The thread still uses the listener until it ends, so the join comes before the close.
  _thread.join();
  close(_listener);
}

std::string LoopbackHttpServer::url() const {
  return "http://127.0.0.1:" + std::to_string(_port);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackHttpServer::Serve() {
  while (!_stop) {
    pollfd waiting{_listener, POLLIN, 0};
    // Waits at most 20 ms, so an idle thread soon sees the stop flag instead of blocking in
    // accept.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(_listener, nullptr, nullptr);
    if (connection < 0) continue;
    Handle(connection);
    close(connection);
  }
}

void LoopbackHttpServer::Handle(int connection) {
  std::string raw;
  char buffer[4096];
  size_t headEnd = std::string::npos;
  size_t wanted = 0;
  while (true) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, 2000) <= 0) return;  // a client that stalls gets no answer
    const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
    if (got <= 0) return;
    raw.append(buffer, static_cast<size_t>(got));
    if (headEnd == std::string::npos) {
      // Searches all the bytes so far, because the blank line may be split between two reads.
      headEnd = raw.find("\r\n\r\n");
      if (headEnd == std::string::npos) continue;
      // The full request size: a head of 120 bytes with a Content-Length of 30 gives 154. Without
      // that header the length parses as 0 and the request ends with its head.
      wanted = headEnd + 4 +
               std::strtoul(HeaderValue(raw.substr(0, headEnd), "Content-Length").c_str(), nullptr, 10);
    }
    if (raw.size() >= wanted) break;
  }
  const std::string head = raw.substr(0, headEnd);
  Request request;
  // The path lies between the first two spaces: in POST /stats HTTP/1.1 it starts at 5 and is 6
  // long.
  const size_t pathStart = head.find(' ') + 1;
  request.path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
  request.raw = raw;
  request.parts = SplitForm(HeaderValue(head, "Content-Type"), raw.substr(headEnd + 4));
  // Runs on the server thread without the lock, so a replier may call requests(); the current
  // request is not in that list yet.
  const Reply reply = _replier(request);
  {
    // Recorded before the answer goes out, so a client that has its reply can rely on finding the
    // request.
    std::lock_guard lock(_mutex);
    _requests.push_back(std::move(request));
  }
  if (reply.endless) {
    SendEndless(connection, reply.body);
    return;
  }
  const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
  // MSG_NOSIGNAL turns a hung-up client into a failed send instead of a SIGPIPE that would end the
  // test process.
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

void LoopbackHttpServer::SendEndless(int connection, const std::string& chunk) {
  // With no Content-Length, the client can only take the closing of the connection as the end of
  // the body.
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";
  if (send(connection, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
  // Until the client hangs up (the send fails), stops reading for two seconds, or the bound is sent.
  for (size_t sent = 0; sent < kEndlessBytes && !_stop;) {
    pollfd writable{connection, POLLOUT, 0};
    if (poll(&writable, 1, 2000) <= 0) return;
    const ssize_t wrote = send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL);
    // An empty chunk sends 0 bytes and so ends the reply here.
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

}  // namespace testing_support
