#pragma once

#include <exception>
#include <string>

// The application's standard error report: a modal message box with the
// error's message, the program's caption and an OK button. The operation that
// failed has ended; the program goes back to its event loop.
void ShowErrorReport(const std::string& message);
// The report for an exception caught in flight (std::exception or any other).
void ShowErrorReport(const std::exception_ptr& error);

// Runs `handler`; an error that leaves it is reported and goes no further.
// Every binding from a control's event to a handler of the window passes
// through here, so no exception ever unwinds through the toolkit's frames.
template <class Handler>
void RunHandler(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        ShowErrorReport(std::current_exception());
    }
}
