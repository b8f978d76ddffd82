#pragma once

#include <exception>
#include <utility>

#include "app/application.h"

namespace quadroots::app {

// Wraps an event handler so that a failure it raises never unwinds through
// the toolkit: it is caught where the handling began and shown by
// ShowFailure; the rest of the handler is abandoned and the loop goes on.
//     connect(button, &QPushButton::clicked, this, Guarded([this] { Calculate(); }));
template <class Handler>
[[nodiscard]] auto Guarded(Handler handler)
{
    // Takes no arguments: the handlers ignore what their signal carries.
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (...) {
            Application().ShowFailure(std::current_exception());
        }
    };
}

}  // namespace quadroots::app
