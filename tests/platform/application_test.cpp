#include "mdi_forms.h"

#include <QTimer>

#include <rizeriveva/forms/detail/FormAccess.h>
#include <stdexcept>

using namespace rizeriveva;

namespace {

class ApplicationEnd : public GuiTest {
protected:
    void SetUp() override {
        Application->CreateForm(Main);
        Main->SetName("Main");
        Main->OnClose = [this](TObject*, TCloseAction&) {
            ++MainCloses;
        };
        for (const char* Name : {"A", "B"}) {
            TTestChild* Child = TTestChild::CreateChild(Application, Name);
            Child->SetName(Name);
            Child->OnCloseQuery = [this, Child](TObject*, bool& CanClose) {
                Queried.push_back(Child->Name());
                EXPECT_FALSE(Application->Terminated()) << "asked before the end";
                CanClose = !(Child->Name() == "B" && RefuseB);
            };
            Child->OnClose = [this](TObject*, TCloseAction&) {
                ++ChildCloses;
            };
            Child->OnActivate = [this](TObject*) {
                LateActivations += Application->Terminated();
            };
            Children.push_back(Child);
        }
        auto NoteDestruction = [this](TObject* Form) {
            Destroyed.push_back(static_cast<TComponent*>(Form)->Name());
        };
        Main->OnDestroying = NoteDestruction;
        for (TTestChild* Child : Children)
            Child->OnDestroying = NoteDestruction;
        // Should the end never come, the test fails instead of hanging.
        Guard.setSingleShot(true);
        QObject::connect(&Guard, &QTimer::timeout, [] { Application->Terminate(); });
        Guard.start(10000);
    }

    // Closes the main form as its close box does, from inside the running message loop.
    void CloseMainFormWhenRunning(std::function<void()> Then = {}) {
        QTimer::singleShot(0, [this, Then] {
            EXPECT_TRUE(Main->Showing()) << "Run shows the main form";
            detail::WindowOf(Main)->close();
            if (Then)
                Then();
        });
    }

    TTestMainForm* Main = nullptr;
    std::vector<TTestChild*> Children;
    std::vector<String> Destroyed; // as each form's destruction begins
    std::vector<String> Queried;
    bool RefuseB = false;
    int MainCloses = 0;
    int ChildCloses = 0;
    int LateActivations = 0;
    QTimer Guard;
};

TEST_F(ApplicationEnd, ClosingTheMainFormAsksEachChildEndsRunAndDestroysTheFormsNewestFirst) {
    CloseMainFormWhenRunning();
    Application->Run();

    EXPECT_TRUE(Guard.isActive()) << "Run ended by the guard, not by the close";
    EXPECT_EQ(Queried, std::vector<String>({"A", "B"}));
    EXPECT_EQ(MainCloses, 1);
    EXPECT_EQ(ChildCloses, 0) << "the children are destroyed without OnClose";
    EXPECT_EQ(Destroyed, std::vector<String>({"B", "A", "Main"}));
    EXPECT_EQ(LateActivations, 0);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationEnd, AChildThatRefusesStopsTheClose) {
    RefuseB = true;
    bool RunningAfterRefusal = false;
    CloseMainFormWhenRunning([&] {
        RunningAfterRefusal =
            !Application->Terminated() && Main->Showing() && Destroyed.empty() && MainCloses == 0;
        RefuseB = false;
        CloseMainFormWhenRunning();
    });
    Application->Run();

    EXPECT_TRUE(RunningAfterRefusal);
    EXPECT_EQ(Queried, std::vector<String>({"A", "B", "A", "B"}));
    EXPECT_EQ(ChildCloses, 0);
    EXPECT_EQ(Destroyed, std::vector<String>({"B", "A", "Main"}));
}

// Reads the reference that CreateForm was given while its constructor runs.
template <bool Fails> class TReferenceReader : public TForm {
public:
    static inline TReferenceReader* Reference = nullptr;
    static inline bool SawItself = false;

    explicit TReferenceReader(TComponent* AOwner) : TForm(AOwner) {
        SawItself = Reference == this;
        if (Fails)
            throw std::runtime_error("cannot construct");
    }
};

using CreateForm = GuiTest;

TEST_F(CreateForm, SetsTheReferenceBeforeConstructionAndBackToNullWhenItFails) {
    using TFailing = TReferenceReader<true>;
    using TWorking = TReferenceReader<false>;
    EXPECT_THROW(Application->CreateForm(TFailing::Reference), std::runtime_error);
    EXPECT_TRUE(TFailing::SawItself);
    EXPECT_EQ(TFailing::Reference, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);

    Application->CreateForm(TWorking::Reference);
    EXPECT_TRUE(TWorking::SawItself);
    ASSERT_NE(TWorking::Reference, nullptr);
    EXPECT_EQ(Application->MainForm(), TWorking::Reference) << "the first form created";
    EXPECT_TRUE(TWorking::Reference->HandleAllocated()) << "its window exists at once";

    TForm* Second = nullptr;
    Application->CreateForm(Second);
    EXPECT_EQ(Application->MainForm(), TWorking::Reference);
}

TEST(ApplicationTitle, IsTheExecutablesNameUnlessSet) {
    EXPECT_EQ(Application->Title(), "platform_tests");
    Application->SetTitle("Demo");
    EXPECT_EQ(Application->Title(), "Demo");
    Application->SetTitle("");
    EXPECT_EQ(Application->Title(), "platform_tests");
}

} // namespace
