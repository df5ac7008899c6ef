// The class registry as a program meets it, in an executable of its own: this file includes no
// header of a control or a form, and nothing else of the tests is linked in, so whatever a
// layout can name here the layer's own linking brought in.

#include <rizeriveva/layouts/LayoutReader.h>
#include <rizeriveva/registry/Registry.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace rizeriveva;

namespace {

const char* const kEveryControlLayout = R"(object Root: TPanel
  BevelOuter = bvLowered
  object Button1: TSpeedButton
    Layout = blGlyphTop
  end
  object Label1: TLabel
    Alignment = taCenter
  end
  object Box1: TCheckBox
    State = cbGrayed
  end
  object Memo1: TMemo
    ScrollBars = ssBoth
  end
  object Spin1: TSpinEdit
    MaxValue = 10
    Value = 7
  end
  object Status1: TStatusBar
    SimpleText = 'ready'
  end
  object Images1: TImageList
    Width = 24
  end
end
)";

TPropertyValue ValueOf(const TComponent& Component, std::string_view Property) {
    return ComponentClassOf(Component)->FindProperty(Property)->Get(Component);
}

TEST(ClassRegistry, ALayoutNamesClassesThatTheProgramNeverMentions) {
    const TClassInfo* Panel = FindComponentClass("TPanel");
    ASSERT_NE(Panel, nullptr);
    std::unique_ptr<TComponent> Root(Panel->Create(nullptr));
    ReadComponentLayout(*Root, {"EveryControl", kEveryControlLayout});

    struct Expected {
        const char* Name;
        const char* Class;
        const char* Property;
        TPropertyValue Value;
    };
    const Expected Cases[] = {
        {"Root", "TPanel", "BevelOuter", 1LL},
        {"Button1", "TSpeedButton", "Layout", 2LL},
        {"Label1", "TLabel", "Alignment", 2LL},
        {"Box1", "TCheckBox", "State", 2LL},
        {"Memo1", "TMemo", "ScrollBars", 3LL},
        {"Spin1", "TSpinEdit", "Value", 7LL},
        {"Status1", "TStatusBar", "SimpleText", String("ready")},
        {"Images1", "TImageList", "Width", 24LL},
    };
    for (const Expected& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TComponent* Component =
            Case.Name == String("Root") ? Root.get() : Root->FindComponent(Case.Name);
        ASSERT_NE(Component, nullptr);
        EXPECT_EQ(ComponentClassOf(*Component)->Name(), Case.Class);
        EXPECT_TRUE(ValueOf(*Component, Case.Property) == Case.Value);
    }
    // Forms read their own layouts; their classes are there to be derived from.
    for (const char* Form : {"TCustomForm", "TForm"}) {
        ASSERT_NE(FindComponentClass(Form), nullptr) << Form;
        EXPECT_TRUE(FindComponentClass(Form)->IsForm()) << Form;
    }
}

// A chain registered from the leaf up, as static initialisers in different files may run.
class TLateRoot : public TComponent {
public:
    using TComponent::TComponent;
};
class TLateMiddle : public TLateRoot {
public:
    using TLateRoot::TLateRoot;
    const String& Note() const { return FNote; }
    void SetNote(const String& Value) { FNote = Value; }

private:
    String FNote;
};
class TLateLeaf : public TLateMiddle {
public:
    using TLateMiddle::TLateMiddle;
    int Count() const { return FCount; }
    void SetCount(int Value) { FCount = Value; }

private:
    int FCount = 0;
};

TEST(ClassRegistry, AClassRegisteredBeforeItsBaseIsLinkedOnceTheBaseRegisters) {
    RegisterComponentClass<TLateLeaf, TLateMiddle>("TLateLeaf")
        .Property("Count", &TLateLeaf::Count, &TLateLeaf::SetCount);
    // Lookups refuse to answer while a class waits for its base.
    EXPECT_THROW(FindComponentClass("TLateLeaf"), std::logic_error);
    RegisterComponentClass<TLateMiddle, TLateRoot>("TLateMiddle")
        .Property("Note", &TLateMiddle::Note, &TLateMiddle::SetNote);
    EXPECT_THROW(ComponentClassOf(typeid(TLateMiddle)), std::logic_error);
    // The root is a form: so, once linked, are the classes below it.
    RegisterFormClass<TLateRoot, TComponent>("TLateRoot");

    const TClassInfo* Leaf = FindComponentClass("TLateLeaf");
    const TClassInfo* Middle = FindComponentClass("TLateMiddle");
    ASSERT_TRUE(Leaf && Middle);
    EXPECT_EQ(Leaf->Base(), Middle);
    EXPECT_EQ(Middle->Base(), FindComponentClass("TLateRoot"));
    EXPECT_TRUE(Leaf->InheritsFrom(*FindComponentClass("TComponent")));
    EXPECT_TRUE(Leaf->IsForm());
    EXPECT_FALSE(Leaf->CanCreate());
    ASSERT_EQ(Leaf->Properties().size(), 2u);
    EXPECT_EQ(Leaf->Properties()[0]->Name, "Note");
    EXPECT_EQ(Leaf->Properties()[1]->Name, "Count");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
