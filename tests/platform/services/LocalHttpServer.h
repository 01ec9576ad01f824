#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

// A tiny HTTP server on 127.0.0.1 for the connectivity probe's tests. It answers every request
// with `status` and a small body, or, when `status` is 0, reads the request and never answers
// (until the client gives up). Stops and joins when destroyed.
class LocalHttpServer {
public:
    explicit LocalHttpServer(int status) : status_(status) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        socklen_t length = sizeof(address);
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listen_, 8) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stopping_ = true;
        ::shutdown(listen_, SHUT_RDWR);  // wakes accept
        if (thread_.joinable()) thread_.join();
        ::close(listen_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Address(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests() const { return requests_; }

    // A port on 127.0.0.1 that nothing listens on (bound for a moment, then released).
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) break;
            std::string request;
            char buffer[1024];
            ssize_t got = 0;
            while (request.find("\r\n\r\n") == std::string::npos && (got = ::recv(client, buffer, sizeof buffer, 0)) > 0)
                request.append(buffer, static_cast<size_t>(got));
            ++requests_;
            if (status_ == 0) {
                // Silent: hold the connection until the client closes it.
                while (::recv(client, buffer, sizeof buffer, 0) > 0) {
                }
            } else {
                const std::string body(4096, 'x');  // more than the probe should ever read
                const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Length: " +
                                          std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    int status_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace testsupport
