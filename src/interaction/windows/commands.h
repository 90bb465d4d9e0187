#pragma once

#include "engine/core/ref.h"

namespace Tavo::ToolKit {

/// What a screen reports its outcome to.
template <class T>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(T value) = 0;
};

/// Something that executes a command that it was handed.
template <class T>
class IInvoker {
public:
    virtual ~IInvoker() = default;
    virtual void SetCommand(Ref<ICommand<T>> command) = 0;
};

/// Passes results between the parts of one module.
template <class T>
class IMediator {
public:
    virtual ~IMediator() = default;
    virtual void Execute(T result) = 0;
};

/// A part of a module that reports to a mediator and hears from it.
template <class T>
class IMediationInvoker {
public:
    virtual ~IMediationInvoker() = default;
    virtual void SetMediator(Ref<IMediator<T>> mediator) = 0;
    virtual void MediatorAction(T result) = 0;
};

}  // namespace Tavo::ToolKit
