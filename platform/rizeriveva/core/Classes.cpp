#include <rizeriveva/core/Classes.h>

#include <rizeriveva/core/detail/EraseLast.h>

#include <QString>

#include <algorithm>

namespace rizeriveva {

String Trim(const String& S) {
    return QString::fromStdString(S).trimmed().toStdString();
}

namespace {

bool Holds(const std::vector<TComponent*>& List, const TComponent* Item) {
    return std::find(List.begin(), List.end(), Item) != List.end();
}

} // namespace

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    // Holders first, while the list is intact; a holder may drop references that lead back here.
    while (!FFreeNotifies.empty()) {
        TComponent* Holder = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        detail::EraseLast(Holder->FFreeNotifies, this);
        if (!Holder->IsDestroying())
            Holder->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty())
        return nullptr;
    for (TComponent* C : FComponents)
        if (C->FName == AName)
            return C;
    return nullptr;
}

void TComponent::SetName(const String& NewName) {
    FName = NewName;
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this)
        return;
    // Both sides keep the link so that whichever dies first can undo it; so the shorter list
    // tells whether it is there already (a window linked with a crowded task bar, say).
    const bool Linked = FFreeNotifies.size() <= AComponent->FFreeNotifies.size()
                            ? Holds(FFreeNotifies, AComponent)
                            : Holds(AComponent->FFreeNotifies, this);
    if (Linked)
        return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent)
        return;
    detail::EraseLast(FFreeNotifies, AComponent);
    detail::EraseLast(AComponent->FFreeNotifies, this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent->FOwner != this)
        return;
    if (!IsDestroying())
        Notification(AComponent, TOperation::opRemove);
    detail::EraseLast(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty())
        delete FComponents.back(); // the destructor takes it out of the list
}

void TComponent::EndLoading() {
    FComponentState &= ~(csLoading | csReading);
    Loaded();
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // The components this one owns may hold references to the one of theirs that goes, so they
    // hear of it; they pass it on no further, as a reference from further away asks for a
    // free notification. Passed all the way down, the end of each of an application's windows
    // reached every component of every other window, and closing many grew with the square of
    // their number. A newcomer concerns only its owner: telling every sibling of each would
    // make filling a form quadratic.
    if (Operation != TOperation::opRemove || !AComponent || AComponent->FOwner != this)
        return;
    for (size_t I = FComponents.size(); I-- > 0;)
        if (I < FComponents.size() && FComponents[I] != AComponent)
            FComponents[I]->Notification(AComponent, Operation);
}

} // namespace rizeriveva
