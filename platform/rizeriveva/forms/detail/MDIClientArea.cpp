#include <rizeriveva/forms/detail/MDIClientArea.h>

#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/MDIKeys.h>
#include <rizeriveva/forms/detail/MDIStackingOrder.h>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace rizeriveva::detail {

MDIClientArea::MDIClientArea(TControl& Form, QWidget* Surface) : FArea(new QMdiArea(Surface)) {
    FArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    FArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RegisterWidget(FArea, &Form);
    TakeMDIKeysBack();
    FormActivation::WatchMDIClient(FArea);
    FArea->show();
}

MDIClientArea::~MDIClientArea() {
    // No event may lead back to the form while the area goes.
    UnregisterWidget(FArea);
    delete FArea;
}

void MDIClientArea::SetBounds(const TRect& Rest) {
    FArea->setGeometry(WidgetGeometry(Rest.Left, Rest.Top, Rest.Width(), Rest.Height()));
}

TControl* MDIClientArea::ActiveChild() const {
    return FormOf(FArea->currentSubWindow());
}

void MDIClientArea::Next() {
    ActivateNextChild(*FArea);
}

void MDIClientArea::Previous() {
    ActivatePreviousChild(*FArea);
}

int MDIClientArea::NextCascadeOffset(int ChildHeight, int Step) {
    const int Available = FArea->viewport()->height();
    int Index = FNextCascade;
    if (Index > 0 && static_cast<long long>(Index) * Step + ChildHeight > Available)
        Index = 0;
    FNextCascade = Index + 1;
    return Index * Step;
}

} // namespace rizeriveva::detail
