/*
 * Draws random user events from a seed and turns lists of them into text and back. PlanSession
 * seeds one Draw, settles how many children may be open, then has AnyEvent choose a kind by weight
 * and fill in the numbers or text for it. FormatEvent and ParseEvents share the Kinds table, so a
 * planned list can be printed and read back. The plan hangs on the order of the draws: one added,
 * dropped or moved changes what a seed gives from there on.
 */
#include "random_event.h"

#include "event_text.h"
#include "random_draw.h"
#include "random_keys.h"
#include <rizeriveva/component/HZTaskBar.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

using namespace rizeriveva;

namespace {

struct KindInfo {
    EventKind Kind;
    const char* Name;
    // Whether a quoted text follows the two numbers: FormatEvent writes it and ParseEvents demands
    // it by this same flag.
    bool HasText;
};

// A new kind needs a row here and a larger array size; without a row InfoOf throws when the event
// is printed. The names are what saved lists hold, so renaming one makes older lists fail as
// unknown events.
constexpr std::array<KindInfo, 19> Kinds{{
    {EventKind::NewChild, "NewChild", false},
    {EventKind::ClickTaskButton, "ClickTaskButton", false},
    {EventKind::HoverTaskButton, "HoverTaskButton", false},
    {EventKind::ClickTitleBar, "ClickTitleBar", false},
    {EventKind::DoubleClickTitle, "DoubleClickTitle", false},
    {EventKind::TitleBarButton, "TitleBarButton", false},
    {EventKind::ClickIntoChild, "ClickIntoChild", false},
    {EventKind::Key, "Key", false},
    {EventKind::ClickCheckBox, "ClickCheckBox", false},
    {EventKind::SpaceOnCheckBox, "SpaceOnCheckBox", false},
    {EventKind::FieldType, "FieldType", true},
    {EventKind::FieldPaste, "FieldPaste", true},
    {EventKind::FieldKey, "FieldKey", false},
    {EventKind::FieldArrow, "FieldArrow", false},
    {EventKind::ResizeMain, "ResizeMain", false},
    {EventKind::Hover, "Hover", false},
    {EventKind::ClickAt, "ClickAt", false},
    {EventKind::TypeText, "TypeText", true},
    {EventKind::ProcessEvents, "ProcessEvents", false},
}};

const KindInfo& InfoOf(EventKind Kind) {
    for (const KindInfo& Info : Kinds)
        if (Info.Kind == Kind)
            return Info;
    throw std::logic_error("event kind without a name");
}

std::string WidthText(Draw& D) {
    // Both ends of the 32-bit range and the values one past them, numbers around 50 and 300, and
    // texts that are no plain integer, such as 1e3 or a lone sign. For the last row, 4 * 172 = 688
    // and 16 * 43 = 688.
    static const char* const Fixed[] = {
        "-2147483648", "2147483647", "-1073741824", "2147483648", "-2147483649", "0", "-1", "1",
        "49", "50", "51", "299", "300", "301", "1000", "", "-", "+", "abc", "1.5", " 12",
        "99999999999", "1e3", "200",
        // Widths whose product with a few buttons fills the stored bar's 688 pixels exactly.
        "172", "86", "344", "43"};
    std::string Text;
    switch (D.Below(3)) {
    case 0:
        Text = Fixed[D.Below(std::size(Fixed))];
        break;
    case 1:
        Text = std::to_string(D.Between(-100, 1000));
        break;
    default:
        Text = std::to_string(D.Int32());
        break;
    }
    return Text;
}

std::string TypedText(Draw& D) {
    static const char Characters[] = "ab19-+ .\n";
    std::string Text;
    // One to five characters; the - 1 keeps the array's closing NUL out of the draw, so the index
    // runs from 0 to 8 over nine characters.
    for (int Count = D.Between(1, 5); Count > 0; --Count)
        Text += Characters[D.Below(sizeof Characters - 1)];
    return Text;
}

RandomEvent AnyEvent(Draw& D) {
    struct Weighted {
        EventKind Kind;
        int Weight;
    };
    // The weights add up to 100, so each reads as a percentage: 10 makes a kind come about once in
    // ten events.
    static constexpr Weighted Weights[] = {
        {EventKind::NewChild, 10},        {EventKind::ClickTaskButton, 10},
        {EventKind::HoverTaskButton, 4},  {EventKind::ClickTitleBar, 5},
        {EventKind::DoubleClickTitle, 2}, {EventKind::TitleBarButton, 8},
        {EventKind::ClickIntoChild, 4},   {EventKind::Key, 10},
        {EventKind::ClickCheckBox, 3},    {EventKind::SpaceOnCheckBox, 2},
        {EventKind::FieldType, 5},        {EventKind::FieldPaste, 4},
        {EventKind::FieldKey, 4},         {EventKind::FieldArrow, 4},
        {EventKind::ResizeMain, 4},       {EventKind::Hover, 3},
        {EventKind::ClickAt, 6},          {EventKind::TypeText, 2},
        {EventKind::ProcessEvents, 10}};
    const EventKind Kind = D.Weighted(Weights, static_cast<int>(std::size(Weights))).Kind;

    RandomEvent Event;
    Event.Kind = Kind;
    switch (Kind) {
    case EventKind::NewChild:
        Event.A = D.Below(4);
        break;
    case EventKind::ClickTaskButton:
    case EventKind::HoverTaskButton:
    case EventKind::ClickTitleBar:
    case EventKind::DoubleClickTitle:
    case EventKind::ClickIntoChild:
        // Drawn without knowing how many children or buttons will be open, so the number may well
        // exceed their count.
        Event.A = D.Below(300);
        break;
    case EventKind::TitleBarButton:
        Event.A = D.Below(300);
        // Not the window menu: drawn, it would change every seed's session. Sessions open
        // that menu with a ClickAt on its icon, and event lists can name it.
        Event.B = D.Below(4);
        break;
    case EventKind::Key:
        // Six in ten go to the keys before FirstPlainKey, the rest to those from it to the table's
        // end; FieldKey below draws from the second part only.
        Event.A = D.Chance(60) ? D.Below(FirstPlainKey) : D.Between(FirstPlainKey, KeyCount() - 1);
        break;
    case EventKind::FieldKey:
        Event.A = D.Between(FirstPlainKey, KeyCount() - 1);
        break;
    case EventKind::ClickCheckBox:
    case EventKind::SpaceOnCheckBox:
    case EventKind::FieldArrow:
        Event.A = D.Below(2);
        break;
    case EventKind::FieldType:
    case EventKind::FieldPaste:
        Event.Text = WidthText(D);
        break;
    case EventKind::ResizeMain:
        // Three sorts of size: 15% tiny, 30% of the remaining 85% (about 25%) a multiple of a
        // button width, and the other 60% or so free.
        if (D.Chance(15)) {
            Event.A = D.Between(1, 12);
            Event.B = D.Between(1, 12);
        } else if (D.Chance(30)) {
            // A bar exactly as wide as a few buttons of a usual width (the window is resized
            // by its client area: nothing draws a frame here).
            static constexpr int Widths[] = {50, 100, 150, 200, 300};
            Event.A = Widths[D.Below(5)] * D.Between(1, 6);
            Event.B = D.Between(200, 600);
        } else {
            Event.A = D.Between(100, 1100);
            Event.B = D.Between(100, 800);
        }
        break;
    case EventKind::Hover:
    case EventKind::ClickAt:
        Event.A = D.Below(1000);
        Event.B = D.Below(1000);
        break;
    case EventKind::TypeText:
        Event.Text = TypedText(D);
        break;
    case EventKind::ProcessEvents:
        break;
    }
    return Event;
}

} // namespace

