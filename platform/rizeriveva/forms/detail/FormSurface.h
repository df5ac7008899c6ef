#pragma once

// The widget that is a form's client area: it holds the form's controls and, when the form
// scrolls, the scroll bars along its bottom and right edges, which stay above the controls.
// Layer-internal.

#include <QWidget>

#include <functional>

class QScrollBar;

namespace rizeriveva::detail {

class FormSurface : public QWidget {
public:
    FormSurface();

    // Runs when the user moves a scroll bar, with its new position.
    std::function<void(Qt::Orientation, int)> OnScrolled;

    // Null until a bar in that direction was first shown.
    QScrollBar* ScrollBar(Qt::Orientation Orientation) const;
    // The thickness of a scroll bar in the current style.
    int ScrollBarExtent() const;
    // Shows the bars asked for along the edges of the surface and hides the others.
    void ShowScrollBars(bool Horizontal, bool Vertical);

protected:
    // An MDI parent's Tab goes round its own controls only (MDIPanes.h).
    bool focusNextPrevChild(bool Next) override;
    void childEvent(QChildEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    QScrollBar* MakeScrollBar(Qt::Orientation Orientation);
    void PlaceScrollBars();
    void KeepScrollBarsOnTop();

    QScrollBar* FHorizontal = nullptr;
    QScrollBar* FVertical = nullptr;
    QWidget* FCorner = nullptr; // covers what lies under the corner between the two bars
};

} // namespace rizeriveva::detail
