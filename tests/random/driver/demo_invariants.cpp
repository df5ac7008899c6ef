#include "demo_invariants.h"

#include "demo_fixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <sstream>

using namespace rizeriveva;
using namespace demo;

namespace {

std::string WidthText() {
    return WidthField()->findChild<QLineEdit*>()->text().toStdString();
}

std::string Describe(const THZTaskButton* Button) {
    std::ostringstream Out;
    Out << "button \"" << Button->Caption() << "\" at " << Button->Left() << " width "
        << Button->Width();
    return Out.str();
}

} // namespace

SessionFigures& SessionFigures::operator+=(const SessionFigures& Other) {
    ChildrenOpened += Other.ChildrenOpened;
    ChildrenClosed += Other.ChildrenClosed;
    Arrangements += Other.Arrangements;
    WarningBoxes += Other.WarningBoxes;
    PopupsOpened += Other.PopupsOpened;
    MostButtons = std::max(MostButtons, Other.MostButtons);
    return *this;
}

std::string DescribeBar() {
    const RIZErivEva* Bar = DemoMain->HZTaskBar1;
    std::ostringstream Out;
    Out << "bar " << Bar->Width() << "x" << Bar->Height() << ", field \"" << WidthText()
        << "\", children " << DemoMain->MDIChildCount() << ", buttons";
    for (int K = 0; K < Bar->ButtonCount(); ++K) {
        const THZTaskButton* Button = Bar->Buttons(K);
        Out << " [" << Button->Caption() << " " << Button->Left() << "+" << Button->Width()
            << (Button->Down() ? " down" : "") << "]";
    }
    // Children by their place among the main window's children, counted from 0.
    const auto Name = [](const TCustomForm* Form) -> std::string {
        for (int K = 0; K < DemoMain->MDIChildCount(); ++K)
            if (DemoMain->MDIChildren(K) == Form)
                return "child " + std::to_string(K) +
                       (Form->WindowState() == wsMinimized   ? " (minimized)"
                        : Form->WindowState() == wsMaximized ? " (maximized)"
                                                             : "");
        return Form == DemoMain ? "main window" : "none";
    };
    const QWidget* Focus = QApplication::focusWidget();
    Out << "; active " << Name(DemoMain->ActiveMDIChild()) << ", focus "
        << (Focus ? Focus->metaObject()->className() : "none");
    return Out.str();
}

DemoInvariants::DemoInvariants()
    : FBar(DemoMain->HZTaskBar1), FBarResize(FBar->OnResize),
      FFieldChange(DemoMain->ButtonWidthSpe->OnChange),
      FAnswerer(std::make_unique<MessageBoxAnswerer>()),
      FWatcher(std::make_unique<TDestructionLog>()) {
    FWatcher->OnDestroyed = [this](const TComponent* Child) {
        FDestroyed.insert(Child);
    };
    FBar->OnResize = [this, Handler = FBarResize](TObject* Sender) {
        ++FResizes;
        NoteArrangement("size change");
        if (Handler)
            Handler(Sender);
    };
    DemoMain->ButtonWidthSpe->OnChange = [this, Handler = FFieldChange](TObject* Sender) {
        ++FWidthChanges;
        if (Handler)
            Handler(Sender);
        NoteArrangement("width change");
    };
}

// The program's own handlers go on running while its forms are taken down.
DemoInvariants::~DemoInvariants() {
    FBar->OnResize = FBarResize;
    DemoMain->ButtonWidthSpe->OnChange = FFieldChange;
    for (auto& [Child, Record] : FChildren)
        if (!FDestroyed.count(Child))
            const_cast<TCustomForm*>(Child)->OnClose = Record.OnClose;
}

void DemoInvariants::BeforeEvent() {
    FWidthBefore = FBar->Width();
    FHeightBefore = FBar->Height();
    FCountBefore = FBar->ButtonCount();
    FTextBefore = WidthText();
    FPopupBefore = QApplication::activePopupWidget();
    FResizes = 0;
    FWidthChanges = 0;
}

