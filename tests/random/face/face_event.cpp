/*
 * Draws random host calls and user input for the task bar from a seed, and writes lists of them as
 * text that can be read back. PlanFaceSession makes one event after another, by AnyEvent or, early
 * in a crowded session, mostly by adding windows; it then settles what the host does during a
 * warning box. FormatFaceEvent and ParseFaceEvents agree on the line's layout, so a change to one
 * must be made to both. The draws come from one Draw in a fixed order, and one added or removed
 * changes the rest of that seed's session.
 */
#include "face_event.h"

#include "event_text.h"
#include "random_draw.h"

#include <array>
#include <stdexcept>

namespace {

struct KindInfo {
    FaceEventKind Kind;
    const char* Name;
    // What the host does, for the comment of a printed list.
    const char* HostCall;
};

// Rows are found by Kind or by Name, not by position, so their order is free. The size is spelled
// out: with fewer rows than that, the remaining ones would have a null Name.
constexpr std::array<KindInfo, 24> Kinds{{
    {FaceEventKind::AddSubWindow, "AddSubWindow", "area[A]->addSubWindow(document)->show()"},
    {FaceEventKind::AddTopLevel, "AddTopLevel", "bar->addWindow(window); window->show()"},
    {FaceEventKind::NewSecondMain, "NewSecondMain",
     "a second main window with A subwindows; bar->attachMdiArea(its area)"},
    {FaceEventKind::DeleteSecondMain, "DeleteSecondMain", "delete the second main window"},
    {FaceEventKind::AddWindow, "AddWindow", "bar->addWindow(window[A])"},
    {FaceEventKind::RemoveWindow, "RemoveWindow", "bar->removeWindow(window[A])"},
    {FaceEventKind::RemoveSubWindow, "RemoveSubWindow", "its area->removeSubWindow(window[A])"},
    {FaceEventKind::Close, "Close", "window[A]->close()"},
    {FaceEventKind::Hide, "Hide", "window[A]->hide()"},
    {FaceEventKind::Show, "Show", "window[A]->show()"},
    {FaceEventKind::Delete, "Delete", "delete window[A]"},
    {FaceEventKind::Minimize, "Minimize", "window[A]->showMinimized()"},
    {FaceEventKind::Maximize, "Maximize", "window[A]->showMaximized()"},
    {FaceEventKind::ShowNormal, "ShowNormal", "window[A]->showNormal()"},
    {FaceEventKind::Retitle, "Retitle", "window[A]->setWindowTitle(Text)"},
    {FaceEventKind::SetModified, "SetModified", "window[A]->setWindowModified(B)"},
    {FaceEventKind::ClickButton, "ClickButton", "a click on button A"},
    {FaceEventKind::AltKey, "AltKey", "Alt+A typed"},
    {FaceEventKind::CtrlTab, "CtrlTab", "Ctrl+Tab typed (B: with Shift)"},
    {FaceEventKind::ClickInto, "ClickInto", "a click into window[A]"},
    {FaceEventKind::ActivateWindow, "ActivateWindow", "the window manager activates window[A]"},
    {FaceEventKind::MinimizeMain, "MinimizeMain", "main window A minimized"},
    {FaceEventKind::ActivateMain, "ActivateMain", "main window A brought back and activated"},
    {FaceEventKind::ProcessEvents, "ProcessEvents", "the event loop runs"},
}};

const KindInfo& InfoOf(FaceEventKind Kind) {
    for (const KindInfo& Info : Kinds)
        if (Info.Kind == Kind)
            return Info;
    throw std::logic_error("event kind without a name");
}

// Asked both when writing and when reading; a kind that carries text must be named here, or its
// text is lost from the printed line.
bool HasText(FaceEventKind Kind) {
    return Kind == FaceEventKind::Retitle;
}

// Indexed by BoxAction, so the order must follow that enum: 4, BoxRemovesNewWindow, picks the
// fifth entry. The entry for 0 is not printed.
const char* const BoxWords[BoxActionCount] = {"",
                                              "deletes the window being added",
                                              "deletes the oldest window with a button",
                                              "deletes the last subwindow of that area",
                                              "removeWindow(the window being added)",
                                              "close(the window being added)",
                                              "deletes the second main window"};

// Each trait is a bit of its own, so they combine: 5 = 1 + 4 gives ", kept on close, registered
// hidden". The leading comma lets the result follow the host call directly.
std::string TraitWords(int Traits) {
    std::string Words;
    if (Traits & KeptOnClose)
        Words += ", kept on close";
    if (Traits & RefusesClose)
        Words += ", refuses to close";
    if (Traits & RegisteredHidden)
        Words += ", registered hidden";
    return Words;
}

// Titles with what a caption may get wrong: a key mark, placeholders, runs of them.
std::string AnyTitle(Draw& D) {
    // Pieces are joined without a separator, so neighbours can form new marks: "[" and "*]" make
    // the placeholder [*], and "&" with "&&" a run of three. A count of 0 gives an empty title.
    static const char* const Pieces[] = {"Doc",    "&", "[*]", "&&", " ",    "B&W",
                                         "[*][*]", "x", "[",   "*]", "Notes"};
    std::string Title;
    for (int Count = D.Between(0, 4); Count > 0; --Count)
        Title += Pieces[D.Below(static_cast<int>(std::size(Pieces)))];
    return Title;
}

FaceEvent AnyEvent(Draw& D) {
    struct Weighted {
        FaceEventKind Kind;
        int Weight;
    };
    // The weights are relative and add up to 102, so a 12 comes in just under 12% of the draws.
    static constexpr Weighted Weights[] = {{FaceEventKind::AddSubWindow, 12},
                                           {FaceEventKind::AddTopLevel, 6},
                                           {FaceEventKind::NewSecondMain, 2},
                                           {FaceEventKind::DeleteSecondMain, 1},
                                           {FaceEventKind::AddWindow, 3},
                                           {FaceEventKind::RemoveWindow, 3},
                                           {FaceEventKind::RemoveSubWindow, 2},
                                           {FaceEventKind::Close, 6},
                                           {FaceEventKind::Hide, 3},
                                           {FaceEventKind::Show, 4},
                                           {FaceEventKind::Delete, 3},
                                           {FaceEventKind::Minimize, 4},
                                           {FaceEventKind::Maximize, 3},
                                           {FaceEventKind::ShowNormal, 2},
                                           {FaceEventKind::Retitle, 4},
                                           {FaceEventKind::SetModified, 3},
                                           {FaceEventKind::ClickButton, 12},
                                           {FaceEventKind::AltKey, 4},
                                           {FaceEventKind::CtrlTab, 5},
                                           {FaceEventKind::ClickInto, 6},
                                           {FaceEventKind::ActivateWindow, 4},
                                           {FaceEventKind::MinimizeMain, 2},
                                           {FaceEventKind::ActivateMain, 4},
                                           {FaceEventKind::ProcessEvents, 4}};
    FaceEvent Event;
    Event.Kind = D.Weighted(Weights, static_cast<int>(std::size(Weights))).Kind;
    switch (Event.Kind) {
    case FaceEventKind::AddSubWindow:
        Event.A = D.Chance(75) ? 0 : 1;
        // Any mix of the three trait bits, 0 to 7. Below(8) gives 0 too, one time in eight, so
        // about 65% of these windows have no trait: 60% plus 40% / 8.
        Event.B = D.Chance(60) ? 0 : D.Below(8);
        break;
    case FaceEventKind::AddTopLevel:
        Event.B = D.Chance(60) ? 0 : D.Below(8);
        break;
    case FaceEventKind::NewSecondMain:
        Event.A = D.Below(4);
        break;
    case FaceEventKind::SetModified:
    case FaceEventKind::CtrlTab:
        Event.A = D.Below(300);
        Event.B = D.Below(2);
        break;
    case FaceEventKind::Retitle:
        Event.A = D.Below(300);
        Event.B = D.Below(2);
        Event.Text = AnyTitle(D);
        break;
    case FaceEventKind::AltKey:
        Event.A = D.Between(1, 9);
        break;
    case FaceEventKind::MinimizeMain:
    case FaceEventKind::ActivateMain:
        Event.A = D.Below(2);
        break;
    default:
        // Drawn without knowing what will be open, so it may exceed the number of windows or
        // buttons. Kinds that need no number, such as ProcessEvents, draw one too.
        Event.A = D.Below(300);
        break;
    }
    return Event;
}

} // namespace

