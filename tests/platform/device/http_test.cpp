/*
 * Asks the network client for replies from servers on the loopback address, and the canned client
 * for answers on a hand-driven clock. A network request is polled until done, so its failures are
 * checked as responses and not as exceptions.
 */
#include "platform/device/http.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/canned_http.h"
#include "support/loopback_server.h"

namespace scrapline {
namespace {

class NetworkHttp : public testing::Test {
 protected:
  // This body runs after `client` is made but before a request goes out, so no proxy from the
  // environment comes in between.
  NetworkHttp() { setenv("no_proxy", "*", 1); }

  HttpResponse Fetch(const std::string& url, Seconds timeout = 30s) {
    const auto request = client->Get(url, timeout);
    while (!request->IsDone()) std::this_thread::sleep_for(1ms);
    return request->Response();
  }

  std::unique_ptr<HttpClient> client = MakeNetworkHttpClient();
};

TEST_F(NetworkHttp, GivesHeadersByLowerCaseName) {
  const LoopbackServer server("HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\nContent-Length: 2\r\n\r\nhi");
  const HttpResponse response = Fetch(server.Url());
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.headers.at("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
}

TEST_F(NetworkHttp, EveryFailureArrivesAsAResponse) {
  EXPECT_FALSE(Fetch(LoopbackServer("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n").Url()).Succeeded());
  EXPECT_FALSE(Fetch(LoopbackServer("nonsense").Url()).Succeeded());
  EXPECT_FALSE(Fetch(LoopbackServer("").Url(), 50ms).Succeeded());
  EXPECT_FALSE(Fetch("file:///etc/hostname").Succeeded());
  EXPECT_FALSE(Fetch("").Succeeded());
}

TEST_F(NetworkHttp, NeitherAskingNorCancellingWaitsForASilentServer) {
  const LoopbackServer silent("");
  // The unfinished request is destroyed at the end of this statement. A wait in Get() or in the
  // destructor would hold the test up for as long as the 24 hours of the timeout.
  EXPECT_FALSE(client->Get(silent.Url(), 24h)->IsDone());
}

TEST(CannedHttp, AnswersAfterItsLatencyUnlessThatIsBeyondTheTimeout) {
  Clock clock(DateTime(2030, 1, 1));
  CannedHttpClient client(clock);
  EXPECT_FALSE(client.Get("", 5s)->Response().Succeeded());

  client.AnswerWithDate(DateTime(2030, 1, 7, 12), 3s);
  const auto patient = client.Get("", 5s);
  const auto hasty = client.Get("", 2s);
  // At 2 s the hasty request has timed out, while the patient one still lacks a second of its
  // latency.
  clock.Advance(2s);
  EXPECT_FALSE(patient->IsDone());
  EXPECT_TRUE(hasty->IsDone() && !hasty->Response().Succeeded());
  clock.Advance(1s);
  ASSERT_TRUE(patient->IsDone());
  EXPECT_EQ(DateTime::ParseHttp(patient->Response().headers.at("date"))->ToLocal(), DateTime(2030, 1, 7, 12));
}

}  // namespace
}  // namespace scrapline
