#include "LoopbackPages.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace testing_support {

namespace {
constexpr int POLL_MS = 20;
constexpr std::size_t CHUNK = 4096;
} // namespace

LoopbackPages::LoopbackPages(std::string page) : page_(std::move(page)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0)
        std::abort();
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LoopbackPages::~LoopbackPages() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LoopbackPages::base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::vector<std::string> LoopbackPages::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackPages::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, POLL_MS) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        close(client);
    }
}

void LoopbackPages::answer(int client) {
    std::string received;
    char chunk[CHUNK];
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    while (headerEnd == std::string::npos || received.size() < headerEnd + 4 + wanted) {
        const ssize_t got = recv(client, chunk, sizeof chunk, 0);
        if (got <= 0) return;
        received.append(chunk, static_cast<std::size_t>(got));
        headerEnd = received.find("\r\n\r\n");
        const std::size_t length = received.find("Content-Length: ");
        if (length != std::string::npos && length < headerEnd)
            wanted = std::strtoul(received.c_str() + length + std::string_view("Content-Length: ").size(), nullptr, 10);
    }
    std::string page;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(received.substr(0, received.find("\r\n")) + " | " + received.substr(headerEnd + 4));
        page = page_;
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(status_.load()) + " X\r\nContent-Type: text/html\r\n" +
                              "Content-Length: " + std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

} // namespace testing_support