void DemoInvariants::FollowNewChildren() {
    for (auto It = FChildren.begin(); It != FChildren.end();)
        It = FDestroyed.count(It->first) ? FChildren.erase(It) : std::next(It);
    for (int K = 0; K < DemoMain->MDIChildCount(); ++K) {
        TCustomForm* Child = DemoMain->MDIChildren(K);
        if (FChildren.count(Child))
            continue;
        // A new window may take the place of one destroyed before.
        FDestroyed.erase(Child);
        ChildRecord& Record = FChildren[Child];
        ++FFigures.ChildrenOpened;
        Record.Refused = FCountBefore >= RIZErivEva::MaxButtons;
        if (FCountBefore >= RIZErivEva::FirstCrowdedButton - 1)
            ++FExpectedBoxes;
        FWatcher->Watch(Child);
        Record.OnClose = Child->OnClose;
        Child->OnClose = [this, &Record, Handler = Record.OnClose](TObject* Sender,
                                                                   TCloseAction& Action) {
            Record.Closed = true;
            ++FFigures.ChildrenClosed;
            if (Handler)
                Handler(Sender, Action);
        };
    }
}

void DemoInvariants::NoteArrangement(const char* Cause) {
    const int Count = FBar->ButtonCount();
    std::int32_t Width = FBar->ButtonWidth();
    if (Count > 0 && std::int64_t{Width} * Count > FBar->Width())
        Width = FBar->Width() / Count;
    FPlaces.clear();
    ++FFigures.Arrangements;
    std::int64_t Left = 0;
    for (int K = 0; K < Count; ++K) {
        const THZTaskButton* Button = FBar->Buttons(K);
        const Place Expected{static_cast<std::int32_t>(static_cast<std::uint32_t>(Left)), Width};
        FPlaces[Button] = Expected;
        if (FArrangementFault.empty() &&
            (Button->Left() != Expected.Left || Button->Width() != Expected.Width)) {
            std::ostringstream Out;
            Out << "arrangement: after a " << Cause << " (bar width " << FBar->Width()
                << ", button width " << FBar->ButtonWidth() << ", " << Count << " buttons) slot "
                << K << " should stand at " << Expected.Left << " width " << Expected.Width
                << ", but the " << Describe(Button);
            FArrangementFault = Out.str();
        }
        Left += Width;
    }
}

std::string DemoInvariants::AfterEvent() {
    std::string Fault = CheckEvent();
    // A button made later may take the place of one that is gone now.
    std::set<const THZTaskButton*> Current;
    for (int K = 0; K < FBar->ButtonCount(); ++K)
        Current.insert(FBar->Buttons(K));
    std::erase_if(FPlaces, [&](const auto& Entry) { return !Current.count(Entry.first); });
    return Fault;
}

SessionFigures DemoInvariants::Figures() const {
    SessionFigures Figures = FFigures;
    Figures.WarningBoxes = FAnswerer->Count();
    return Figures;
}

std::string DemoInvariants::CheckEvent() {
    FollowNewChildren();
    FFigures.MostButtons = std::max(FFigures.MostButtons, FBar->ButtonCount());
    if (QApplication::activePopupWidget() && QApplication::activePopupWidget() != FPopupBefore)
        ++FFigures.PopupsOpened;
    if (!FArrangementFault.empty())
        return FArrangementFault;
    // An added button lays every button out again.
    for (int K = 0; K < FBar->ButtonCount(); ++K)
        if (!FPlaces.count(FBar->Buttons(K))) {
            NoteArrangement("new button");
            break;
        }
    if (!FArrangementFault.empty())
        return FArrangementFault;
    if (FBar->Width() != FWidthBefore || FBar->Height() != FHeightBefore)
        if (FResizes == 0)
            return "arrangement: the bar changed size without laying its buttons out";
    if (WidthText() != FTextBefore && FWidthChanges == 0)
        return "width field: the text changed from \"" + FTextBefore + "\" to \"" + WidthText() +
               "\" without a change event";
    if (FAnswerer->Count() != FExpectedBoxes)
        return "warning box: shown " + std::to_string(FAnswerer->Count()) + " times for " +
               std::to_string(FExpectedBoxes) + " adds from the 255th button on";
    for (const auto& Check :
         {&DemoInvariants::CheckChildrenAndButtons, &DemoInvariants::CheckPressedButton,
          &DemoInvariants::CheckGeometry, &DemoInvariants::CheckOptions}) {
        std::string Fault = (this->*Check)();
        if (!Fault.empty())
            return Fault;
    }
    return {};
}

