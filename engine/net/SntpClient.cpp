/*
 * Asks an SNTP server for the time over UDP from one worker thread per client. GetUtcTime and
 * CheckConnection both wrap their handler and pass it to Worker::add, which queues a request under
 * the lock and writes to an eventfd to wake the worker. Worker::run takes queued requests, sends
 * them, then polls the sockets together with the eventfd until ReadAnswer accepts a packet or the
 * deadline passes. Results leave through NetworkTime::Post, so handlers do not run on the worker.
 * The lock guards the queue, the pending count and the stop and finished flags; open sockets
 * belong to the worker alone.
 */
#include "engine/net/SntpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace engine::net {

using Clock = std::chrono::system_clock;

namespace {

// The fixed part of an SNTP packet: requests are exactly this long, and a shorter answer is
// refused before its fields are read.
constexpr std::size_t kPacketSize = 48;
// That is 70 years with 17 leap days: 25567 days of 86400 seconds.
constexpr std::int64_t kNtpToUnix = 2208988800LL;  // seconds from 1900 to 1970

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Reads 8 bytes: whole seconds, then a binary fraction of a second. A seconds field of 0 becomes
// 4294967296 - 2208988800 = 2085978496 in Unix time, which falls in February 2036.
Clock::time_point fromNtp(const std::uint8_t* p) {
    const std::uint32_t sec = be32(p), frac = be32(p + 4);
    std::int64_t s = sec;
    // Stamps with the top bit clear belong to the era that starts in 2036.
    if (!(sec & 0x80000000u)) s += 0x100000000LL;
    // The product stays below 2^32 * 10^9, so it fits 64 unsigned bits. A fraction of 0x80000000
    // gives 500000000 ns, half a second.
    const auto ns = static_cast<std::int64_t>((std::uint64_t(frac) * 1000000000ull) >> 32);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(s - kNtpToUnix) +
                                                                         std::chrono::nanoseconds(ns)));
}

bool allZero(const std::uint8_t* p) {
    return std::all_of(p, p + 8, [](std::uint8_t b) { return b == 0; });
}

using Answer = std::function<void(bool ok, const std::string& error, Clock::time_point utc)>;

// One query on its way. The deadline uses the steady clock so that a change of the system time
// cannot stretch or cut the wait, while `sent` uses the system clock because it enters the time
// calculation.
struct Request {
    Answer answer;
    int fd = -1;
    std::uint8_t stamp[8] = {};
    Clock::time_point sent{};
    std::chrono::steady_clock::time_point deadline{};
    std::string problem;  // the last bad packet, told when the time runs out
};

}  // namespace

// State shared by the client and its detached thread. Both hold it through a shared_ptr, so it
// outlives the client when the thread is still busy in a name lookup.
struct SntpClient::Worker {
    SntpClient::Options options;
    std::mutex lock;
    std::condition_variable ended;
    std::vector<Request> incoming;
    int waiting = 0;  // requests not answered yet
    bool stop = false;
    bool finished = false;
    int wake = -1;  // eventfd: a new request or the stop

    ~Worker() {
        if (wake >= 0) close(wake);
    }

    // Hands an answer to the main thread unless the client is gone.
    void answer(Request& r, bool ok, const std::string& error, Clock::time_point utc) {
        // The socket is closed even when nobody will hear the answer, and the count drops before
        // the stop check, so each call frees one place under kMaxPending.
        if (r.fd >= 0) close(r.fd);
        r.fd = -1;
        std::lock_guard<std::mutex> g(lock);
        --waiting;
        // The destructor sets `stop` under this same lock, so nothing is posted once it has done
        // so.
        if (stop || !r.answer) return;
        NetworkTime::Post([a = std::move(r.answer), ok, error, utc] { a(ok, error, utc); });
    }

    std::string where() const { return options.server + ":" + std::to_string(options.port); }

