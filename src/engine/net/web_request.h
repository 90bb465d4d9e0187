#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo {

class Transfer;

/// One HTTP exchange: built unsent, sent once, and finished on the main thread at the start of a later frame.
/// Make it with `std::make_shared`; while under way it keeps itself alive.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Completion = std::function<void(WebRequest&)>;

    /// A larger answer is a network error.
    static constexpr size_t MaxBodyBytes = size_t(512) << 20;
    static constexpr int MaxRedirects = 5;

    /// One line of the request's head.
    struct Header {
        std::string name;
        std::string value;
        bool isCredential = false;
    };

    /// How long to wait; zero waits for ever.
    struct Timeouts {
        std::chrono::milliseconds total{0};
        /// For the connection, and then between any two pieces of data.
        std::chrono::seconds stall{30};
    };

    explicit WebRequest(std::string url, std::string method = "GET");
    virtual ~WebRequest();

    const std::string& Url() const { return url; }
    void SetUrl(std::string newUrl);
    const std::string& Method() const { return method; }

    /// Replaces any header of that name. Line breaks and other control characters are refused with an exception.
    void SetHeader(std::string name, std::string value);
    /// A header that holds a token or login, as "Authorization" always does. The request then goes only over https
    /// or to this machine, and a redirect to another origin is not followed but becomes its answer.
    void SetCredentialHeader(std::string name, std::string value);
    const std::vector<Header>& Headers() const { return headers; }

    void SetBody(std::string bytes, std::string contentType);
    bool HasBody() const { return hasBody; }
    const std::string& Body() const { return body; }

    Timeouts timeouts;

    /// Starts the exchange; a second call throws. `completion` never runs inside this call.
    void Send(Completion completion = {});
    /// Runs the whole exchange inside this call.
    void SendAndWait();
    /// Makes the request end, once sent, as a network error with that reason and without touching the network.
    void Refuse(std::string reason);
    /// Ends a request that is under way as a network error; its completion is dropped without being called.
    void Abort();

    bool IsSent() const { return state != State::Unsent; }
    bool IsDone() const { return state == State::Done; }
    /// How much of the answer has arrived, from 0 to 1.
    float Progress() const;

    /// The HTTP status; 0 when no server answered.
    int ResponseCode() const { return responseCode; }
    /// No complete answer arrived, whatever the status says.
    bool IsNetworkError() const { return !networkError.empty(); }
    /// The server answered with a status outside 200 to 299.
    bool IsHttpError() const { return responseCode != 0 && responseCode / 100 != 2; }
    /// What went wrong; empty when nothing did.
    std::string Error() const;

    /// The answer's body, as text and as bytes.
    const std::string& Text() const { return answer; }
    std::span<const std::uint8_t> Data() const;

protected:
    /// Lets a kind of request finish without the network; true when it has.
    virtual bool AnswerLocally() { return false; }
    /// Digests a complete answer of status 2xx. An exception turns it into a network error.
    virtual void AcceptAnswer() {}

private:
    friend class WebRequests;
    enum class State { Unsent, Waiting, Transferring, Done };

    void AddHeader(Header header);
    bool HasCredential() const;
    void MarkSent();
    void Advance();
    void Begin();
    void EndTransfer();
    bool FollowRedirect(const std::string& location);

    std::string url;
    std::string method;
    std::vector<Header> headers;
    std::string body;
    bool hasBody = false;

    State state = State::Unsent;
    Completion onCompleted;
    std::unique_ptr<Transfer> transfer;
    int redirects = 0;
    bool aborted = false;

    int responseCode = 0;
    std::string networkError;
    std::string answer;
};

/// The requests that are under way, which the host moves on.
class WebRequests {
public:
    /// Advances every transfer without blocking and calls the completions of those that have finished.
    static void Update();
    static void AbortAll();

    static size_t PendingCount();
    /// How many transfers have gone to the network in this run.
    static size_t TransferCount();
};

}  // namespace Tavo
