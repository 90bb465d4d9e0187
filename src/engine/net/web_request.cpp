/*
 * Takes web requests through the states Unsent, Waiting, Transferring and Done without a thread of
 * its own. Send only queues a request; each Update first moves the running transfers on, then lets
 * every queued request take at most one step, either beginning or ending a round trip. The pending
 * list shares ownership until a request is done, and the completion runs after it has left the
 * list. SendAndWait uses the same Begin and EndTransfer but bypasses the list.
 */
#include "engine/net/web_request.h"

#include <strings.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/engine_log.h"
#include "engine/net/transfer.h"
#include "engine/net/url.h"

namespace Tavo {
namespace {

std::vector<std::shared_ptr<WebRequest>> pending;
// Grows once for each request that reaches the network; followed redirects add nothing.
size_t transferCount = 0;

bool SameHeaderName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

bool HasControlCharacter(std::string_view text) {
    // Taken as unsigned, so that UTF-8 bytes from 80 up pass instead of counting as negative.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : url(std::move(url)), method(std::move(method)) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetUrl(std::string newUrl) {
    if (IsSent()) throw std::logic_error("The address of a sent request cannot change");
    url = std::move(newUrl);
}

void WebRequest::SetHeader(std::string name, std::string value) {
    const bool isCredential = SameHeaderName(name, "Authorization");
    AddHeader({std::move(name), std::move(value), isCredential});
}

void WebRequest::SetCredentialHeader(std::string name, std::string value) {
    AddHeader({std::move(name), std::move(value), true});
}

void WebRequest::AddHeader(Header header) {
    if (IsSent()) throw std::logic_error("The headers of a sent request cannot change");
    if (HasControlCharacter(header.name) || HasControlCharacter(header.value))
        throw std::invalid_argument("A request header holds a control character");
    std::erase_if(headers, [&](const Header& old) { return SameHeaderName(old.name, header.name); });
    headers.push_back(std::move(header));
}

bool WebRequest::HasCredential() const { return std::ranges::any_of(headers, &Header::isCredential); }

void WebRequest::SetBody(std::string bytes, std::string contentType) {
    SetHeader("Content-Type", contentType.empty() ? "application/octet-stream" : std::move(contentType));
    body = std::move(bytes);
    hasBody = true;
}

void WebRequest::MarkSent() {
    if (IsSent()) throw std::logic_error("A web request can be sent only once");
    state = State::Waiting;
}

void WebRequest::Send(Completion completion) {
    // Throws if no shared pointer owns the request. Coming before MarkSent, it leaves such a
    // request unsent.
    auto self = shared_from_this();
    MarkSent();
    onCompleted = std::move(completion);
    pending.push_back(std::move(self));
}

void WebRequest::SendAndWait() {
    MarkSent();
    Begin();
    // A followed redirect leaves the state at Transferring with a new transfer, so two redirects
    // make three rounds.
    while (state == State::Transferring) {
        transfer->RunToEnd();
        EndTransfer();
    }
}

void WebRequest::Refuse(std::string reason) { networkError = std::move(reason); }

void WebRequest::Abort() {
    if (!IsSent()) return;
    // A request that had already finished keeps its result.
    if (!IsDone()) networkError = "The request was aborted";
    state = State::Done;
    transfer.reset();
    // The completion may be the last owner of whoever is calling; the next update lets go of both.
    aborted = true;
}

void WebRequest::Begin() {
    // Checked only now, when neither the headers nor the address can change any more.
    if (!IsNetworkError() && HasCredential() && !Url::IsConfidential(url))
        networkError = "A token or login is sent only over https";
    if (IsNetworkError() || AnswerLocally()) {
        state = State::Done;
        return;
    }
    transfer = std::make_unique<Transfer>(*this, url);
    state = State::Transferring;
    ++transferCount;
}

bool WebRequest::FollowRedirect(const std::string& location) {
    const std::string& from = transfer->Url();
    // 307 and 308 ask for the same method and body again. After other redirects only a GET is
    // repeated, and anything else keeps the redirect as its answer.
    const bool keepsMethod = responseCode == 307 || responseCode == 308;
    // The sixth redirect is not followed; its 3xx status then shows as an HTTP error.
    if (location.empty() || redirects == MaxRedirects || (method != "GET" && !keepsMethod)) return false;
    if (HasCredential() && !Url::HaveSameOrigin(from, location)) return false;
    if (from.starts_with("https:") && !location.starts_with("https:")) return false;
    ++redirects;
    responseCode = 0;
    // This destroys the old transfer, to which "from" refers, so "from" must not be read
    // afterwards.
    transfer = std::make_unique<Transfer>(*this, location);
    return true;
}

void WebRequest::EndTransfer() {
    responseCode = transfer->Status();
    networkError = transfer->Error();
    // Returns with the state still Transferring; the caller then starts or runs the new transfer.
    if (!IsNetworkError() && FollowRedirect(transfer->Location())) return;

    answer = transfer->TakeBody();
    transfer.reset();
    state = State::Done;
    if (IsNetworkError() || IsHttpError()) return;
    try {
        AcceptAnswer();
    } catch (const std::exception& error) {
        networkError = error.what();
    }
}

float WebRequest::Progress() const {
    if (transfer) return transfer->Progress();
    // Without a transfer, a request that failed or has not begun reads as 0.
    return IsDone() && !IsNetworkError() ? 1 : 0;
}

std::string WebRequest::Error() const {
    if (IsNetworkError()) return networkError;
    return IsHttpError() ? "HTTP status " + std::to_string(responseCode) : "";
}

std::span<const std::uint8_t> WebRequest::Data() const {
    return {reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()};
}

void WebRequest::Advance() {
    if (state == State::Waiting)
        Begin();
    else if (state == State::Transferring && transfer->IsFinished())
        EndTransfer();
    else
        return;
    // A transfer here is always a new one, from Begin or from a redirect, as a finished request
    // has given its own up.
    if (transfer) transfer->Start();
}

void WebRequests::Update() {
    if (pending.empty()) return;
    Transfer::AdvanceAll();
    // Completions may send further requests, which wait for the next frame.
    for (const auto& request : std::vector(pending)) {
        try {
            request->Advance();
        } catch (const std::exception& error) {
            // Whatever was thrown, for instance when a transfer could not be set up, ends this
            // request alone and lets the others go on.
            request->networkError = error.what();
            request->state = WebRequest::State::Done;
        }
        if (!request->IsDone()) continue;
        std::erase(pending, request);
        // Taken out of the request, so that a completion that holds its own request does not keep
        // it alive for ever.
        const auto completion = std::exchange(request->onCompleted, nullptr);
        if (completion && !request->aborted) Guarded([&] { completion(*request); });
    }
}

void WebRequests::AbortAll() {
    // The list is emptied first, so no later update will release these completions; that is why
    // they are dropped here.
    for (const auto& request : std::exchange(pending, {})) {
        request->Abort();
        request->onCompleted = nullptr;
    }
}

size_t WebRequests::PendingCount() { return pending.size(); }

size_t WebRequests::TransferCount() { return transferCount; }

}  // namespace Tavo
