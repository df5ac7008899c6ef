#include "FaceBar.h"

namespace qtface {

FaceBar::FaceBar(QMdiArea* Area, QWidget* Parent) : TaskBar(Parent) {
    attachMdiArea(Area);
}

// The face's calls tell of windows, not of their buttons: a button is found where it stands, the
// buttons side by side from the bar's left edge, each the widget under its own left end.
int FaceBar::ButtonWidth(int Index) const {
    if (Index < 0 || Index >= count())
        return -1;
    const int Middle = height() / 2;
    int Left = 0;
    for (int K = 0;; ++K) {
        const QWidget* Button = childAt(Left, Middle);
        if (!Button || Button->width() <= 0)
            return -1;
        if (K == Index)
            return Button->width();
        Left += Button->width();
    }
}

} // namespace qtface
