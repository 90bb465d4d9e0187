#pragma once

#include <utility>

#include "app_flow/common/toolkit.h"
#include "interaction/windows/commands.h"

namespace Tavo::Plimsy {

/// A state, as its screen sees it.
template <class T>
class IReceiver {
public:
    virtual ~IReceiver() = default;
    virtual void CommandAction(T value) = 0;
};

/// Hands a screen's outcome to its state, at once.
template <class T>
class StateChangingCommand : public Tracked, public ICommand<T> {
public:
    /// The receiver keeps this command as a member, and so outlives it.
    explicit StateChangingCommand(IReceiver<T>& receiver) : receiver(receiver) {}

    void Execute(T value) override { receiver.CommandAction(std::move(value)); }

private:
    IReceiver<T>& receiver;
};

}  // namespace Tavo::Plimsy
