#pragma once

// The forms that stand for the windows of a Qt program registered with one bar, one form for
// each window, and what the bar follows of each window. A window's form and its entry go
// together: when the form ends (with its window, by a removal, or when the bar goes) the entry
// goes at once, and the bar hears which window it was. Internal to the Qt face.

#include <rizeriveva/core/Classes.h>
#include <rizeriveva/forms/FormTypes.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>

namespace rizeriveva {
class TCustomForm;
}

namespace rizeriveva::qt::detail {

class WindowForms final : public TComponent {
public:
    struct Registered {
        QWidget* Window;
        QPointer<QWidget> Live; // null once the window is going
        bool FollowsTitle;
        bool FollowsIcon;
        bool Announced = false; // the program heard that the window got its button
    };
    // Hears of the end of a form that stood for a window, once the entry is gone.
    using EndNotice = std::function<void(const Registered& Gone)>;

    explicit WindowForms(EndNotice Ended);
    ~WindowForms() override;

    // A new form that stands for Window from now on, LooksChanged hearing of Window's title and
    // icon; null, with nothing registered, when Window is neither a window nor an MDI subwindow.
    TCustomForm* StandIn(QWidget* Window, bool FollowsTitle, bool FollowsIcon,
                         TWindowLookEvent LooksChanged);
    // Ends Form unheard of: its window was never the bar's.
    void Withdraw(TCustomForm* Form);
    // The program is told from now on that Form's window got its button, and so hears of its
    // end.
    void Announced(const TCustomForm* Form);

    TCustomForm* FormOf(const QWidget* Window) const;
    const Registered* Find(const TComponent* Form) const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    EndNotice FEnded;
    std::unordered_map<const TComponent*, Registered> FRegistered;
    std::unordered_map<const QWidget*, TCustomForm*> FFormOf;
};

} // namespace rizeriveva::qt::detail
