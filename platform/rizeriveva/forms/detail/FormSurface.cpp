#include <rizeriveva/forms/detail/FormSurface.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/MDIPanes.h>

#include <QApplication>
#include <QChildEvent>
#include <QMdiArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace rizeriveva::detail {

namespace {

// As the classic scroll bars step: a line is a few pixels, a page is what shows.
constexpr int ScrollLineStep = 8;

} // namespace

FormSurface::FormSurface() {
    setAutoFillBackground(true);
}

QScrollBar* FormSurface::ScrollBar(Qt::Orientation Orientation) const {
    return Orientation == Qt::Horizontal ? FHorizontal : FVertical;
}

QScrollBar* FormSurface::MakeScrollBar(Qt::Orientation Orientation) {
    QScrollBar*& Bar = Orientation == Qt::Horizontal ? FHorizontal : FVertical;
    if (!Bar) {
        Bar = new QScrollBar(Orientation, this);
        Bar->setSingleStep(ScrollLineStep);
        Bar->setFocusPolicy(Qt::NoFocus);
        Bar->hide();
        connect(Bar, &QScrollBar::valueChanged, this, [this, Orientation](int Position) {
            if (OnScrolled)
                Guarded([&] { OnScrolled(Orientation, Position); });
        });
    }
    return Bar;
}

int FormSurface::ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void FormSurface::ShowScrollBars(bool Horizontal, bool Vertical) {
    if (Horizontal)
        MakeScrollBar(Qt::Horizontal);
    if (Vertical)
        MakeScrollBar(Qt::Vertical);
    if (Horizontal && Vertical && !FCorner) {
        FCorner = new QWidget(this);
        FCorner->setAutoFillBackground(true);
    }
    if (FHorizontal)
        FHorizontal->setVisible(Horizontal);
    if (FVertical)
        FVertical->setVisible(Vertical);
    if (FCorner)
        FCorner->setVisible(Horizontal && Vertical);
    PlaceScrollBars();
    KeepScrollBarsOnTop();
}

void FormSurface::PlaceScrollBars() {
    const int Extent = ScrollBarExtent();
    const bool Horizontal = FHorizontal && !FHorizontal->isHidden();
    const bool Vertical = FVertical && !FVertical->isHidden();
    const int Across = std::max(0, width() - (Vertical ? Extent : 0));
    const int Down = std::max(0, height() - (Horizontal ? Extent : 0));
    if (Horizontal)
        FHorizontal->setGeometry(0, Down, Across, std::min(Extent, height()));
    if (Vertical)
        FVertical->setGeometry(Across, 0, std::min(Extent, width()), Down);
    if (FCorner && !FCorner->isHidden())
        FCorner->setGeometry(Across, Down, Extent, Extent);
}

void FormSurface::KeepScrollBarsOnTop() {
    for (QWidget* Part :
         {static_cast<QWidget*>(FHorizontal), static_cast<QWidget*>(FVertical), FCorner})
        if (Part && !Part->isHidden())
            Part->raise();
}

bool FormSurface::focusNextPrevChild(bool Next) {
    // Qt's chain would go on into the client area and activate whichever child comes next in it.
    if (auto* Area = findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly))
        return FocusNextOwnControl(*this, *Area, Next);
    return QWidget::focusNextPrevChild(Next);
}

// A control made while the bars show would otherwise lie above them.
void FormSurface::childEvent(QChildEvent* Event) {
    QWidget::childEvent(Event);
    if (Event->added() && (FHorizontal || FVertical))
        KeepScrollBarsOnTop();
}

void FormSurface::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PlaceScrollBars();
}

// The wheel scrolls the form wherever the mouse is over it, as it does over the bar.
void FormSurface::wheelEvent(QWheelEvent* Event) {
    QScrollBar* Bar = FVertical && !FVertical->isHidden() ? FVertical : FHorizontal;
    if (Bar && !Bar->isHidden() && Event->angleDelta().y() != 0) {
        QApplication::sendEvent(Bar, Event);
        return;
    }
    QWidget::wheelEvent(Event);
}

} // namespace rizeriveva::detail
