#pragma once

#include <exception>
#include <functional>
#include <utility>

// Where an error that leaves a control's handler goes: with an error handler
// set (the window's standard error report) it goes there and the event loop
// goes on; without one it propagates to the caller, as in tests that call the
// handlers directly.
using ErrorHandlerFunction = std::function<void(std::exception_ptr)>;

template<class Handler>
void RunReportingErrors(const ErrorHandlerFunction& errorHandler, Handler&& handler)
{
    if (!errorHandler) {
        std::forward<Handler>(handler)();
        return;
    }
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        errorHandler(std::current_exception());
    }
}
