// An error that a handler lets escape while Qt dispatches an event stops at the application's
// exception handler, and the program goes on.
#include "gui_test.h"
#include "layout_fixtures.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/MouseTracking.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/registry/Registry.h>

#include <any>
#include <stdexcept>

using namespace rizeriveva;

namespace {

// A shown, active form with one button, whose OnClick is where the tests raise their errors.
class ExceptionBoundary : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 300, 200);
        Button = new TSpeedButton(Form);
        Button->SetBounds(20, 20, 80, 25);
        Button->SetParent(Form);
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }
    void TearDown() override {
        // Application outlives each test, while the handlers capture the test's locals by
        // reference. Clearing the handler before the base class tears down keeps later errors from
        // reaching variables that are gone.
        Application->OnException = nullptr;
        GuiTest::TearDown();
    }

    TForm* Form = nullptr;
    TSpeedButton* Button = nullptr;
};

TEST_F(ExceptionBoundary, OnExceptionReceivesTheErrorAndTheProgramGoesOn) {
    std::vector<std::string> Reported;
    Application->OnException = [&](TObject* Sender, const std::exception& E) {
        // The sender is the application, not the button whose handler threw.
        EXPECT_EQ(Sender, Application);
        Reported.push_back(E.what());
    };
    int Clicks = 0;
    Button->OnClick = [&](TObject*) {
        // Only the first click throws, so the second one shows whether the button still works
        // after an error.
        if (++Clicks == 1)
            throw std::runtime_error("The first click fails");
    };
    MouseClick(Button);
    ASSERT_EQ(Reported, std::vector<std::string>{"The first click fails"});
    // The exception cuts the click handling short, but the mouse capture taken by the press must
    // still be given up.
    EXPECT_EQ(detail::MouseTracking::CaptureControl(), nullptr)
        << "the press ended with the release";

    MouseClick(Button);
    EXPECT_EQ(Clicks, 2) << "the button still answers";
    EXPECT_EQ(Reported.size(), 1u);
}

// Without OnException, the error's text shows in a message box with an error icon.
TEST_F(ExceptionBoundary, WithoutOnExceptionAMessageBoxShowsTheText) {
    struct Case {
        std::function<void()> Throw;
        QString Shown;
    };
    // "Disk full" gains a full stop, a text that already ends with one stays as it is, and a
    // thrown value that is no std::exception gets a general text.
    const Case Cases[] = {
        {[] { throw std::runtime_error("Disk full"); }, "Disk full."},
        {[] { throw std::logic_error("Ends with its own stop."); }, "Ends with its own stop."},
        {[] { throw 42; }, "An unknown error occurred."},
    };
    // Lives across all three clicks, so that its records match Cases index by index.
    MessageBoxAnswerer Answerer;
    for (const Case& C : Cases) {
        Button->OnClick = [&](TObject*) {
            C.Throw();
        };
        MouseClick(Button);
    }
    ASSERT_EQ(Answerer.Count(), 3);
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(Answerer.Texts[I], Cases[I].Shown);
        EXPECT_EQ(Answerer.Captions[I], QString::fromStdString(Application->Title()));
        EXPECT_TRUE(Answerer.HadIcons[I]);
    }
    EXPECT_TRUE(Form->Showing());
}

// A handler read from another class's layout names the mismatch instead of calling into the
// wrong object.
TEST_F(ExceptionBoundary, HandlerBoundToAFormOfAnotherClassReportsTheMismatch) {
    const THandlerInfo* Handler = FindComponentClass("TReaderForm")->FindHandler("ButtonClick");
    ASSERT_NE(Handler, nullptr);
    // Bind accepts the plain TForm without complaint; the mismatch comes to light only when the
    // click runs the handler. The any_cast throws unless Bind returned exactly a TNotifyEvent.
    Button->OnClick = std::any_cast<TNotifyEvent>(Handler->Bind(*Form));
    std::vector<std::string> Reported;
    Application->OnException = [&](TObject*, const std::exception& E) {
        Reported.push_back(E.what());
    };
    MouseClick(Button);
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_NE(Reported[0].find("Handler ButtonClick runs on a form of class"), std::string::npos)
        << Reported[0];
    // The zero count shows that the check stopped the call before the handler's body ran.
    EXPECT_EQ(HandlerCalls.ButtonClick, 0);
}

} // namespace
