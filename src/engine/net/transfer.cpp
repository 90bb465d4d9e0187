/*
 * Carries out single HTTP round trips with libcurl, either side by side or one at a time. The
 * constructor sets up an easy handle; Start adds it to the shared multi handle, and AdvanceAll
 * moves all of those on and notes the outcome of each that ends. RunToEnd instead blocks on a
 * handle that was not started. Either way the outcome marks the transfer as finished, after which
 * its error, redirect target and body can be read.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/net/url.h"

namespace Tavo {
namespace {

/// The socket is read once a frame, so each read must be able to take a lot.
constexpr long ReceiveBufferBytes = 512 * 1024;

/// The set of running transfers with their shared connections. It is never destroyed, as transfers may outlive statics.
CURLM* Multi() {
    // Runs once, at first use. The comma puts the global setup before the first handle is made.
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

size_t AppendToBody(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes the library end the transfer with an error.
    // The subtraction cannot wrap, as the body never grows past the limit.
    if (size > WebRequest::MaxBodyBytes - body.size()) return 0;
    body.append(data, size);
    return size;
}

}  // namespace

/// The library's side of a transfer.
struct Transfer::Handle {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::optional<CURLcode> outcome;

    // The handle leaves the shared set before it is destroyed, and the header list goes last
    // because the handle still points to it.
    ~Handle() {
        curl_multi_remove_handle(Multi(), easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // The call is variadic, so nothing converts the value: it must already have the type the
        // option expects, hence 1L and the casts to long and curl_off_t.
        curl_easy_setopt(easy, option, value);
    }

    template <class Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy, info, &value);
        return value;
    }

    void SetDestination(const std::string& url) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (Url::IsLoopback(url)) Set(CURLOPT_NOPROXY, "*");  // A proxy would carry it off this machine.
    }

    void SetMessage(const WebRequest& request) {
        if (request.HasBody() || request.Method() == "PUT" || request.Method() == "POST") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.Body().size()));
            // The library keeps this pointer without copying the bytes, so the request's body must
            // stay unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDS, request.Body().data());
        }
        // Setting post fields would make any request a POST; this puts the real method in its
        // place.
        Set(CURLOPT_CUSTOMREQUEST, request.Method().c_str());
        headers = curl_slist_append(headers, "Expect:");  // Saves a round trip before large bodies.
        for (const auto& header : request.Headers())
            headers = curl_slist_append(headers, (header.name + ": " + header.value).c_str());
        Set(CURLOPT_HTTPHEADER, headers);
    }

    void SetTimeouts(const WebRequest::Timeouts& timeouts) {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, long(timeouts.total.count()));
        Set(CURLOPT_CONNECTTIMEOUT, long(timeouts.stall.count()));
        // Together with the limit of 1 byte a second, this ends a transfer that has been silent
        // for the stall time, 30 seconds unless changed.
        Set(CURLOPT_LOW_SPEED_TIME, long(timeouts.stall.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    }

    void SetReceiver() {
        // AdvanceAll gets back from the library's handle to this object through this pointer.
        Set(CURLOPT_PRIVATE, this);
        // The library unpacks the answer itself, so the body and its size limit are counted in
        // unpacked bytes.
        Set(CURLOPT_ACCEPT_ENCODING, "gzip");
        Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
        Set(CURLOPT_WRITEDATA, &body);
    }
};

Transfer::Transfer(const WebRequest& request, std::string url) : url(std::move(url)), handle(new Handle) {
    if (!Multi() || !(handle->easy = curl_easy_init())) throw std::runtime_error("The HTTP library did not start");
    handle->SetDestination(this->url);
    handle->SetMessage(request);
    handle->SetTimeouts(request.timeouts);
    handle->SetReceiver();
}

Transfer::~Transfer() = default;

void Transfer::Start() {
    // A failed start counts as an outcome; otherwise IsFinished would stay false and the request
    // would wait for ever.
    if (curl_multi_add_handle(Multi(), handle->easy) != CURLM_OK) handle->outcome = CURLE_FAILED_INIT;
}

void Transfer::AdvanceAll() {
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        Handle* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // The pointer is still valid here, as a handle that is destroyed first leaves the set, and
        // its messages go with it.
        if (message->msg == CURLMSG_DONE) finished->outcome = message->data.result;
    }
}

void Transfer::RunToEnd() { handle->outcome = curl_easy_perform(handle->easy); }

bool Transfer::IsFinished() const { return handle->outcome.has_value(); }

float Transfer::Progress() const {
    const auto expected = handle->Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const auto received = handle->Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
    // The expected size is -1 when the server names none; that and an empty answer give 0 instead
    // of a division.
    return expected > 0 ? std::min(float(received) / float(expected), 1.0f) : 0;
}

int Transfer::Status() const { return int(handle->Get<long>(CURLINFO_RESPONSE_CODE)); }

std::string Transfer::Error() const {
    // A transfer still under way reads as free of errors, so IsFinished has to be asked first.
    const CURLcode outcome = handle->outcome.value_or(CURLE_OK);
    return outcome == CURLE_OK ? "" : curl_easy_strerror(outcome);
}

std::string Transfer::Location() const {
    // The library has already made a relative target absolute. It owns the text, which is
    // therefore copied.
    const char* location = handle->Get<char*>(CURLINFO_REDIRECT_URL);
    return location ? location : "";
}

std::string Transfer::TakeBody() { return std::move(handle->body); }

}  // namespace Tavo
