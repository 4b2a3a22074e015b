/*
 * Accepts connections on one thread and serves each on a thread of its own, so a connection left
 * unanswered does not hold up the others. A connection is read until its head and the announced
 * body have arrived, recorded under a mutex, answered and closed. The destructor raises a stop
 * flag, which also releases the unanswered connections, and then joins the threads.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for client tests: it records each request and answers by path:
// "/ok" 200 with a binary body, "/error" 500 with a text body, "/silent" never answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing_net {

struct ReceivedRequest {
    // Ends before the blank line, so the last header line has no line break after it.
    std::string head; // request line and header lines
    std::string body;
};

class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // The address was bound with port 0, which makes the system pick a free port; getsockname
        // reads that port back for url().
        socklen_t length = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 8);
        // Started last, when the socket is listening and the members the thread uses are already
        // constructed.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // The acceptor is the thread that appends to connections_, so it must end before the loop
        // below walks that vector.
        acceptor_.join();
        for (std::thread& connection : connections_) connection.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<ReceivedRequest> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    static const std::string& okBody() {
        // The explicit length keeps the zero byte in the middle; it must agree with the
        // Content-Length of 8 sent by answer().
        static const std::string body("bin\0ary\xff", 8);
        return body;
    }

private:
    void acceptLoop() {
        while (!stopping_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            connections_.emplace_back([this, connection] { serve(connection); });
        }
    }

    void serve(int connection) {
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        std::size_t bodyLength = 0;
        // With the head ending at offset 100 and a Content-Length of 11, reading goes on until 100
        // + 4 + 11 = 115 bytes are in. Without that header the body counts as empty.
        while (headEnd == std::string::npos || data.size() < headEnd + 4 + bodyLength) {
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            // A closed or failed connection ends the reading, and whatever arrived is still
            // recorded.
            if (got <= 0) break;
            data.append(buffer, static_cast<std::size_t>(got));
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                // 16 is the length of the searched text, so the number starts right after it; a
                // match beyond the head belongs to the body and is ignored.
                const std::size_t field = data.find("Content-Length: ");
                if (field != std::string::npos && field < headEnd) bodyLength = std::stoul(data.substr(field + 16));
            }
        }
        if (headEnd == std::string::npos) headEnd = data.size();
        {
            std::lock_guard lock(mutex_);
            // The size check keeps substr from starting past the end of the data, which would
            // throw.
            received_.push_back({data.substr(0, headEnd), data.size() > headEnd + 4 ? data.substr(headEnd + 4) : ""});
        }
        answer(connection, data.substr(0, data.find("\r\n")));
        ::close(connection);
    }

    void answer(int connection, const std::string& requestLine) {
        std::string response;
        // The spaces on both sides make the whole path match, so "/okay" would not count as "/ok".
        if (requestLine.find(" /ok ") != std::string::npos) {
            response =
                "HTTP/1.1 200 OK\r\nX-Signature: abc\r\nContent-Length: 8\r\nConnection: close\r\n\r\n" + okBody();
        } else if (requestLine.find(" /error ") != std::string::npos) {
            // The announced 12 is the length of "server broke" and has to change with it.
            response = "HTTP/1.1 500 Internal Server Error\r\nX-Reason: test\r\nContent-Length: 12\r\n"
                       "Connection: close\r\n\r\nserver broke";
        } else {
            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }

    int listener_ = -1;
    int port_ = 0;
    // Written by the destructor's thread and read by the acceptor and the connection threads,
    // hence atomic.
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
    std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

} // namespace engine::testing_net
