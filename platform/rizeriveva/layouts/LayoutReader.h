#pragma once

// Reading a stored layout into a component, normally a form while it is constructed
// (TForm(AOwner, TLayoutLoader("TDEMOCHILD")) does it, LayoutLoader.h). In the order the layout
// lists them, the reader
//  - sets the root's own properties;
//  - creates each component by its registered class name, owned by the root, with csLoading
//    set, names it, parents a control to the windowed control that encloses it, and sets its
//    properties through their setters;
// and once every component exists it places siblings in their stored TabOrder, resolves
// references to other components (also to ones listed later), connects the root class's
// handlers, and ends loading (Loaded) on each component in creation order, the root last.
// No handler runs while reading: each component is loading, and handlers are connected last.
//
// Embedded layouts are the resources ":/layouts/NAME.layout". A picture file named in a
// layout ('images/newchild_a.xpm') is relative to the layout's picture folder, the root of the
// program's resources (":/images/newchild_a.xpm"); it must be an XPM file.
//
// A layout's positions, sizes and font heights are in pixels at its PixelsPerInch (96 when it
// does not say). Qt already scales its device-independent pixels to the screen, so on a
// screen whose logical density Qt reports as 96 (nearly always) nothing changes; otherwise
// those values are scaled by screen / layout density, and the form's PixelsPerInch becomes the
// screen's.
//
// Errors throw ELayoutError naming the layout, the line and what was expected there. The
// components created until then are destroyed; the root stays as the error left it (a form
// whose constructor fails is destroyed by the unwinding).

#include <rizeriveva/layouts/LayoutText.h>

#include <rizeriveva/core/Classes.h>

#include <typeinfo>

namespace rizeriveva {

struct TLayoutSource {
    String Name; // how errors name the layout: "TDEMOCHILD"
    String Text;
    String PictureFolder = ":/";
    int ScreenPixelsPerInch = 0; // 0: the primary screen's logical density
    TLayoutLimits Limits{};
};

// The embedded layout NAME; throws ELayoutError when the program has none of that name.
TLayoutSource LayoutResource(const String& Name);

void ReadComponentLayout(TComponent& Root, const TLayoutSource& Source);

} // namespace rizeriveva
