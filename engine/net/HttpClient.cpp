/*
 * Runs HTTP GETs on one worker thread and hands their answers back to the main thread. Get()
 * stores the handler on the main side and posts a Job to the state both threads share; runWorker()
 * drives the transfers through a curl multi handle, and finish() turns a completed one into a
 * response. The response goes into the shared answer list, where drain() picks it up and calls the
 * handler. Handlers never leave the main thread, so erasing one is enough to silence its request.
 * The first Get() starts the worker, and stopWorker() ends it and lets a later Get() begin with
 * fresh shared state.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace engine::net {

namespace {

// One request, built by Get() and owned by the worker once posted. curl holds raw pointers into
// it, so it stays behind a unique_ptr and never changes address while its transfer exists.
struct Job {
    HttpClient::RequestId id = 0;
    std::string url;
    HttpLimits limits;
    HttpClient::WorkerStep onWorker;
    // Not freed with the Job: whoever takes the job out of `running` must remove it from the multi
    // handle and clean it up first.
    CURL* easy = nullptr;
    std::string body;
    // Tells our own size cut apart from other write errors, which curl reports with the same code.
    bool overflow = false;
    char curlError[CURL_ERROR_SIZE] = {};
};

// Carries the id rather than the handler, so drain() can find that the request was cancelled in
// the meantime.
struct Answer {
    HttpClient::RequestId id;
    HttpResponse response;
};

// What the main thread and the worker share; everything else belongs to one side.
struct Shared {
    // Guards the lists and the plain flags below; the worker waits for transfers and runs its
    // steps without holding it.
    std::mutex lock;
    std::vector<std::unique_ptr<Job>> incoming;
    std::vector<HttpClient::RequestId> cancelled;
    std::vector<Answer> answers;
    bool stop = false;
    std::atomic<bool> stopFlag{false};  // `stop`, for a worker step that runs outside the lock
    bool ended = false;                 // the worker has left its loop and let go of `multi`
    std::condition_variable endedSignal;
    CURLM* multi = nullptr;  // set before the worker starts, freed by the worker as it ends
};

// Points into the Shared that runWorker() holds by value, so it stays valid for that thread even
// after the main side has let go of its share.
thread_local const std::atomic<bool>* workerStop = nullptr;

// Touched by the main thread alone, which is why the handlers need no lock.
struct MainSide {
    std::shared_ptr<Shared> shared;
    std::thread worker;
    std::unordered_map<HttpClient::RequestId, HttpClient::Handler> handlers;
    HttpClient::RequestId nextId = 0;
    int drainHook = 0;
    int quitHook = 0;

    // Covers a program that ends without Shutdown(): destroying a std::thread that is still
    // joinable would terminate the process. After a Shutdown() it finds nothing to join.
    ~MainSide() { stopWorker(); }

    void stopWorker() {
        if (!worker.joinable()) return;
        std::unique_lock<std::mutex> g(shared->lock);
        shared->stop = true;
        shared->stopFlag = true;
        // Woken under the lock: the worker frees `multi` only after it has seen the stop.
        curl_multi_wakeup(shared->multi);
        // The wait releases the lock, which the worker needs both to see the stop and to report
        // its end.
        const bool ended = shared->endedSignal.wait_for(g, std::chrono::milliseconds(HttpClient::kStopWaitMs),
                                                        [this] { return shared->ended; });
        g.unlock();
        // A worker still inside a step (a decode) keeps its own share of the state and ends by
        // itself; quitting does not wait for it.
        if (ended)
            worker.join();
        else
            worker.detach();
        // The next Get() sees no shared state and builds a new one with its own worker, so a
        // detached worker can't post into the new lists.
        shared.reset();
    }
};

MainSide& M() {
    static MainSide m;
    return m;
}

// The order of the tests matters: the size cut made by onBody() reaches here as a plain write
// error, so the flag is checked before the code is interpreted.
std::string reasonFor(const Job& job, CURLcode code) {
    if (job.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than " + std::to_string(job.limits.maxBytes) + " bytes";
    if (code == CURLE_OPERATION_TIMEDOUT)
        return "no complete answer within " + std::to_string(job.limits.totalTimeoutMs) + " ms";
    if (code == CURLE_TOO_MANY_REDIRECTS) return "more than " + std::to_string(job.limits.maxRedirects) + " redirects";
    long redirects = 0;
    if (job.easy) curl_easy_getinfo(job.easy, CURLINFO_REDIRECT_COUNT, &redirects);
    // curl gives the same code for a redirect to another scheme and for an answer whose status
    // line is not HTTP's; only a redirect that was followed is the first.
    const char* location = nullptr;
    if (job.easy) curl_easy_getinfo(job.easy, CURLINFO_REDIRECT_URL, &location);
    if (code == CURLE_UNSUPPORTED_PROTOCOL && (redirects > 0 || location))
        return "redirected to an address that is not http or https";
    if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_WEIRD_SERVER_REPLY)
        return "the server's answer is not HTTP (its status line cannot be read)";
    std::string detail = job.curlError;
    // curl's own text may end in a line break; the log takes one line.
    std::replace_if(
        detail.begin(), detail.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    while (!detail.empty() && detail.back() == ' ') detail.pop_back();
    return detail.empty() ? curl_easy_strerror(code) : detail;
}

// Counts what has really arrived, so an answer that announces no length is capped too. A body of
// exactly maxBytes still passes.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const std::size_t n = size * count;
    if (job->body.size() + n > job->limits.maxBytes) {
        job->overflow = true;
        return 0;  // curl stops the transfer with a write error
    }
    job->body.append(data, n);
    return n;
}

CURL* makeEasy(Job& job) {
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects at 0 a redirect is not followed, and finish() reports its own status, such
    // as HTTP 302, as the error.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.limits.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(job.limits.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job.limits.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBytes));
    // Keeps curl from using signals for its timeouts, which does not work in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A request dropped while its name is being looked up must not hold the worker.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(e, CURLOPT_USERAGENT, "TightLines/1.0");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.curlError);
    // Lets the worker get from a finished curl handle back to its Job.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
    return e;
}

// Runs on the worker while the easy handle is still alive, since the status and the reason are
// read from it. An HTTP error such as 404 is a success to curl, so the status is tested
// separately; 200 to 299 counts as good.
HttpResponse finish(Job& job, CURLcode code) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (code != CURLE_OK) {
        r.error = "GET " + job.url + ": " + reasonFor(job, code);
    } else if (status < 200 || status >= 300) {
        r.error = "GET " + job.url + ": HTTP " + std::to_string(status);
    } else {
        r.ok = true;
        r.body = std::move(job.body);
        // The step may clear `ok`; if it leaves no error text, the next line supplies one, so a
        // failure always has a reason.
        if (job.onWorker) job.onWorker(r);
        if (!r.ok && r.error.empty()) r.error = "GET " + job.url + ": the answer was refused";
    }
    if (!r.ok) r.body.clear();
    return r;
}

void runWorker(std::shared_ptr<Shared> shared) {
    CURLM* multi = shared->multi;
    workerStop = &shared->stopFlag;
    std::map<HttpClient::RequestId, std::unique_ptr<Job>> running;
    // Takes a request out of curl and frees it. An id that is no longer running is ignored, as
    // when a cancel arrives after the transfer has finished.
    auto drop = [&](HttpClient::RequestId id) {
        auto it = running.find(id);
        if (it == running.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        curl_easy_cleanup(it->second->easy);
        running.erase(it);
    };
    for (;;) {
        // Both lists are swapped out whole, so the lock is held for a moment and not during curl's
        // work.
        std::vector<std::unique_ptr<Job>> fresh;
        std::vector<HttpClient::RequestId> cancelled;
        {
            std::lock_guard<std::mutex> g(shared->lock);
            if (shared->stop) break;
            fresh.swap(shared->incoming);
            cancelled.swap(shared->cancelled);
        }
        std::vector<Answer> done;
        for (auto& job : fresh) {
            job->easy = makeEasy(*job);
            if (!job->easy) {
                // The job was never added to `running`, so it is freed with `fresh` and only this
                // answer remains of it.
                done.push_back({job->id, {false, 0, {}, "GET " + job->url + ": could not start the request"}});
                continue;
            }
            curl_multi_add_handle(multi, job->easy);
            const auto id = job->id;
            running[id] = std::move(job);
        }
        // Comes after the new jobs are added, so a request posted and cancelled between two rounds
        // is found and dropped before it is started.
        for (auto id : cancelled) drop(id);

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Job* job = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
            const CURLcode code = msg->data.result;
            // finish() must come before drop(), which frees both the handle and the job it reads.
            done.push_back({job->id, finish(*job, code)});
            drop(job->id);
        }
        if (!done.empty()) {
            std::lock_guard<std::mutex> g(shared->lock);
            for (auto& a : done) shared->answers.push_back(std::move(a));
        }
        // Woken early by a new request, a cancel or the stop.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut off by the stop get no answer. Their handles have to leave the multi handle
    // before it is cleaned up.
    for (auto& [id, job] : running) {
        curl_multi_remove_handle(multi, job->easy);
        curl_easy_cleanup(job->easy);
    }
    curl_multi_cleanup(multi);
    std::lock_guard<std::mutex> g(shared->lock);
    // Set last, after `multi` is gone, so a main thread that sees it can join almost at once.
    shared->ended = true;
    shared->endedSignal.notify_all();
}

// Checks length, then characters, then scheme. An address refused for its scheme is therefore
// already known to be short and printable.
bool acceptable(const std::string& url, std::string& why) {
    if (url.size() > HttpClient::kMaxUrlLength) {
        why = "the address is longer than " + std::to_string(HttpClient::kMaxUrlLength) + " characters";
        return false;
    }
    // Read as unsigned, because bytes from 0x80 up could be negative as plain char and be taken
    // for control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) {
            why = "the address holds a space, a control character or a non-ASCII byte";
            return false;
        }
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) {
        // Get() recognises this reason by its first word, "only", and then shows the address in
        // the error; the two have to change together.
        why = "only http and https addresses are fetched";
        return false;
    }
    return true;
}

void drain() {
    MainSide& m = M();
    if (!m.shared) return;
    std::vector<Answer> due;
    {
        std::lock_guard<std::mutex> g(m.shared->lock);
        due.swap(m.shared->answers);
    }
    // Answers that come while these run wait for the next frame.
    for (auto& a : due) {
        auto it = m.handlers.find(a.id);
        if (it == m.handlers.end()) continue;  // cancelled meanwhile
        // Moved out and erased before the call, because the handler may itself call Get(),
        // Cancel() or Shutdown() and change the map.
        HttpClient::Handler h = std::move(it->second);
        m.handlers.erase(it);
        if (h) h(a.response);
    }
}

}  // namespace

HttpClient::RequestId HttpClient::Get(const std::string& url, Handler onAnswer, const HttpLimits& limits,
                                      WorkerStep onWorker) {
    MainSide& m = M();
    // Counts from 1 and carries on across a Shutdown(), so an old id never names a newer request.
    const RequestId id = ++m.nextId;
    std::string why;
    if (!m.shared) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m.shared = std::make_shared<Shared>();
        // Made before the thread starts, since the worker reads it at once and the wakeup below
        // needs it.
        m.shared->multi = curl_multi_init();
        m.worker = std::thread(runWorker, m.shared);
    }
    m.handlers[id] = std::move(onAnswer);
    auto job = std::make_unique<Job>();
    job->id = id;
    job->url = url;
    job->limits = limits;
    job->onWorker = std::move(onWorker);
    std::lock_guard<std::mutex> g(m.shared->lock);
    // A refusal is queued like any other answer, so the handler runs from drain() and never inside
    // Get().
    if (!acceptable(url, why)) {
        // Logged addresses stay one printable line.
        const std::string shown = why.rfind("only", 0) == 0 ? url : std::string("(refused address)");
        m.shared->answers.push_back({id, {false, 0, {}, "GET " + shown + ": " + why}});
        return id;
    }
    m.shared->incoming.push_back(std::move(job));
    curl_multi_wakeup(m.shared->multi);
    return id;
}

void HttpClient::Cancel(RequestId id) {
    MainSide& m = M();
    // Erasing the handler is what cancels: an answer already queued finds none. The message to the
    // worker just ends the transfer early.
    if (m.handlers.erase(id) == 0 || !m.shared) return;
    std::lock_guard<std::mutex> g(m.shared->lock);
    m.shared->cancelled.push_back(id);
    curl_multi_wakeup(m.shared->multi);
}

const std::atomic<bool>* HttpClient::WorkerStopFlag() {
    return workerStop;
}

void HttpClient::Shutdown() {
    MainSide& m = M();
    m.handlers.clear();
    m.stopWorker();
}

std::size_t HttpClient::pending() {
    // A handler that is running has already been taken out and is not counted.
    return M().handlers.size();
}

void HttpClient::Install() {
    MainSide& m = M();
    // Installing twice keeps one of each; ids cleared by ResetForTests are simply not found.
    Application::RemoveHook(m.drainHook);
    Application::RemoveHook(m.quitHook);
    m.drainHook = Application::AddHook(Phase::Input, drain);
    m.quitHook = Application::AddQuitHook(Shutdown);
}

}  // namespace engine::net