std::string FormatFaceEvent(const FaceEvent& Event) {
    const KindInfo& Info = InfoOf(Event.Kind);
    std::string Line = std::string(Info.Name) + " " + std::to_string(Event.A) + " " +
                       std::to_string(Event.B) + " " + std::to_string(Event.Box);
    // The text goes before the # because it is read back; what follows the mark is for the reader.
    // The call keeps its letters: in Close 7 0 0, the A of window[A] stands for 7.
    if (HasText(Event.Kind))
        Line += " " + Quoted(Event.Text);
    Line += std::string("  # ") + Info.HostCall;
    if (Event.Kind == FaceEventKind::AddSubWindow || Event.Kind == FaceEventKind::AddTopLevel)
        Line += TraitWords(Event.B);
    if (Event.Box > 0 && Event.Box < BoxActionCount)
        Line += std::string("; its warning box ") + BoxWords[Event.Box];
    return Line;
}

std::string FormatFaceEvents(const FaceEventList& Events) {
    return FormatEventList<FaceEvent>(Events, FormatFaceEvent);
}

FaceEventList ParseFaceEvents(const std::string& Text) {
    FaceEventList Events;
    ReadEventLines(Text, [&](const std::string& Name, std::istream& In, const LineFault& Fail) {
        const KindInfo* Info = FindKind(Kinds, Name);
        if (!Info)
            Fail("unknown event");
        FaceEvent Event;
        Event.Kind = Info->Kind;
        // The third number is required for each kind, also for those that open no box: Close 7 0
        // is refused, Close 7 0 0 is read.
        if (!(In >> Event.A >> Event.B >> Event.Box))
            Fail("expected three numbers");
        if (Event.Box < 0 || Event.Box >= BoxActionCount)
            Fail("no such box action");
        if (HasText(Event.Kind) && !Unquote(In, Event.Text))
            Fail("expected a quoted text");
        Events.push_back(Event);
    });
    return Events;
}

