#pragma once

// The client area of an MDI parent form: Qt's MDI area on the form's surface, below the aligned
// controls, with the form's MDI children in creation order. Layer-internal.

#include <rizeriveva/core/Classes.h>

#include <vector>

class QMdiArea;
class QWidget;

namespace rizeriveva {

class TCustomForm;

namespace detail {

class MDIClientArea {
public:
    MDIClientArea(TCustomForm& Form, QWidget* Surface);
    ~MDIClientArea();
    MDIClientArea(const MDIClientArea&) = delete;
    MDIClientArea& operator=(const MDIClientArea&) = delete;

    QMdiArea* Area() const { return FArea; }
    // Takes the rest that the aligned controls leave.
    void SetBounds(const TRect& Rest);

    const std::vector<TCustomForm*>& Children() const { return FChildren; }
    void Adopt(TCustomForm* Child) { FChildren.push_back(Child); }
    void Forget(TCustomForm* Child) { std::erase(FChildren, Child); }
    TCustomForm* ActiveChild() const;
    void Next();
    void Previous();

    // Where a new child of ChildHeight goes by default: cascaded from the top-left corner, one
    // caption height (Step) further for each new child, starting over when the next one would
    // reach below the area.
    int NextCascadeOffset(int ChildHeight, int Step);

private:
    QMdiArea* FArea; // a child widget of the form's surface, deleted here
    std::vector<TCustomForm*> FChildren;
    int FNextCascade = 0;
};

} // namespace detail

} // namespace rizeriveva
