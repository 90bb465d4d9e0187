#pragma once

namespace Tavo {

/// Holds a flag up for as long as it lives, also when an exception ends the scope.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& raised) : flag(raised) { flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace Tavo
