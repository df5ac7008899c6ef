// Values at the ends of their ranges, through the layer's own setters: the 32-bit limits and
// their neighbours. Fuzzers rarely pick them; the sanitizer build turns any overflow into a
// failure, and every build checks that what reaches Qt is something a window system can show.
#include "gui_test.h"

#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/buttons/SpeedButtonLook.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QWidget>

#include <climits>
#include <functional>
#include <string>
#include <typeinfo>

using namespace rizeriveva;

namespace {

// INT_MIN has no positive counterpart in an int, so negating it overflows, and so does adding one
// to INT_MAX; the neighbours catch code that guards only the exact limit. -1 and 0 lie where a
// size stops being positive.
constexpr int kEnds[] = {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 1, INT_MAX};

// std::function lets one table hold member functions of TControl and lambdas that first cast to a
// derived class. Name serves the failure trace.
struct BoundsSetter {
    const char* Name;
    std::function<void(TControl&, int)> Set;
    std::function<int(const TControl&)> Get;
};

const BoundsSetter kBoundsSetters[] = {
    {"Left", &TControl::SetLeft, &TControl::Left},
    {"Top", &TControl::SetTop, &TControl::Top},
    {"Width", &TControl::SetWidth, &TControl::Width},
    {"Height", &TControl::SetHeight, &TControl::Height},
};

class RangeEnds : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 400, 300);
        // Shown before a test adds its controls, so that they are parented to a form already on
        // screen.
        Form->Show();
    }

    // The form goes to the constructor even when another control is the parent, and no test
    // deletes what it gets here. Without a parent argument the control lands on the form itself.
    template <class T> T* Add(TWinControl* Parent = nullptr) {
        auto* Control = new T(Form);
        Control->SetParent(Parent ? Parent : Form);
        return Control;
    }

    TForm* Form = nullptr;
};

TEST_F(RangeEnds, ControlsKeepTheirBoundsAndQtGetsWhatItCanShow) {
    auto* Panel = Add<TPanel>();
    auto* Inner = Add<TPanel>(Panel);
    Inner->SetAlign(alClient);
    auto* Label = Add<TLabel>(Panel);
    Label->SetCaption("Label");
    Label->SetAlignment(taRightJustify);
    auto* Button = Add<TSpeedButton>();
    Button->SetCaption("Button");
    const std::vector<TControl*> Controls = {Panel, Label, Button};
    const TAlign Aligns[] = {alNone, alTop, alBottom, alLeft, alRight, alClient};

    // Every alignment meets every setter, value and control: 6 x 4 x 6 x 3 = 432 rounds. Each
    // starts from the same small bounds, so that no extreme value of one round carries over into
    // the next.
    for (TAlign Align : Aligns) {
        for (const BoundsSetter& Setter : kBoundsSetters) {
            for (int Value : kEnds) {
                for (TControl* Control : Controls) {
                    SCOPED_TRACE(std::string(Setter.Name) + " = " + std::to_string(Value) +
                                 ", align " + std::to_string(Align) + ", " +
                                 typeid(*Control).name());
                    Control->SetBounds(10, 10, 50, 20);
                    Control->SetAlign(Align);
                    Setter.Set(*Control, Value);
                    // Only an unaligned control must read back exactly what was set, INT_MIN
                    // included: an aligned one takes its bounds from its parent, and a label
                    // measures itself by its text. What the widget gets is bounded separately
                    // below.
                    if (Align == alNone && Control != Label) {
                        EXPECT_EQ(Setter.Get(*Control), Value);
                    }
                    (void)Control->BoundsRect();
                    ExpectShowable(detail::WidgetOf(Control), detail::kMaxWidgetExtent);
                    // Inner fills the panel, so its size derives from the panel's: an extreme
                    // width there must not reach this widget through the alignment either.
                    ExpectShowable(detail::WidgetOf(Inner), detail::kMaxWidgetExtent);
                    // Nothing is expected of the picture; painting runs the arithmetic on the
                    // extreme bounds, where an overflow would stop the sanitizer build.
                    Control->Repaint();
                }
            }
        }
    }
}

TEST_F(RangeEnds, AShownFormKeepsItsBoundsAndItsWindowStaysWithinTheLargestWindow) {
    // The casts hold because this test passes nothing but its form to these setters.
    const BoundsSetter FormSetters[] = {
        {"ClientWidth", [](TControl& C, int V) { static_cast<TForm&>(C).SetClientWidth(V); },
         [](const TControl& C) {
             return C.ClientWidth();
         }},
        {"ClientHeight", [](TControl& C, int V) { static_cast<TForm&>(C).SetClientHeight(V); },
         [](const TControl& C) {
             return C.ClientHeight();
         }},
    };
    auto* Panel = Add<TPanel>();
    Panel->SetAlign(alBottom);
    // The two tables differ in length, four entries against two, and only their start pointers fit
    // in one list; the matching end is therefore found by comparing the start.
    for (const auto* Setters : {std::begin(kBoundsSetters), std::begin(FormSetters)}) {
        const auto* End = Setters == std::begin(kBoundsSetters) ? std::end(kBoundsSetters)
                                                                : std::end(FormSetters);
        for (const BoundsSetter* Setter = Setters; Setter != End; ++Setter) {
            for (int Value : kEnds) {
                SCOPED_TRACE(std::string(Setter->Name) + " = " + std::to_string(Value));
                Form->SetBounds(300, 200, 400, 300);
                // Events are processed before the setter, so that the window has taken its normal
                // bounds first, and again after it, so that the checks see the window once it has
                // answered.
                ProcessEvents();
                Setter->Set(*Form, Value);
                ProcessEvents();
                // The form's window has a limit of its own, kMaxWindowExtent; the panel aligned
                // inside it is held to the one for widgets.
                ExpectShowable(detail::WindowOf(Form), detail::kMaxWindowExtent);
                ExpectShowable(detail::WidgetOf(Panel), detail::kMaxWidgetExtent);
                Panel->Repaint();
            }
        }
    }
}

