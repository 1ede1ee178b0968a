/*
 * Fetches the head of an HTTP answer with libcurl, on one thread and one multi handle per request.
 * The constructor sets up the transfer and starts the thread, which runs it, fills the response
 * and raises an atomic flag. The response has no lock: that flag hands it from the thread to the
 * caller.
 */
#include <curl/curl.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "base/text.h"
#include "platform/device/http.h"

namespace scrapline {
namespace {

constexpr int kPollMilliseconds = 1000;

// Claims the whole chunk, since libcurl fails a transfer whose callback takes less. Without a
// callback the body would go to standard output.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// Runs on a thread of its own: even libcurl's non-blocking calls read the certificates from disk.
class NetworkRequest final : public HttpRequest {
 public:
  NetworkRequest(const std::string& url, Seconds timeout) {
    if (!transfer_ || !driver_) throw std::bad_alloc();
    CURL* transfer = transfer_.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout / 1ms));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, DiscardBody);
    // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for the name server.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    // Comes last, since from here on the handle belongs to the thread.
    thread_ = std::thread([this] { Run(); });
  }

  ~NetworkRequest() override {
    // The flag is set before the wakeup, or the thread could wake, see no cancellation and poll
    // again for up to a second.
    cancelled_ = true;
    curl_multi_wakeup(driver_.get());
    thread_.join();
  }

  bool IsDone() const override { return done_; }

  const HttpResponse& Response() const override {
    if (!done_) throw std::logic_error("the request is still under way");
    return response_;
  }

 private:
  void Run() {
    curl_multi_add_handle(driver_.get(), transfer_.get());
    const CURLcode result = Transfer();
    // A 404 lands here too: libcurl reports an error status as a finished transfer.
    if (result == CURLE_OK) {
      ReadHead();
    } else {
      response_.error = curl_easy_strerror(result);
    }
    curl_multi_remove_handle(driver_.get(), transfer_.get());
    // Set last, as the caller may read `response_` from this moment.
    done_ = true;
  }

  CURLcode Transfer() {
    int count = 0;
    while (!cancelled_ && curl_multi_perform(driver_.get(), &count) == CURLM_OK) {
      // The handle carries one transfer, so the first message is its end.
      if (const CURLMsg* message = curl_multi_info_read(driver_.get(), &count)) return message->data.result;
      curl_multi_poll(driver_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Reached on cancellation or when the multi handle fails; either way `error` gets a text.
    return CURLE_ABORTED_BY_CALLBACK;
  }

  void ReadHead() {
    long status = 0;
    curl_easy_getinfo(transfer_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    curl_header* header = nullptr;
    // The -1 picks the last request made on the handle.
    while ((header = curl_easy_nextheader(transfer_.get(), CURLH_HEADER, -1, header))) {
      const auto [place, isFirst] = response_.headers.try_emplace(ToLower(header->name), header->value);
      if (!isFirst) place->second += std::string(", ") + header->value;
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver_{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer_{curl_easy_init(), curl_easy_cleanup};
  HttpResponse response_;  // the thread's until `done_`
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

class NetworkHttpClient final : public HttpClient {
 public:
  NetworkHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~NetworkHttpClient() override { curl_global_cleanup(); }

  std::shared_ptr<HttpRequest> Get(const std::string& url, Seconds timeout) override {
    return std::make_shared<NetworkRequest>(url, timeout);
  }
};

}  // namespace

std::unique_ptr<HttpClient> MakeNetworkHttpClient() { return std::make_unique<NetworkHttpClient>(); }

}  // namespace scrapline
