#include "TaskRow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

namespace peer {

TaskRow::TaskRow(QMdiArea* Area, QWidget* Parent) : QWidget(Parent) {
    FGroup.setExclusive(true);
    setFixedHeight(25);
    connect(Area, &QMdiArea::subWindowActivated, this, &TaskRow::PressButton);
}

void TaskRow::ChildAdded(QMdiSubWindow* Window, const QString& Caption, const QIcon& Regular,
                         const QIcon& Hot) {
    AddButton(Window, Caption, Regular, Hot);
    connect(Window, &QObject::destroyed, this, [this](QObject* Gone) { RemoveButtons(Gone); });
}

int TaskRow::ButtonWidth(int Index) const {
    return Index >= 0 && Index < ButtonCount() ? FButtons[Index].Button->width() : -1;
}

void TaskRow::AddButton(QMdiSubWindow* Window, const QString& Caption, const QIcon& Regular,
                        const QIcon& Hot) {
    auto* Button = new QToolButton(this);
    Button->setCheckable(true);
    Button->setAutoRaise(FFlat);
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Button->setText(Caption);
    FGroup.addButton(Button);
    FButtons.push_back({Window, Button, Regular, Hot});
    ShowPictures(FButtons.back());
    connect(Button, &QToolButton::clicked, Window, [Window] {
        if (Window->isMinimized() || Window->isMaximized())
            Window->showNormal();
        Window->mdiArea()->setActiveSubWindow(Window);
    });
    Arrange();
    Button->show();
}

void TaskRow::RemoveButtons(const QObject* Window) {
    const auto Gone = std::remove_if(FButtons.begin(), FButtons.end(), [&](const Entry& E) {
        if (E.Window != Window)
            return false;
        FGroup.removeButton(E.Button);
        delete E.Button;
        return true;
    });
    FButtons.erase(Gone, FButtons.end());
}

void TaskRow::PressButton(const QMdiSubWindow* Window) {
    for (const Entry& E : FButtons)
        if (E.Window == Window)
            E.Button->setChecked(true);
}

void TaskRow::SetButtonWidth(int Width) {
    FButtonWidth = Width;
    Arrange();
}

void TaskRow::SetFlatButtons(bool Flat) {
    FFlat = Flat;
    for (const Entry& E : FButtons)
        E.Button->setAutoRaise(Flat);
}

void TaskRow::SetUseHotGlyphs(bool Use) {
    FHotGlyphs = Use;
    for (const Entry& E : FButtons)
        ShowPictures(E);
}

void TaskRow::ShowPictures(const Entry& Of) {
    QIcon Icon = Of.Regular;
    if (FHotGlyphs)
        Icon.addPixmap(Of.Hot.pixmap(16, 16), QIcon::Active);
    Of.Button->setIcon(Icon);
}

void TaskRow::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Arrange();
}

void TaskRow::Arrange() {
    if (FButtons.empty())
        return;
    const int Count = static_cast<int>(FButtons.size());
    const int Width = Count * FButtonWidth > width() ? width() / Count : FButtonWidth;
    for (int K = 0; K < Count; ++K)
        FButtons[K].Button->setGeometry(K * Width, 0, Width, height());
}

} // namespace peer
