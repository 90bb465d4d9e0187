#include "support/loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/web_request.h"
#include "support/test_host.h"

namespace Tavo::Testing {

using namespace std::chrono_literals;

/// The server, and what its threads share with the test.
struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, std::vector<Reply>> replies;
    std::vector<Request> requests;

    // Records the request before looking for a reply, so one that ends in 404 is recorded too.
    // With replies A and B queued, the first request gets A and removes it; B is then alone and
    // stays for all later requests.
    Reply Take(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        for (const auto& [field, file] : request.files)
            requests.back().body += field + ", " + file.filename + ", " + file.content_type + "\n" + file.content;
        // The key is the path without its query. An unknown path gets an empty queue here, which
        // the next line turns into 404.
        std::vector<Reply>& queue = replies[request.path];
        if (queue.empty()) return {.status = 404};
        // This must be a copy, because the erase below would destroy what a reference points to.
        const Reply reply = queue.front();
        if (queue.size() > 1) queue.erase(queue.begin());
        return reply;
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        constexpr const char* ContentType = "application/octet-stream";
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.fault == Fault::None) return response.set_content(reply.body, ContentType);
        response.set_content_provider(reply.body.size(), ContentType,
                                      [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                          // The head has promised the full size, but of 10 bytes
                                          // only 5 are written. Returning false then makes httplib
                                          // give up the connection, so the client sees a body that
                                          // is too short.
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          std::unique_lock lock(mutex);
                                          // Waiting releases the mutex, so other requests can
                                          // still be taken. The predicate covers a stop that comes
                                          // before the wait begins.
                                          if (reply.fault == Fault::Stall)
                                              stopped.wait(lock, [this] { return isStopping; });
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(state->Take(request), response);
    };
    state->server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    state->server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
    // Binding comes before the thread starts, so the port is known by the time Url needs it.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    // Stalled handlers must wake before the join, since the listening thread ends only after its
    // workers have finished.
    state->stopped.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::On(const std::string& path, std::vector<Reply> replies) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = std::move(replies);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void FinishRequests(TestHost& host) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (WebRequests::PendingCount() > 0) {
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // the failure.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "A web request does not end";
        std::this_thread::sleep_for(1ms);
        host.Step();
    }
}

std::string MakeZip(const std::map<std::string, std::string>& files, const std::string& comment) {
    const TemporaryFolder folder;
    const Path path = folder.Path() / "archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        // The source refers to the content without copying it, so the map must stay alive until
        // zip_close reads it.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size()));
    // The archive is written to disk here, so reading the file has to come after this.
    zip_close(archive);
    return Files::ReadText(path);
}

}  // namespace Tavo::Testing