int KeyCount() {
    return static_cast<int>(std::size(Keys));
}

// The checked at() makes a key number outside the table an error instead of a read past its end.
const char* KeyName(int Key) {
    return Keys.at(Key).Name;
}

std::string FormatEvent(const RandomEvent& Event) {
    const KindInfo& Info = InfoOf(Event.Kind);
    std::string Line =
        std::string(Info.Name) + " " + std::to_string(Event.A) + " " + std::to_string(Event.B);
    if (Info.HasText)
        Line += " " + Quoted(Event.Text);
    if (Event.Kind == EventKind::Key || Event.Kind == EventKind::FieldKey)
        Line += std::string("  # ") + KeyName(Event.A);
    return Line;
}

std::string FormatEvents(const EventList& Events) {
    return FormatEventList<RandomEvent>(Events, FormatEvent);
}

EventList ParseEvents(const std::string& Text) {
    EventList Events;
    // Fail must not return: Info is dereferenced right after the check for an unknown name.
    ReadEventLines(Text, [&](const std::string& Name, std::istream& In, const LineFault& Fail) {
        const KindInfo* Info = FindKind(Kinds, Name);
        if (!Info)
            Fail("unknown event");
        RandomEvent Event;
        Event.Kind = Info->Kind;
        if (!(In >> Event.A >> Event.B))
            Fail("expected two numbers");
        if (Info->HasText && !Unquote(In, Event.Text))
            Fail("expected a quoted text");
        // Keys are checked while reading, since FormatEvent looks up their names by this number.
        // The other kinds' numbers are taken as they are.
        if ((Event.Kind == EventKind::Key || Event.Kind == EventKind::FieldKey) &&
            (Event.A < 0 || Event.A >= KeyCount()))
            Fail("no such key");
        Events.push_back(Event);
    });
    return Events;
}

// EventCount only cuts the list: for one seed, 100 events are the first 100 of 200.
SessionPlan PlanSession(std::uint64_t Seed, int EventCount) {
    Draw D = Draw::ForSeed(Seed);
    SessionPlan Plan;
    Plan.Seed = Seed;
    // A crowded session is short: every event with hundreds of windows open costs dearly.
    const bool Crowded = Seed % 64 == 7;
    if (Crowded)
        EventCount = std::min(EventCount, 420);
    // Two beyond the table's last slot: the add that finds it full is tried too.
    Plan.Cap = Crowded ? RIZErivEva::MaxButtons + 2 : D.Between(2, 12);
    for (int K = 0; K < EventCount; ++K) {
        // With 330 events at 85 in 100, about 280 children are asked for here alone, past the
        // 255th. For other seeds the && stops before Chance, so no draw is spent.
        if (Crowded && K < 330 && D.Chance(85)) {
            // Now and then the window is resized while the warning box is open.
            const int WidthDuringBox = D.Chance(20) ? D.Between(1, 1100) : 0;
            Plan.Events.push_back({EventKind::NewChild, D.Below(4), WidthDuringBox, {}});
            continue;
        }
        Plan.Events.push_back(AnyEvent(D));
    }
    return Plan;
}
