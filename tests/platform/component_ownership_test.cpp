#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <ostream>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

using TLog = std::vector<String>;

// A component or control that notes the start of its destruction.
template <class TBase> class TNoted : public TBase {
public:
    TNoted(TComponent* AOwner, const String& AName, TLog& Log) : TBase(AOwner), FLog(Log) {
        this->SetName(AName);
    }
    ~TNoted() override { FLog.push_back(this->Name()); }

private:
    TLog& FLog;
};

using TNotedComponent = TNoted<TComponent>;
using TNotedPanel = TNoted<TPanel>;
using TNotedButton = TNoted<TSpeedButton>;

class ComponentOwnership : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(200, 100, 300, 200);
    }

    template <class T> T* Place(T* Control, TWinControl* Parent) {
        Control->SetParent(Parent);
        return Control;
    }

    TLog Log;
    TForm* Form = nullptr;
};

// A panel parents controls that the form owns and controls that it owns itself, and owns
// components that are not its children: its children go first, the last first, then what it
// still owns, the newest first. Each leaves its owner's and its parent's lists.
TEST_F(ComponentOwnership, AWindowedControlDestroysItsChildrenLastFirstThenWhatItStillOwns) {
    auto* Panel = Place(new TPanel(Form), Form);
    Place(new TNotedButton(Form, "Child1", Log), Panel);
    Place(new TNotedPanel(Panel, "Child2", Log), Panel);
    auto* Child3 = Place(new TNotedPanel(Form, "Child3", Log), Panel);
    Place(new TNotedButton(Child3, "Grandchild", Log), Child3);
    new TNotedComponent(Panel, "Owned1", Log);
    auto* ShownElsewhere = Place(new TNotedButton(Panel, "OwnedShownOnTheForm", Log), Form);
    new TNotedComponent(Panel, "Owned2", Log);
    Form->Show();
    const int FormComponents = Form->ComponentCount();

    delete Panel;

    EXPECT_EQ(Log, TLog({"Child3", "Grandchild", "Child2", "Child1", "Owned2",
                         "OwnedShownOnTheForm", "Owned1"}));
    (void)ShownElsewhere;
    EXPECT_EQ(Form->ControlCount(), 0);
    EXPECT_EQ(Form->ComponentCount(), FormComponents - 3); // the panel, Child1 and Child3
    EXPECT_EQ(Form->FindComponent("Child1"), nullptr);
}

TEST_F(ComponentOwnership, DestroyingAControlTakesItOutOfItsParentAndItsOwner) {
    auto* Panel = Place(new TPanel(Form), Form);
    auto* Button = Place(new TNotedButton(Form, "Button", Log), Panel);
    auto* Other = Place(new TSpeedButton(Form), Panel);
    Form->Show();

    delete Button;

    EXPECT_EQ(Panel->ControlCount(), 1);
    EXPECT_EQ(Panel->Controls(0), Other);
    EXPECT_EQ(Form->FindComponent("Button"), nullptr);
    EXPECT_EQ(Form->ComponentCount(), 2);
}

// Holders of plain references hear of a component's end: those that asked, and everything its
// owner owns, but not what those own in turn (a window's end is not announced to every
// component of every other window). A holder that goes first is forgotten.
TEST_F(ComponentOwnership, FreeNotificationsReachThoseWhoAskedAndTheOwnersComponents) {
    TDestructionLog Asked;
    auto* Sibling = new TDestructionLog;
    Form->InsertComponent(Sibling); // owned by the form: hears of every component it owns
    auto* Nephew = new TDestructionLog;
    auto* OtherForm = new TForm(Form);
    OtherForm->InsertComponent(Nephew); // owned by a sibling: asks if it needs to know
    auto* AskingNephew = new TDestructionLog;
    OtherForm->InsertComponent(AskingNephew);
    auto* Gone = new TNotedComponent(Form, "Gone", Log);
    auto* Early = new TDestructionLog;
    Asked.Watch(Gone);
    AskingNephew->Watch(Gone);
    Early->Watch(Gone);
    delete Early;

    delete Gone;

    EXPECT_EQ(Asked.Names, std::vector<String>({"Gone"}));
    EXPECT_EQ(Sibling->Names, std::vector<String>({"Gone"}));
    EXPECT_EQ(AskingNephew->Names, std::vector<String>({"Gone"}));
    EXPECT_TRUE(Nephew->Names.empty());
}

struct CaptionCase {
    const char* Name;
    String Caption;
    String OldName;
    bool Loading;
    String NewName;
    String CaptionAfter;
};

void PrintTo(const CaptionCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CaptionFollowsName : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionFollowsName, OnlyWhileTheyAreEqual) {
    const CaptionCase& Case = GetParam();
    TPanel Panel(nullptr);
    Panel.SetName(Case.OldName);
    Panel.SetCaption(Case.Caption);
    if (Case.Loading)
        detail::BeginLoading(&Panel);
    Panel.SetName(Case.NewName);
    EXPECT_EQ(Panel.Caption(), Case.CaptionAfter);
    EXPECT_EQ(Panel.Name(), Case.NewName);
}

const CaptionCase kCaptionCases[] = {
    {"NewControlTakesItsFirstName", "", "", false, "Panel1", "Panel1"},
    {"CaptionEqualToTheNameFollowsARename", "Panel1", "Panel1", false, "Bar", "Bar"},
    {"ADifferentCaptionStays", "Tools", "Panel1", false, "Bar", "Tools"},
    {"ABlankCaptionStays", " ", "", false, "HZTaskBar1", " "},
    {"NotWhileALayoutIsRead", "", "", true, "Panel1", ""},
};

INSTANTIATE_TEST_SUITE_P(Ownership, CaptionFollowsName, ::testing::ValuesIn(kCaptionCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
