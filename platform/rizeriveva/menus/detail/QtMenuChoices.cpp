/*
 * Turns a tree of menu items into Qt actions and finds the item behind a chosen action. Building
 * numbers the entries that are neither separators nor sub-menus, across all levels, by their place
 * in one flat list of watches. The lookup reads that number back, so it fits only the menu built
 * last.
 */
#include <rizeriveva/menus/detail/QtMenuChoices.h>

#include <rizeriveva/core/detail/QtShortCut.h>
#include <rizeriveva/menus/MenuItem.h>

#include <QAction>
#include <QMenu>
#include <QString>

namespace rizeriveva::detail {

void QtMenuChoices::Build(QMenu& Menu, TMenuItem& Root) {
    FItems.clear();
    AddItems(Menu, Root);
}

void QtMenuChoices::AddItems(QMenu& Menu, TMenuItem& Parent) {
    for (int I = 0; I < Parent.Count(); ++I) {
        TMenuItem* Item = Parent.Items(I);
        if (Item->IsLine()) {
            Menu.addSeparator();
            continue;
        }
        // Qt reads "&" and "&&" in an action's text as the items' captions mean them.
        const QString Text = QString::fromStdString(Item->Caption());
        QAction* Action = nullptr;
        if (Item->Count() > 0) {
            QMenu* SubMenu = Menu.addMenu(Text);
            AddItems(*SubMenu, *Item);
            Action = SubMenu->menuAction();
        } else {
            Action = Menu.addAction(Text);
            Action->setShortcut(ToKeySequence(Item->ShortCut()));
            // Taken before the push, the size is the index the new watch gets: 0 for the first
            // entry.
            Action->setData(static_cast<qlonglong>(FItems.size()));
            FItems.push_back(std::make_unique<TComponentWatch>(Item));
        }
        Action->setEnabled(Item->Enabled());
        // Must come before setChecked, which Qt ignores on an action that is not checkable.
        Action->setCheckable(Item->Checked());
        Action->setChecked(Item->Checked());
    }
}

TMenuItem* QtMenuChoices::ItemOf(const QAction* Chosen) const {
    if (!Chosen)
        return nullptr;
    bool IsIndex = false;
    // A sub-menu's action carries no data; without the flag its 0 would pass for the first entry.
    const qlonglong Index = Chosen->data().toLongLong(&IsIndex);
    if (!IsIndex || Index < 0 || Index >= static_cast<qlonglong>(FItems.size()))
        return nullptr;
    return static_cast<TMenuItem*>(FItems[static_cast<std::size_t>(Index)]->Watched());
}

} // namespace rizeriveva::detail
