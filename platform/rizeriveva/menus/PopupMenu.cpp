#include <rizeriveva/menus/PopupMenu.h>

#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/menus/detail/QtMenuChoices.h>

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QTimer>

#include <memory>

namespace rizeriveva {

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TContextMenu(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
}

TPopupMenu::~TPopupMenu() {
    Destroying();
}

void TPopupMenu::Popup(int X, int Y) {
    if (!CallHandler(OnPopup, this))
        return;
    detail::QtMenuChoices Choices;
    QMenu Menu;
    Choices.Build(Menu, *FItems);
    // Menu's loop runs every event of the program, and anything may go meanwhile, this menu
    // too: from here on only the watches are asked.
    TMenuItem* Chosen = Choices.ItemOf(Menu.exec(QPoint(X, Y)));
    if (!Chosen || !Chosen->Enabled())
        return;
    // The click waits for the event loop, as it would for a message: whoever popped the menu up
    // (a control in the middle of its mouse event) has returned by then, and a handler may end
    // the menu, the control or its window without pulling them from under that caller.
    auto Watch = std::make_shared<TComponentWatch>(Chosen);
    QTimer::singleShot(0, QApplication::instance(), [Watch] {
        detail::Guarded([&] {
            if (auto* Item = static_cast<TMenuItem*>(Watch->Watched()))
                Item->Click();
        });
    });
}

} // namespace rizeriveva
