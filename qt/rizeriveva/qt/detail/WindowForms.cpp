#include <rizeriveva/qt/detail/WindowForms.h>

#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/hosting/Hosting.h>

#include <utility>

namespace rizeriveva::qt::detail {

WindowForms::WindowForms(EndNotice Ended) : TComponent(nullptr), FEnded(std::move(Ended)) {
}

WindowForms::~WindowForms() {
    Destroying();
}

TCustomForm* WindowForms::StandIn(QWidget* Window, bool FollowsTitle, bool FollowsIcon,
                                  TWindowLookEvent LooksChanged) {
    auto* Form = new TForm(this);
    if (!StandFormForWindow(Form, Window, std::move(LooksChanged))) {
        delete Form;
        return nullptr;
    }
    FRegistered[Form] = {Window, Window, FollowsTitle, FollowsIcon};
    FFormOf[Window] = Form;
    return Form;
}

void WindowForms::Withdraw(TCustomForm* Form) {
    if (const auto Found = FRegistered.find(Form); Found != FRegistered.end()) {
        FFormOf.erase(Found->second.Window);
        FRegistered.erase(Found);
    }
    delete Form;
}

void WindowForms::Announced(const TCustomForm* Form) {
    if (const auto Found = FRegistered.find(Form); Found != FRegistered.end())
        Found->second.Announced = true;
}

TCustomForm* WindowForms::FormOf(const QWidget* Window) const {
    const auto Found = FFormOf.find(Window);
    return Found == FFormOf.end() ? nullptr : Found->second;
}

const WindowForms::Registered* WindowForms::Find(const TComponent* Form) const {
    const auto Found = FRegistered.find(Form);
    return Found == FRegistered.end() ? nullptr : &Found->second;
}

void WindowForms::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || !AComponent || AComponent->Owner() != this)
        return;
    const auto Found = FRegistered.find(AComponent);
    if (Found == FRegistered.end())
        return;
    const Registered Gone = std::move(Found->second);
    FFormOf.erase(Gone.Window);
    FRegistered.erase(Found);
    FEnded(Gone);
}

} // namespace rizeriveva::qt::detail
