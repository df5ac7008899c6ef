#pragma once

// The client area of an MDI parent form: Qt's MDI area on the form's surface, below the aligned
// controls, with the form's MDI children in creation order. The children are known by their
// controls; the frames that show them (MDIChildFrame) join and leave. Layer-internal.

#include <rizeriveva/core/Classes.h>

#include <vector>

class QMdiArea;
class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

class MDIClientArea {
public:
    MDIClientArea(TControl& Form, QWidget* Surface);
    ~MDIClientArea();
    MDIClientArea(const MDIClientArea&) = delete;
    MDIClientArea& operator=(const MDIClientArea&) = delete;

    QMdiArea* Area() const { return FArea; }
    // Takes the rest that the aligned controls leave.
    void SetBounds(const TRect& Rest);

    const std::vector<TControl*>& Children() const { return FChildren; }
    void Adopt(TControl* Child) { FChildren.push_back(Child); }
    void Forget(TControl* Child) { std::erase(FChildren, Child); }
    TControl* ActiveChild() const;
    // By the stacking order (MDIStackingOrder.h), as the MDI keys go.
    void Next();
    void Previous();

    // Where a new child of ChildHeight goes by default: cascaded from the top-left corner, one
    // caption height (Step) further for each new child, starting over when the next one would
    // reach below the area.
    int NextCascadeOffset(int ChildHeight, int Step);

private:
    QMdiArea* FArea; // a child widget of the form's surface, deleted here
    std::vector<TControl*> FChildren;
    int FNextCascade = 0;
};

} // namespace detail

} // namespace rizeriveva