std::string DemoInvariants::CheckChildrenAndButtons() const {
    const int Count = FBar->ButtonCount();
    if (Count < 0 || Count > RIZErivEva::MaxButtons)
        return "buttons: the bar counts " + std::to_string(Count);
    if (FBar->ControlCount() != Count)
        return "buttons: the bar counts " + std::to_string(Count) + " buttons but shows " +
               std::to_string(FBar->ControlCount());
    std::map<const TCustomForm*, int> ButtonsOf;
    for (int K = 0; K < Count; ++K) {
        const THZTaskButton* Button = FBar->Buttons(K);
        const TCustomForm* Window = Button->Form();
        if (FDestroyed.count(Window))
            return "buttons: the " + Describe(Button) + " refers to a destroyed window";
        const auto Record = FChildren.find(Window);
        if (Record == FChildren.end())
            return "buttons: the " + Describe(Button) + " refers to no child of the main window";
        if (Record->second.Closed)
            return "buttons: the " + Describe(Button) + " refers to a closed child";
        if (Button->Parent() != FBar)
            return "buttons: the " + Describe(Button) + " does not stand on the bar";
        ++ButtonsOf[Window];
    }
    for (const auto& [Child, Record] : FChildren) {
        if (Record.Closed)
            continue;
        const int Expected = Record.Refused ? 0 : 1;
        const auto Found = ButtonsOf.find(Child);
        const int Buttons = Found == ButtonsOf.end() ? 0 : Found->second;
        if (Buttons != Expected)
            return "buttons: the open child \"" + Child->Caption() + "\" has " +
                   std::to_string(Buttons) + " buttons, expected " + std::to_string(Expected);
    }
    return {};
}

std::string DemoInvariants::CheckPressedButton() const {
    std::vector<const THZTaskButton*> Down;
    for (int K = 0; K < FBar->ButtonCount(); ++K)
        if (FBar->Buttons(K)->Down())
            Down.push_back(FBar->Buttons(K));
    if (Down.size() > 1)
        return "pressed: " + std::to_string(Down.size()) + " buttons are down";
    const TCustomForm* Active = DemoMain->ActiveMDIChild();
    const auto Record = FChildren.find(Active);
    if (!Active || Record == FChildren.end() || Record->second.Closed || Record->second.Refused)
        return {};
    if (Down.empty())
        return "pressed: the active child \"" + Active->Caption() + "\" has its button up";
    if (Down.front()->Form() != Active)
        return "pressed: the active child is \"" + Active->Caption() + "\" but the down " +
               Describe(Down.front()) + " belongs to \"" + Down.front()->Form()->Caption() + "\"";
    return {};
}

std::string DemoInvariants::CheckGeometry() const {
    for (int K = 0; K < FBar->ButtonCount(); ++K) {
        const THZTaskButton* Button = FBar->Buttons(K);
        const auto Expected = FPlaces.find(Button);
        if (Expected == FPlaces.end())
            return "arrangement: the " + Describe(Button) + " was never laid out";
        if (Button->Left() != Expected->second.Left || Button->Width() != Expected->second.Width)
            return "arrangement: the " + Describe(Button) + " moved from " +
                   std::to_string(Expected->second.Left) + " width " +
                   std::to_string(Expected->second.Width) + " without an arrangement";
        if (Button->Top() != 0 || Button->Height() != FBar->Height())
            return "arrangement: the " + Describe(Button) + " stands at top " +
                   std::to_string(Button->Top()) + " height " + std::to_string(Button->Height()) +
                   " on a bar " + std::to_string(FBar->Height()) + " high";
    }
    if (FBar->Width() != DemoMain->ClientWidth())
        return "arrangement: the bar is " + std::to_string(FBar->Width()) +
               " wide in a window whose client area is " + std::to_string(DemoMain->ClientWidth());
    return {};
}

std::string DemoInvariants::CheckOptions() const {
    if (FBar->ButtonWidth() != DemoMain->ButtonWidthSpe->Value())
        return "options: the bar's button width " + std::to_string(FBar->ButtonWidth()) +
               " differs from the field's value " +
               std::to_string(DemoMain->ButtonWidthSpe->Value());
    if (FBar->FlatButtons() != DemoMain->FlatButtonsChk->Checked())
        return "options: FlatButtons differs from its check box";
    if (FBar->UseHotGlyphs() != DemoMain->HotGlyphsChk->Checked())
        return "options: UseHotGlyphs differs from its check box";
    for (int K = 0; K < FBar->ButtonCount(); ++K)
        if (FBar->Buttons(K)->Flat() != FBar->FlatButtons())
            return "options: the " + Describe(FBar->Buttons(K)) + " is not as flat as the bar";
    return {};
}
