// A small HTTP/1.0 server for tests on 127.0.0.1 and a port the system picks. Each path gets a
// canned reply: a status and body, a redirect, a body without a length, or a connection that is
// accepted and never answered. It stops, and lets go of held connections, when destroyed; every
// wait in it is bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;   // a Location header (redirects)
        bool hang = false;      // read the request, then say nothing until the server stops
        bool noLength = false;  // no Content-Length: the body ends when the connection closes
        bool raw = false;       // `body` is the whole answer, status line and headers included

        static Reply Body(int status, std::string body) {
            Reply r;
            r.status = status;
            r.body = std::move(body);
            return r;
        }
        static Reply Redirect(std::string location) {
            Reply r;
            r.status = 302;
            r.location = std::move(location);
            return r;
        }
        static Reply Stream(std::string body) {
            Reply r = Body(200, std::move(body));
            r.noLength = true;
            return r;
        }
        static Reply Raw(std::string bytes) {
            Reply r = Body(0, std::move(bytes));
            r.raw = true;
            return r;
        }
        static Reply Hang() {
            Reply r;
            r.hang = true;
            return r;
        }
    };

    LocalHttpServer() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        const int one = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 16) != 0) return;
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { loop(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int h : held_) close(h);
        if (fd_ >= 0) close(fd_);
    }

    bool ok() const { return port_ != 0; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void Serve(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> g(lock_);
        routes_[path] = std::move(reply);
    }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> g(lock_);
        return hits_[path];
    }

private:
    void loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            handle(c);
        }
    }

    // Reads up to the end of the headers, for at most two seconds.
    static std::string readRequest(int c) {
        std::string req;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char buf[1024];
        while (req.find("\r\n\r\n") == std::string::npos && req.size() < 16384 &&
               std::chrono::steady_clock::now() < until) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<std::size_t>(n));
        }
        return req;
    }

    void handle(int c) {
        const std::string req = readRequest(c);
        std::string path;
        if (const auto sp = req.find(' '); sp != std::string::npos)
            path = req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
        Reply r;
        {
            std::lock_guard<std::mutex> g(lock_);
            ++hits_[path];
            auto it = routes_.find(path);
            if (it == routes_.end())
                r = Reply::Body(404, "not here");
            else
                r = it->second;
        }
        if (r.hang) {
            held_.push_back(c);
            return;
        }
        if (r.raw) {
            sendAll(c, r.body);
            shutdown(c, SHUT_WR);
            close(c);
            return;
        }
        std::string head = "HTTP/1.0 " + std::to_string(r.status) + " X\r\nConnection: close\r\n";
        if (!r.location.empty()) head += "Location: " + r.location + "\r\n";
        if (!r.noLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        head += "\r\n";
        sendAll(c, head);
        sendAll(c, r.body);
        shutdown(c, SHUT_WR);
        close(c);
    }

    static void sendAll(int c, const std::string& s) {
        std::size_t off = 0;
        while (off < s.size()) {
            const ssize_t n = send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client hung up (a size cap, a cancel)
            off += static_cast<std::size_t>(n);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex lock_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> hits_;
    std::vector<int> held_;
};
