#pragma once

// The layer's one guard against a callee that destroys its caller. Whoever calls out of its own
// code (an event handler, a click, a modal box with its message loop) may find the very objects
// it works on freed when the call returns; it watches them first and looks before touching them:
//
//   TComponentWatch Self(this);
//   Click();
//   if (Self.Gone())
//       return;
//
// The watch is a free notification (Classes.h), so it sees the end of any component however it
// comes: its owner, its parent, a release or a handler deleting it.
//
// A handler of a std::function member goes through CallHandler (HandlerCall.h), which is this
// idiom with the copy that a handler needs. Where what may go is a Qt object and no component (a
// window whose event is still being delivered, a subwindow in a list taken earlier), the same
// idiom holds a QPointer in place of the watch.

#include <rizeriveva/core/Classes.h>

namespace rizeriveva {

class TComponentWatch : public TComponent {
public:
    explicit TComponentWatch(TComponent* AWatched) : TComponent(nullptr), FWatched(AWatched) {
        if (FWatched)
            FWatched->FreeNotification(this);
    }

    // The watched component is not told of the watch's end: nobody holds the watch, and the
    // news would travel through everything the watched component owns.
    ~TComponentWatch() override {
        if (FWatched)
            FWatched->RemoveFreeNotification(this);
    }

    bool Gone() const { return FWatched == nullptr; }
    // The watched component; null once it is gone.
    TComponent* Watched() const { return FWatched; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == FWatched)
            FWatched = nullptr;
    }

private:
    TComponent* FWatched;
};

} // namespace rizeriveva
