// engine::net::HttpClient: asynchronous HTTP(S) GET over libcurl, for downloads from servers the
// game does not control. Every request has a connect and a total timeout, a cap on the bytes it
// accepts and on the redirects it follows, and speaks only http and https (also after a
// redirect). Addresses longer than kMaxUrlLength are refused unsent. One worker thread carries every request; the
// answer — the body, or one line of error — runs on the main thread, in the Input phase of a later frame (Install()
// registers that hook, again after Application::ResetForTests()).
//
// A cancelled request never answers. Install() also cancels whatever is in flight when the
// program quits and stops the worker, so quitting neither waits for a slow server nor crashes.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine::net {

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;  // from the request's start to its last byte
    std::size_t maxBytes = 1u << 20;
    int maxRedirects = 3;
};

struct HttpResponse {
    bool ok = false;
    long status = 0;    // the last HTTP status, 0 when none came
    std::string body;   // what came, when ok
    std::string error;  // one line naming the address and the reason, when not ok
};

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Handler = std::function<void(HttpResponse& response)>;
    // Runs on the worker after a good answer, before the main thread sees it (for decoding large
    // answers off the frame); it may turn the answer into a failure.
    using WorkerStep = std::function<void(HttpResponse& response)>;

    // Starts a GET; `onAnswer` runs once on the main thread unless the request is cancelled. An
    // address that is not http(s), or holds spaces, control or non-ASCII bytes, is refused with
    // an error answer (nothing is sent).
    static RequestId Get(const std::string& url, Handler onAnswer, const HttpLimits& limits = {},
                         WorkerStep onWorker = {});
    // Drops a request: its handler will not run. Unknown or finished ids are ignored.
    static void Cancel(RequestId id);
    static constexpr std::size_t kMaxUrlLength = 2048;
    // Cancels every request and stops the worker; a later Get starts it again. Waits at most
    // kStopWaitMs for the worker: one still busy (a decode of a hostile answer) is left to end
    // on its own, its answers dropped.
    static void Shutdown();
    static constexpr int kStopWaitMs = 300;
    // On the worker, inside a WorkerStep: set once the worker is told to stop, so a long step
    // can end early. Null on any other thread.
    static const std::atomic<bool>* WorkerStopFlag();
    // Requests whose answer has not run yet.
    static std::size_t pending();

    // Registers the main-thread hook that runs the answers, and the quit hook that calls Shutdown.
    static void Install();
};

}  // namespace engine::net
