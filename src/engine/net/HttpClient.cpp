/*
 * Runs multipart POSTs on one libcurl multi handle, driven from the frame's input phase.
 * PostMultipart builds a Transfer, hands its easy handle to the multi handle and files it under a
 * new id, which the returned HttpRequest uses to ask for the outcome. Poll lets libcurl move data,
 * which lands in the Transfer through AppendBody, and passes each ended transfer to Finish, which
 * fills in its response. A finished Transfer stays in the map until its request cancels it or the
 * client is destroyed.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A reply body as it arrives, up to the cap.
struct ReplyBody {
  std::string text;
  bool tooLong = false;
};

// The text never grows past the cap, so the subtraction for room cannot wrap. With 65,000 bytes
// held and 1,000 arriving, room is 536: those are appended, tooLong is set and the transfer ends.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto& body = *static_cast<ReplyBody*>(user);
  const size_t bytes = size * count;
  const size_t room = HttpClient::kMaxReplyBytes - body.text.size();
  if (bytes <= room) {
    body.text.append(data, bytes);
    return bytes;
  }
  // What fits is kept for whoever wants to see how the reply began; taking less than was handed over
  // makes libcurl end the transfer.
  body.text.append(data, room);
  body.tooLong = true;
  return 0;
}

}  // namespace

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_mime* form = nullptr;
  curl_slist* headers = nullptr;
  bool done = false;
  ReplyBody body;
  HttpResponse response;

  // The easy handle goes first because it still refers to the form and the header list.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (form) curl_mime_free(form);
    if (headers) curl_slist_free_all(headers);
  }
};

HttpClient::HttpClient() {
  GlobalInitOnce();
  _multi = curl_multi_init();
  if (!_multi) throw std::runtime_error("HttpClient: libcurl cannot start a multi handle");
}

HttpClient::~HttpClient() {
  auto* multi = static_cast<CURLM*>(_multi);
  // Finished transfers already left the multi handle in Finish. The rest must leave before their
  // easy handles are freed, and the multi handle goes last.
  for (auto& [id, transfer] : _transfers)
    if (!transfer->done) curl_multi_remove_handle(multi, transfer->easy);
  _transfers.clear();
  curl_multi_cleanup(multi);
}

HttpRequest HttpClient::PostMultipart(const std::string& url, const std::vector<FormField>& fields,
                                      long timeoutMs) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  if (!transfer->easy) throw std::runtime_error("HttpClient: libcurl cannot start a transfer");
  CURL* easy = transfer->easy;
  transfer->form = curl_mime_init(easy);
  for (const FormField& field : fields) {
    curl_mimepart* part = curl_mime_addpart(transfer->form);
    curl_mime_name(part, field.name.c_str());
    // The explicit size lets a value contain zero bytes.
    curl_mime_data(part, field.value.data(), field.value.size());
    if (!field.fileName.empty()) {
      curl_mime_filename(part, field.fileName.c_str());
      if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
  }
  // No "Expect: 100-continue" round trip: the whole form goes at once.
  transfer->headers = curl_slist_append(nullptr, "Expect:");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->form);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Lets Poll get from an easy handle back to its Transfer. The address holds when the unique_ptr
  // moves into the map, since only the pointer moves.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK)
    throw std::runtime_error("HttpClient: libcurl refused a transfer");
  // Ids start at 1, so the 0 of an empty HttpRequest matches no transfer.
  const uint64_t id = ++_nextId;
  _transfers.emplace(id, std::move(transfer));
  return HttpRequest(this, id);
}

void HttpClient::Poll() {
  auto* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is read out before Finish removes the handle, since the message does not outlive
    // that removal.
    if (transfer) Finish(*transfer, message->data.result);
  }
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
  curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer.easy);
  transfer.done = true;
  const auto code = static_cast<CURLcode>(curlCode);
  transfer.response.ok = code == CURLE_OK;
  transfer.response.text = std::move(transfer.body.text);
  // Stopping in AppendBody reaches here as a write error, so the cap is tested first to give the
  // more telling message. The text that fitted is kept, with ok false.
  if (transfer.body.tooLong) {
    transfer.response.error = "the reply is longer than " + std::to_string(kMaxReplyBytes) +
                              " bytes; its transfer was stopped there";
  } else if (code != CURLE_OK) {
    transfer.response.error = curl_easy_strerror(code);
  }
  // Works after the removal above because the easy handle lives as long as its Transfer. The
  // status stays 0 if no response code arrived.
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.response.status);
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
  // Throws std::out_of_range for an unknown id. The reference lasts until Cancel erases the
  // transfer.
  return _transfers.at(id)->response;
}

void HttpClient::Cancel(uint64_t id) {
  auto found = _transfers.find(id);
  if (found == _transfers.end()) return;
  if (!found->second->done) curl_multi_remove_handle(static_cast<CURLM*>(_multi), found->second->easy);
  _transfers.erase(found);
}

}  // namespace engine
