// Asking for a window of the form's own to be activated: the request speaks for the window that
// holds the user's input, and the form learns whether the windowing system granted it.

#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/forms/detail/ActivationRequest.h>
#include <rizeriveva/forms/detail/WindowActivator.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

using namespace rizeriveva;

namespace {

// A windowing system that, like a Wayland compositor, judges a request by the window that is
// Qt's focus window when it comes; it notes that window and grants or refuses.
class TWindowSystem final : public detail::WindowActivator {
public:
    explicit TWindowSystem(bool Grants) : FGrants(Grants) { detail::SetWindowActivator(this); }
    ~TWindowSystem() override { detail::SetWindowActivator(nullptr); }
    bool JudgesByFocusWindow() const override { return true; }
    void RequestActivation(QWidget& Window) override {
        AskedFrom.push_back(QGuiApplication::focusWindow());
        if (FGrants)
            Window.activateWindow();
    }

    std::vector<QWindow*> AskedFrom;

private:
    bool FGrants;
};

class WindowActivationRequest : public GuiTest {
protected:
    void SetUp() override {
        Main = NewWindow("Main", 100);
        Other = NewWindow("Other", 400);
        Target = NewWindow("Target", 700);
        for (TForm* Form : {Main, Target, Other})
            Form->Show();
        ASSERT_TRUE(WaitFor([&] { return Other->Active(); }));
    }
    TForm* NewWindow(const String& Caption, int Left) {
        auto* Form = new TForm(Application);
        Form->SetCaption(Caption);
        Form->SetBounds(Left, 100, 240, 160);
        auto* Editor = new QLineEdit(detail::WidgetOf(Form)); // something to take the focus
        Editor->setGeometry(10, 10, 100, 22);
        Form->AfterConstruction();
        return Form;
    }
    static QWindow* WindowOf(const TForm* Form) { return detail::WidgetOf(Form)->windowHandle(); }
    // The user's press lands in Form's window, which Qt does not take for its focus window yet.
    static void PressIn(const TForm* Form) {
        QTest::mouseClick(detail::WidgetOf(Form), Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    }

    TForm* Main = nullptr;
    TForm* Other = nullptr;
    TForm* Target = nullptr;
};

TEST_F(WindowActivationRequest, WaitsForThePressedWindowToTakeTheFocus) {
    TWindowSystem WindowSystem(true);
    PressIn(Main);

    Target->Show();
    QTest::qWait(detail::ActivationRequest::InputFocusWaitMs / 5);
    EXPECT_TRUE(WindowSystem.AskedFrom.empty());
    EXPECT_EQ(Target->ActivationAnswer(), aaPending);

    // The windowing system gives the pressed window the focus; the request follows at once,
    // and the target takes it over.
    detail::WidgetOf(Main)->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return Target->ActivationAnswer() == aaGranted; }));
    EXPECT_EQ(WindowSystem.AskedFrom, std::vector<QWindow*>{WindowOf(Main)});
    EXPECT_TRUE(Target->Active());
}

TEST_F(WindowActivationRequest, AsksAllTheSameWhenThePressedWindowNeverTakesTheFocus) {
    TWindowSystem WindowSystem(true);
    PressIn(Main);

    Target->Show();

    ASSERT_TRUE(WaitFor([&] { return Target->ActivationAnswer() == aaGranted; }));
    EXPECT_EQ(WindowSystem.AskedFrom, std::vector<QWindow*>{WindowOf(Other)});
}

TEST_F(WindowActivationRequest, AKeyPressedInTheFocusWindowAsksAtOnce) {
    TWindowSystem WindowSystem(true);
    QTest::keyClick(detail::WidgetOf(Other)->focusWidget(), Qt::Key_A);

    Target->Show();
    ProcessEvents();

    EXPECT_EQ(WindowSystem.AskedFrom, std::vector<QWindow*>{WindowOf(Other)});
}

TEST_F(WindowActivationRequest, ARefusalIsClearOnceTheTimeForAnAnswerIsUp) {
    TWindowSystem WindowSystem(false);
    std::vector<TActivationAnswer> Heard;
    auto* Listener = new TComponent(nullptr);
    auto* GoneListener = new TComponent(nullptr);
    Target->Show();
    Target->AwaitActivationAnswer(
        Listener, [&](TObject*, TActivationAnswer Answer) { Heard.push_back(Answer); });
    Target->AwaitActivationAnswer(GoneListener,
                                  [&](TObject*, TActivationAnswer) { ADD_FAILURE(); });
    delete GoneListener;

    ASSERT_TRUE(WaitFor([&] { return !Heard.empty(); }));
    EXPECT_EQ(Heard, std::vector<TActivationAnswer>{aaRefused});
    EXPECT_EQ(Target->ActivationAnswer(), aaRefused);
    EXPECT_FALSE(Target->Active());
    EXPECT_TRUE(Other->Active());

    // Whoever asks once the answer is in hears it at once.
    Target->AwaitActivationAnswer(
        Listener, [&](TObject*, TActivationAnswer Answer) { Heard.push_back(Answer); });
    EXPECT_EQ(Heard, (std::vector<TActivationAnswer>{aaRefused, aaRefused}));
    delete Listener;
}

TEST_F(WindowActivationRequest, AFormThatGoesBeforeTheAnswerTellsNobody) {
    TWindowSystem WindowSystem(false);
    bool Heard = false;
    Target->Show();
    Target->AwaitActivationAnswer(nullptr, [&](TObject*, TActivationAnswer) { Heard = true; });

    delete Target;
    Target = nullptr;
    QTest::qWait(detail::ActivationRequest::AnswerWaitMs + 200);

    EXPECT_FALSE(Heard);
}

} // namespace
