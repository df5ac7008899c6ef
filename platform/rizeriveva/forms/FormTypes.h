#pragma once

// The values that describe a form's window, with the names stored layouts give them. Apart from
// the form class, so that the form's window roles (detail/) can speak of them too.

#include <rizeriveva/registry/NameTables.h>

#include <functional>

namespace rizeriveva {

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm };
const TEnumNames<TFormStyle>& FormStyleNames();

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
const TEnumNames<TPosition>& PositionNames();

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
const TEnumNames<TWindowState>& WindowStateNames();

enum TCloseAction { caNone, caHide, caFree, caMinimize };

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
const TSetNames& BorderIconNames();

// What became of the last request to activate a form's window (Show): none made yet, no
// answer yet, the window became active, or the windowing system left it inactive.
enum TActivationAnswer { aaNone, aaPending, aaGranted, aaRefused };

// What changed of the looks of a window that a form stands for (detail::FormAccess::StandFor):
// its title or modified mark, or its icon.
enum TWindowLookChange { wlTitle, wlIcon };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TActivationAnswerEvent = std::function<void(TObject* Sender, TActivationAnswer Answer)>;
using TWindowLookEvent = std::function<void(TWindowLookChange Change)>;

} // namespace rizeriveva