SeededPlan<FaceEvent> PlanFaceSession(std::uint64_t Seed, int EventCount) {
    Draw D = Draw::ForSeed(Seed);
    SeededPlan<FaceEvent> Plan;
    Plan.Seed = Seed;
    const bool Crowded = Seed % 64 == 7;
    if (Crowded)
        EventCount = std::min(EventCount, 420);
    // 300 is more than the bar's 256 slots, so windows are also added when it is full.
    Plan.Cap = Crowded ? 300 : D.Between(2, 14);
    for (int K = 0; K < EventCount; ++K) {
        FaceEvent Event;
        // About 289 of the first 340 events (85%) add windows, enough to pass the 255th. The &&
        // keeps other seeds from spending a draw here.
        if (Crowded && K < 340 && D.Chance(85)) {
            // Mostly windows of their own, which cost less than subwindows to lay out; now and
            // then the host acts while the warning box is open.
            Event.Kind = D.Chance(70) ? FaceEventKind::AddTopLevel : FaceEventKind::AddSubWindow;
            Event.A = D.Chance(70) ? 0 : 1;
            Event.B = D.Chance(80) ? 0 : D.Below(8);
            // In 3% of the subwindow adds a second main window with one to three subwindows comes
            // instead. The assignment replaces the whole event, Box included, so Box has to be
            // drawn after it.
            if (Event.Kind == FaceEventKind::AddSubWindow && D.Chance(3))
                Event = {FaceEventKind::NewSecondMain, D.Between(1, 3), 0, 0, {}};
        } else {
            Event = AnyEvent(D);
        }
        // The box opens only on a crowded bar.
        if (Crowded &&
            (Event.Kind == FaceEventKind::AddSubWindow ||
             Event.Kind == FaceEventKind::AddTopLevel ||
             Event.Kind == FaceEventKind::NewSecondMain || Event.Kind == FaceEventKind::AddWindow ||
             Event.Kind == FaceEventKind::Show))
            Event.Box = D.Chance(50) ? 0 : D.Below(BoxActionCount);
        // Box is settled by now: in a crowded session the kinds that can open the box get 0 in
        // about 57% of cases (50% plus 50% / 7), otherwise an action from 1 to 6. In other
        // sessions it stays 0 and costs no draw.
        Plan.Events.push_back(Event);
    }
    return Plan;
}
