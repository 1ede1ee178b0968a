/*
 * A one-shot web server for client tests: the constructor opens the port and builds the URL, a
 * thread sends the answer unchanged, and the destructor ends both.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>

namespace scrapline {

// Sends `answer` to the first request on a free local port. With an empty answer it accepts, and stays silent.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0) throw std::runtime_error("no free port");
    getsockname(listener_, generic, &size);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // Without a thread the system still completes the connection, and the client waits.
    if (!answer.empty()) thread_ = std::thread([this, answer] { Serve(answer); });
  }

  ~LoopbackServer() {
    // Wakes a thread still waiting in accept, so that join can return; closing comes last.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }

  const std::string& Url() const { return url_; }

 private:
  void Serve(const std::string& answer) const {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::array<char, 4096> request;
    recv(client, request.data(), request.size(), 0);
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener_;
  std::string url_;
  std::thread thread_;
};

}  // namespace scrapline
