#pragma once

// Calling a handler: the guard idiom (ComponentWatch.h) for the commonest call out of our code.
// A handler may destroy its sender, and with the sender the std::function member that holds the
// handler while it runs; so the handler runs from a copy, the sender is watched meanwhile, and
// the caller learns whether the sender is still there to be touched:
//
//   if (!CallHandler(OnChange, this))
//       return;
//
// A handler's sender that is no component cannot be watched: that call runs from a copy all the
// same, returns nothing, and must be the caller's last use of the sender.

#include <rizeriveva/core/ComponentWatch.h>

#include <functional>
#include <utility>

namespace rizeriveva {

// Calls Handler, when one is assigned, with Sender and Args; false when Sender went meanwhile.
template <class... Params, class... Args>
bool CallHandler(const std::function<void(TObject*, Params...)>& Handler, TComponent* Sender,
                 Args&&... MoreArgs) {
    if (!Handler)
        return true;
    const std::function<void(TObject*, Params...)> Call = Handler;
    TComponentWatch Watch(Sender);
    Call(Sender, std::forward<Args>(MoreArgs)...);
    return !Watch.Gone();
}

template <class... Params, class... Args>
void CallHandler(const std::function<void(TObject*, Params...)>& Handler, TObject* Sender,
                 Args&&... MoreArgs) {
    if (!Handler)
        return;
    const std::function<void(TObject*, Params...)> Call = Handler;
    Call(Sender, std::forward<Args>(MoreArgs)...);
}

} // namespace rizeriveva
