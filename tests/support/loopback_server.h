#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavo::Testing {

class TestHost;

/// A web server on this machine that answers, or misbehaves, as it is told. Unknown paths get 404.
class LoopbackServer {
public:
    /// How an answer can go wrong after its head has been sent.
    enum class Fault { None, CutBody, Stall };

    /// One answer.
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
        Fault fault = Fault::None;
    };

    /// One request as it arrived; the target is its path and query, still escaped.
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        /// Of a multipart form: for each part a line "field, file name, type" and then its bytes.
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// Requests for the path get these replies in turn, and then the last one again and again.
    void On(const std::string& path, std::vector<Reply> replies);
    void Serve(const std::string& path, std::string body) { On(path, {{.body = std::move(body)}}); }
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Steps frames, leaving real time between them, until no web request is under way. Fails the test if one stays.
void FinishRequests(TestHost& host);

/// A zip archive of the files, stored without compression so that a test can damage them.
std::string MakeZip(const std::map<std::string, std::string>& files, const std::string& comment = "");

}  // namespace Tavo::Testing
