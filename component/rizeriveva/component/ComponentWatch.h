#pragma once

// Tells whether a component was destroyed while we called out of our own code: a click or a
// modal box runs handlers and message loops that may free the very objects we work on.

#include <rizeriveva/core/Classes.h>

namespace rizeriveva {

class TComponentWatch : public TComponent {
public:
    explicit TComponentWatch(TComponent* AWatched) : TComponent(nullptr), FWatched(AWatched) {
        if (FWatched)
            FWatched->FreeNotification(this);
    }

    bool Gone() const { return FWatched == nullptr; }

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