TEST_F(RangeEnds, FontHeightsReachQtAsAPixelSizeItCanDraw) {
    auto* Label = Add<TLabel>();
    Label->SetCaption("Text");
    for (int Value : kEnds) {
        SCOPED_TRACE(Value);
        // Set on the form and read from the label, so the value also passes from a parent's font
        // to its child's. The description keeps it unchanged, even 0 or INT_MIN; only the
        // conversion to a QFont brings it into 1..kMaxWindowExtent.
        Form->Font()->SetHeight(Value);
        EXPECT_EQ(Label->Font()->Height(), Value);
        const int PixelSize = detail::ToQFont(*Label->Font()).pixelSize();
        EXPECT_GE(PixelSize, 1);
        EXPECT_LE(PixelSize, detail::kMaxWindowExtent);
        (void)Label->Font()->Size();
        Label->Repaint();
        ExpectShowable(detail::WidgetOf(Label), detail::kMaxWidgetExtent);
        // A size in points takes another way to the QFont than a height; here it is enough that
        // the conversion runs without overflow.
        TFont Points;
        Points.SetSize(Value);
        (void)detail::ToQFont(Points);
    }
}

TEST_F(RangeEnds, ImageListSizesStayWithinTheirBound) {
    auto* List = new TImageList(Form);
    TBitmap Picture;
    Picture.SetSize(16, 16);
    for (int Width : kEnds) {
        for (int Height : kEnds) {
            SCOPED_TRACE(std::to_string(Width) + " x " + std::to_string(Height));
            // Back to 16 each time, because a size below 1 is refused and leaves the former one:
            // for INT_MAX x -1 the list ends up MaxSize wide and 16 high.
            List->SetWidth(16);
            List->SetHeight(16);
            List->SetWidth(Width);
            List->SetHeight(Height);
            EXPECT_EQ(List->Width(), Width < 1 ? 16 : std::min(Width, TImageList::MaxSize));
            EXPECT_EQ(List->Height(), Height < 1 ? 16 : std::min(Height, TImageList::MaxSize));
            // Index 0 is right only for an empty list, hence the Clear() at the end of each round.
            // The picture stays 16 x 16 whatever the list's size, yet what comes out must have the
            // list's width.
            ASSERT_EQ(List->Add(&Picture, nullptr), 0);
            TBitmap Out;
            List->GetBitmap(0, &Out);
            EXPECT_EQ(Out.Width(), List->Width());
            List->Clear();
        }
    }
}

TEST_F(RangeEnds, BevelsOfAnyWidthPaintAndLeaveAClientArea) {
    auto* Panel = Add<TPanel>();
    Panel->SetBounds(10, 10, 200, 100);
    Panel->SetBevelInner(bvLowered);
    auto* Inner = Add<TPanel>(Panel);
    Inner->SetAlign(alClient);
    for (int Value : kEnds) {
        SCOPED_TRACE(Value);
        Panel->SetBevelWidth(Value);
        // Widths below 1 become 1, but there is no upper limit: INT_MAX is kept, far more than the
        // 200 x 100 panel can hold. The child filling the client area must still get a size that
        // can be shown.
        EXPECT_EQ(Panel->BevelWidth(), Value < 1 ? 1 : Value);
        Panel->Repaint();
        ExpectShowable(detail::WidgetOf(Inner), detail::kMaxWidgetExtent);
        Panel->SetBevelWidth(1);
    }
}

TEST_F(RangeEnds, SpinValuesStayWithinTheirLimits) {
    auto* Spin = Add<TSpinEdit>();
    for (int Min : kEnds) {
        for (int Max : kEnds) {
            for (int Value : kEnds) {
                SCOPED_TRACE(std::to_string(Min) + ".." + std::to_string(Max) + ": " +
                             std::to_string(Value));
                Spin->SetMinValue(Min);
                Spin->SetMaxValue(Max);
                Spin->SetValue(Value);
                // Equal limits mean no limit, so the value comes back as set. Otherwise it is held
                // between them, and with crossed limits the minimum wins: for 0..-1 both
                // expectations together leave only 0, whatever was set.
                if (Min == Max) {
                    EXPECT_EQ(Spin->Value(), Value);
                } else {
                    EXPECT_GE(Spin->Value(), Min);
                    EXPECT_LE(Spin->Value(), std::max(Min, Max));
                }
            }
        }
    }
}

TEST_F(RangeEnds, SpeedButtonMarginsAndSpacingsPlaceTheContentWithoutOverflow) {
    auto* Button = Add<TSpeedButton>();
    Button->SetCaption("Caption");
    TBitmap Glyph;
    Glyph.SetSize(16, 16);
    Button->SetGlyph(&Glyph);
    for (TButtonLayout Layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
        for (int Margin : kEnds) {
            for (int Spacing : kEnds) {
                SCOPED_TRACE(std::to_string(Margin) + ", " + std::to_string(Spacing));
                Button->SetLayout(Layout);
                Button->SetMargin(Margin);
                Button->SetSpacing(Spacing);
                Button->Repaint();
                // The button above is painted at its ordinary size, so the layout function is also
                // called directly with extreme extents, negative ones included. Its result is
                // dropped; the call must merely not overflow.
                for (int Client : kEnds)
                    (void)LayoutSpeedButtonContent(Client, Client, {Client, Client},
                                                   {Client, Client}, Layout, Margin, Spacing, 1);
            }
        }
    }
}

} // namespace
