#pragma once

#include <memory>
#include <string>

#include "engine/net/web_request.h"

namespace Tavo {

/// One round trip of a web request, redirects not followed. All use of the HTTP library is behind this class.
class Transfer {
public:
    /// Prepares to send `request`, which must outlive the transfer, to `url`.
    Transfer(const WebRequest& request, std::string url);
    ~Transfer();

    /// Joins the transfers that `AdvanceAll` moves on.
    void Start();
    static void AdvanceAll();
    /// Runs this transfer alone, to its end.
    void RunToEnd();

    bool IsFinished() const;
    float Progress() const;

    const std::string& Url() const { return url; }
    int Status() const;
    /// Empty when the whole answer arrived.
    std::string Error() const;
    /// Where a redirect points; empty for other answers.
    std::string Location() const;
    std::string TakeBody();

private:
    struct Handle;
    std::string url;
    std::unique_ptr<Handle> handle;
};

}  // namespace Tavo
