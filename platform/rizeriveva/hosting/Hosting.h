#pragma once

// What a program of plain Qt needs of the layer to show the class library's controls among
// widgets of its own and to have forms stand for windows of its own (the task bar's Qt face is
// such a program's part): the one door to the layer for code outside it, so that such code
// builds on no header of the layer's private detail. Qt's types are only named here.

#include <rizeriveva/forms/FormTypes.h>

#include <functional>

class QIcon;
class QWidget;

namespace rizeriveva {

class TBitmap;
class TCustomForm;
class TWinControl;

// Places Control, which has no parent, in Host, a widget that the layer did not make, at its
// bounds in Host's coordinates: it shows while Host shows, and has its window. Whoever owns
// Control ends it before Host goes.
void PlaceControlInWidget(TWinControl* Control, QWidget* Host);

// Makes Form stand for Window, a top-level widget or an MDI subwindow that the layer did not
// make: showing, restoring and bringing the form forward does so to Window; Window's activation
// and state are the form's; the form ends when Window goes or its owner closes it for good.
// LooksChanged, where given, hears of a change of Window's title, modified mark or icon, from
// the one filter the form keeps on Window. False, and nothing changes, when Window can be no
// form's window.
bool StandFormForWindow(TCustomForm* Form, QWidget* Window, TWindowLookEvent LooksChanged = {});

// Where the window that Form stands for is active now (its area's active subwindow, or the
// application's active window), Form becomes the active form, its OnActivate running, as if
// the window had just been activated: a window that was active before a form stood for it was
// told of by no activation. True when it is.
bool TakeWindowActivation(TCustomForm* Form);

// Regular and Hot become Icon's pictures at Side by Side pixels: its QIcon::Normal pixmap and
// its QIcon::Active one, Qt's picture under the mouse. A Qt picture carries its own
// transparency: no colour of it is keyed out. A bitmap whose mode the icon has no pixmap for is
// left as it is.
void AssignIconPictures(const QIcon& Icon, int Side, TBitmap& Regular, TBitmap& Hot);

// Runs Work where Qt enters the layer through the host's code (its event filters, its queued
// calls, its widgets' event handlers): an error that Work lets escape stops here and goes to the
// layer's reporter of escaped errors, as at every other entry (the application's OnException, or
// its message box), and Qt's frames are never unwound.
void RunAtQtEntry(const std::function<void()>& Work) noexcept;

} // namespace rizeriveva
