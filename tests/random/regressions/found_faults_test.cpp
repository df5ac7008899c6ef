#include "random_session.h"

#include "gui_test.h"

#include <ostream>

using namespace rizeriveva;

namespace {

// Event lists that random sessions once found failing, shrunk, kept so that the faults stay
// mended.
struct FoundFault {
    const char* Name;
    int ChildCap;
    const char* Events;
};

void PrintTo(const FoundFault& Fault, std::ostream* Out) {
    *Out << Fault.Name;
}

class FoundFaults : public ::testing::TestWithParam<FoundFault> {};

TEST_P(FoundFaults, NoLongerFail) {
    const std::optional<SessionFault> Fault =
        PlaySession(ParseEvents(GetParam().Events), GetParam().ChildCap);
    EXPECT_FALSE(Fault) << "after event " << Fault->EventIndex << ": " << Fault->Message;
}

const FoundFault kFoundFaults[] = {
    // The active child closed with Ctrl+F4, the focus went to the width field before the
    // closed child was released, and the minimized child that then took over the MDI
    // activation kept its button up: Qt had left the focus in the field.
    {"ChildTakingOverAfterACloseWhileTheFocusIsInTheMainForm", 11, R"(
NewChild 2 0
TitleBarButton 9 1
NewChild 1 0
NewChild 2 0
NewChild 2 0
NewChild 3 0
FieldKey 6 0  # Shift+Tab
ClickTaskButton 156 0
Key 0 0  # Ctrl+F4
FieldType 0 0 " 12"
Hover 137 435
)"},
    // With a child's window menu open (a click on its icon, here through the child's text in a
    // small window), Ctrl+Tab reached the menu's child, which switched to the other child; Tab
    // then put the focus into the menu, and the menu's child took its button down again while
    // the other child stayed active.
    {"TabIntoTheWindowMenuOfAChildNoLongerActive", 3, R"(
NewChild 1 0
NewChild 1 0
ResizeMain 270 146
Hover 37 437
ClickIntoChild 186 0
Key 3 0  # Ctrl+Tab
Key 5 0  # Tab
)"},
    {"ShiftTabIntoTheWindowMenuOfAChildNoLongerActive", 7, R"(
ResizeMain 154 519
ClickAt 121 47
NewChild 2 0
ClickAt 83 133
Key 3 0  # Ctrl+Tab
Key 6 0  # Shift+Tab
)"},
    // Ctrl+Shift+F6 from the width field activated the minimized child, which Qt gave no
    // focus: the focus stayed in the field, and the child's form never became the active one.
    {"PreviousChildFromTheWidthFieldToAMinimizedChild", 12, R"(
NewChild 2 0
NewChild 0 0
TitleBarButton 185 1
ClickIntoChild 125 0
Key 6 0  # Shift+Tab
ClickTaskButton 158 0
FieldArrow 1 0
Key 2 0  # Ctrl+Shift+F6
)"},
};

INSTANTIATE_TEST_SUITE_P(FoundFaults, FoundFaults, ::testing::ValuesIn(kFoundFaults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
