#include "FaceBar.h"

namespace qtface {

FaceBar::FaceBar(QMdiArea* Area, QWidget* Parent) : TaskBar(Parent) {
    attachMdiArea(Area);
}

int FaceBar::ButtonWidth(int Index) const {
    QWidget* Window = windowAt(Index);
    if (!Window)
        return -1;
    if (Window != FFoundWindow || !FFoundButton) {
        FFoundWindow = Window;
        FFoundButton = FindButton(Index);
    }
    return FFoundButton ? FFoundButton->width() : -1;
}

// The face's calls tell of windows, not of their buttons: a button is found where it stands, the
// buttons side by side from the bar's left edge, each the widget under its own left end.
QWidget* FaceBar::FindButton(int Index) const {
    const int Middle = height() / 2;
    int Left = 0;
    for (int K = 0;; ++K) {
        QWidget* Button = childAt(Left, Middle);
        if (!Button || Button->width() <= 0)
            return nullptr;
        if (K == Index)
            return Button;
        Left += Button->width();
    }
}

} // namespace qtface