    // Looks the server up and sends the request; false with the reason when that fails.
    bool send(Request& r, std::string& why) {
        // Runs on the worker and blocks during the lookup, so other requests wait meanwhile.
        // Addresses are tried in the order found until one socket takes the whole packet; the rest
        // are then not tried.
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(options.port);
        if (const int rc = getaddrinfo(options.server.c_str(), port.c_str(), &hints, &found); rc != 0) {
            why = "the time server " + where() + " cannot be found (" + gai_strerror(rc) + ")";
            return false;
        }
        // Set in advance for the case where every address fails; the caller reads it only when the
        // result is false.
        why = "the time server " + where() + " cannot be reached";
        for (addrinfo* a = found; a; a = a->ai_next) {
            const int fd = socket(a->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) continue;
            // Connected: the kernel hands us only what that address sends.
            if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
                close(fd);
                continue;
            }
            std::uint8_t packet[kPacketSize] = {};
            packet[0] = (0 << 6) | (4 << 3) | 3;  // no leap warning, version 4, client
            // Bytes 40 to 47 are the transmit field, which a server copies into bytes 24 to 31 of
            // its answer. They hold random bytes instead of our time, so the real sending time is
            // kept in `sent`.
            std::memcpy(packet + 40, r.stamp, 8);
            r.sent = Clock::now();
            if (::send(fd, packet, sizeof packet, 0) != static_cast<ssize_t>(sizeof packet)) {
                close(fd);
                continue;
            }
            r.fd = fd;
            break;
        }
        freeaddrinfo(found);
        return r.fd >= 0;
    }

    // Reads what arrived; true once the request is answered (either way).
    bool receive(Request& r) {
        std::array<std::uint8_t, 512> buf{};
        for (;;) {
            // Reads until the socket is empty, because an unsuitable packet may be followed by the
            // right one. On a connected UDP socket, an earlier send that was refused also shows up
            // here as an error.
            const ssize_t n = recv(r.fd, buf.data(), buf.size(), 0);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return false;
                answer(r, false, "the time server " + where() + " refused the request (" + std::strerror(errno) + ")",
                       {});
                return true;
            }
            Clock::time_point utc;
            std::string why;
            if (ReadAnswer(buf.data(), static_cast<std::size_t>(n), r.stamp, r.sent, Clock::now(), utc, why)) {
                answer(r, true, {}, utc);
                return true;
            }
            // Not final: the request stays open until its deadline, and only the latest reason is
            // kept.
            r.problem = why;
        }
    }

    void run() {
        std::vector<Request> open;
        for (;;) {
            std::vector<Request> fresh;
            {
                // The lock covers only the swap, so add() is not held up by lookups or network
                // calls.
                std::lock_guard<std::mutex> g(lock);
                if (stop) break;
                fresh.swap(incoming);
            }
            for (auto& r : fresh) {
                std::string why;
                if (send(r, why))
                    open.push_back(std::move(r));
                else
                    answer(r, false, why, {});
            }
            const auto now = std::chrono::steady_clock::now();
            // Without open requests the loop still wakes about once a minute; otherwise the
            // nearest deadline shortens the wait.
            auto next = now + std::chrono::seconds(60);
            for (auto it = open.begin(); it != open.end();) {
                if (now >= it->deadline) {
                    answer(*it, false,
                           it->problem.empty() ? "no answer from the time server " + where() + " in time"
                                               : "no good answer from the time server " + where() + ": " + it->problem,
                           {});
                    it = open.erase(it);
                } else {
                    next = std::min(next, it->deadline);
                    ++it;
                }
            }
            std::vector<pollfd> fds{{wake, POLLIN, 0}};
            for (auto& r : open) fds.push_back({r.fd, POLLIN, 0});
            // The cast drops the part below a millisecond, so one is added to avoid waking just
            // before a deadline and spinning: 2.4 ms becomes 3. The 60 second cap keeps the value
            // well within an int.
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
            if (poll(fds.data(), fds.size(), static_cast<int>(wait)) < 0 && errno != EINTR) break;
            if (fds[0].revents & POLLIN) {
                // Reading sets the eventfd counter back to zero, however many requests were added;
                // otherwise poll would return at once each time.
                std::uint64_t v;
                (void)!read(wake, &v, sizeof v);
            }
            // The requests are in the order of their pollfds, after the wake-up one.
            std::vector<Request> still;
            for (std::size_t i = 0; i < open.size(); ++i) {
                // POLLERR counts as readable because recv is what fetches the pending error. An
                // answered request is not carried over into `still`.
                if ((fds[i + 1].revents & (POLLIN | POLLERR)) && receive(open[i])) continue;
                still.push_back(std::move(open[i]));
            }
            open.swap(still);
        }
        for (auto& r : open)
            if (r.fd >= 0) close(r.fd);
        // `finished` changes under the lock so that the destructor's wait cannot miss it.
        std::lock_guard<std::mutex> g(lock);
        finished = true;
        ended.notify_all();
    }

    void add(Answer a) {
        Request r;
        r.answer = std::move(a);
        std::random_device rd;
        // A fresh random stamp for each request is what lets ReadAnswer tell its answer from
        // others.
        for (auto& b : r.stamp) b = static_cast<std::uint8_t>(rd());
        // The time starts here, not at sending, so the wait in the queue and the name lookup use
        // up part of the timeout.
        r.deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(options.timeoutSeconds));
        std::lock_guard<std::mutex> g(lock);
        // `waiting` covers queued and sent requests alike. With 16 of them unanswered, the next
        // one is refused, though its handler still runs later through Post.
        if (waiting >= kMaxPending) {
            NetworkTime::Post([a = std::move(r.answer)] { a(false, "too many network-time requests at once", {}); });
            return;
        }
        ++waiting;
        incoming.push_back(std::move(r));
        const std::uint64_t one = 1;
        (void)!write(wake, &one, sizeof one);
    }
};

