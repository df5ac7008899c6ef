#include "gui_test.h"
#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/layouts/LayoutReader.h>
#include <rizeriveva/layouts/LayoutWriter.h>
#include <rizeriveva/registry/Registry.h>

#include <map>

using namespace rizeriveva;

namespace {

class TaskBarLayout : public GuiTest {};

const TLayoutObject& Child(const TLayoutObject& Object, const String& Name) {
    for (const TLayoutObject& Each : Object.children)
        if (Each.name == Name)
            return Each;
    throw std::runtime_error("no object " + Name);
}

// The five published properties of the bar, as a written layout records them.
std::map<String, TLayoutValue> BarProperties(const String& Written) {
    const TLayoutObject Root = ParseLayout(Written, "written");
    std::map<String, TLayoutValue> Found;
    for (const TLayoutProperty& Property : Child(Root, "Bar").properties)
        if (Property.path == "FlatButtons" || Property.path == "Images" ||
            Property.path == "HotImages" || Property.path == "ButtonWidth" ||
            Property.path == "UseHotGlyphs")
            Found.emplace(Property.path, Property.value);
    return Found;
}

TEST_F(TaskBarLayout, EveryPropertyIsRecordedEvenAtTheValuesOfANewBar) {
    auto* Host = new TForm(Application);
    Host->SetName("Host");
    auto* Bar = new RIZErivEva(Host);
    Bar->SetName("Bar");
    Bar->SetParent(Host);

    const auto Recorded = BarProperties(WriteComponentLayout(*Host));

    EXPECT_EQ(Recorded.size(), 5u);
    EXPECT_EQ(Recorded.at("FlatButtons"), TLayoutValue::Identifier("True"));
    EXPECT_EQ(Recorded.at("UseHotGlyphs"), TLayoutValue::Identifier("True"));
    EXPECT_EQ(Recorded.at("ButtonWidth"), TLayoutValue::Integer(200));
    EXPECT_EQ(Recorded.at("Images"), TLayoutValue::Identifier("nil"));
    EXPECT_EQ(Recorded.at("HotImages"), TLayoutValue::Identifier("nil"));
}

TEST_F(TaskBarLayout, ReadWriteReadKeepsAllFiveAndTheListReferences) {
    const String Stored = R"(object Host: TForm
  object Bar: RIZErivEva
    Align = alBottom
    Caption = ' '
    FlatButtons = False
    Images = RegList
    HotImages = HotList
    ButtonWidth = 120
    UseHotGlyphs = False
  end
  object RegList: TImageList
  end
  object HotList: TImageList
  end
end
)";
    auto* First = new TForm(Application, TLayoutLoader(TLayoutSource{"TBARHOST", Stored}));
    const String Written = WriteComponentLayout(*First);
    auto* Second = new TForm(Application, TLayoutLoader(TLayoutSource{"TBARHOST", Written}));

    for (TForm* Form : {First, Second}) {
        auto* Bar = dynamic_cast<RIZErivEva*>(Form->FindComponent("Bar"));
        ASSERT_NE(Bar, nullptr);
        EXPECT_FALSE(Bar->FlatButtons());
        EXPECT_FALSE(Bar->UseHotGlyphs());
        EXPECT_EQ(Bar->ButtonWidth(), 120);
        EXPECT_EQ(Bar->Images(), Form->FindComponent("RegList"));
        EXPECT_EQ(Bar->HotImages(), Form->FindComponent("HotList"));
        EXPECT_EQ(Bar->Caption(), " ");
        EXPECT_EQ(Bar->ButtonCount(), 0);
    }
    EXPECT_EQ(BarProperties(Written).size(), 5u);
    EXPECT_EQ(WriteComponentLayout(*Second), Written);
}

// Off is the default and leaves a stored layout as it was; on is written and read back.
TEST_F(TaskBarLayout, CaptionHintsAreStoredOnlyWhenOn) {
    const String Stored = R"(object Host: TForm
  object Bar: RIZErivEva
    Align = alBottom
    Caption = ' '
    FlatButtons = True
    Images = nil
    HotImages = nil
    ButtonWidth = 200
    UseHotGlyphs = True
    CaptionHints = True
  end
end
)";
    auto* First = new TForm(Application, TLayoutLoader(TLayoutSource{"TBARHOST", Stored}));
    auto* Bar = dynamic_cast<RIZErivEva*>(First->FindComponent("Bar"));
    ASSERT_NE(Bar, nullptr);
    EXPECT_TRUE(Bar->CaptionHints());
    const String Written = WriteComponentLayout(*First);
    EXPECT_NE(Written.find("CaptionHints = True"), String::npos);
    auto* Second = new TForm(Application, TLayoutLoader(TLayoutSource{"TBARHOST", Written}));
    EXPECT_EQ(WriteComponentLayout(*Second), Written);

    Bar->SetCaptionHints(false);
    EXPECT_EQ(WriteComponentLayout(*First).find("CaptionHints"), String::npos);
}

} // namespace