SntpClient::SntpClient(Options options) : worker_(std::make_shared<Worker>()) {
    worker_->options = std::move(options);
    worker_->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::thread([w = worker_] { w->run(); }).detach();
}

SntpClient::~SntpClient() {
    // wait_for releases this lock while it sleeps, which the worker needs in order to see `stop`
    // and to set `finished`.
    std::unique_lock<std::mutex> g(worker_->lock);
    worker_->stop = true;
    const std::uint64_t one = 1;
    (void)!write(worker_->wake, &one, sizeof one);
    // A name lookup cannot be interrupted; past this wait the worker ends on its own, touching
    // only what it shares with nobody else.
    worker_->ended.wait_for(g, std::chrono::milliseconds(300), [this] { return worker_->finished; });
}

void SntpClient::GetUtcTime(TimeHandler onAnswer) {
    worker_->add([h = std::move(onAnswer)](bool ok, const std::string& e, Clock::time_point t) {
        if (h) h(ok, e, t);
    });
}

// Any failure, a timeout or a refusal by the server included, counts as not connected; the reason
// is dropped.
void SntpClient::CheckConnection(ConnectionHandler onAnswer) {
    worker_->add([h = std::move(onAnswer)](bool ok, const std::string&, Clock::time_point) {
        if (h) h(ok);
    });
}

// Checks run from shape to content, and `utc` is written only on success. The stamp is compared
// before the refusal code is read, so a refusal meant for another request is not taken as ours.
bool SntpClient::ReadAnswer(const std::uint8_t* p, std::size_t size, const std::uint8_t stamp[8],
                            Clock::time_point sent, Clock::time_point received, Clock::time_point& utc,
                            std::string& why) {
    if (size < kPacketSize) {
        why = "an answer of " + std::to_string(size) + " bytes, shorter than 48";
        return false;
    }
    // The first byte packs three fields: 0x24 is leap 0, version 4, mode 4, where mode 4 marks a
    // server.
    const int leap = p[0] >> 6, version = (p[0] >> 3) & 7, mode = p[0] & 7, stratum = p[1];
    if (mode != 4 || version < 1 || version > 4) {
        why = "not a server answer (mode " + std::to_string(mode) + ", version " + std::to_string(version) + ")";
        return false;
    }
    if (std::memcmp(p + 24, stamp, 8) != 0) {
        why = "an answer to another request";
        return false;
    }
    if (stratum == 0) {
        // A refusal: its reason is four letters in the reference field.
        std::string code;
        for (int i = 12; i < 16; ++i)
            if (p[i] >= 'A' && p[i] <= 'Z') code += static_cast<char>(p[i]);
        why = "the server refused (" + (code.empty() ? std::string("no reason") : code) + ")";
        return false;
    }
    if (leap == 3 || stratum > 15) {
        why = "the server's clock is not synchronised";
        return false;
    }
    // Zero means no time was set; fromNtp would otherwise turn it into a date in 2036.
    if (allZero(p + 40)) {
        why = "an answer without a time";
        return false;
    }
    const Clock::time_point t3 = fromNtp(p + 40);
    // Without the server's receive time, the trip back is taken as half the round trip.
    if (allZero(p + 32)) {
        utc = t3 + (received - sent) / 2;
    } else {
        // The usual offset: half the difference of the two legs, the server's time spent removed.
        const Clock::time_point t2 = fromNtp(p + 32);
        // With sent 100.0, received 100.4 and both server stamps 105.2, the legs are 5.2 and 4.8,
        // the offset is 5.0 and the result is 105.4.
        const auto offset = ((t2 - sent) + (t3 - received)) / 2;
        utc = received + offset;
    }
    return true;
}

}  // namespace engine::net
