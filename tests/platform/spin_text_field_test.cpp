/*
 * Plays scripted key presses, mouse clicks, pastes, focus changes and owner calls against a
 * SpinTextField in real Qt windows, then compares its text, its value and the values read at its
 * change notifications. A table supplies starting text, actions and expected results; for each row
 * the parameterized test builds a new Harness, starts it, runs the actions in order and checks
 * once at the end. Actions are closures that receive the Harness, so the table can exist before
 * any window does. Holding an arrow button has its own test, because the number of steps then
 * depends on time.
 */
#include <rizeriveva/stdctrls/detail/SpinTextField.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

using detail::SpinTextField;

// Also the value read from text that is no int, so an expected 50 can mean the bottom of the range
// or unreadable text such as "-" or "1,5".
constexpr int Minimum = 50;
constexpr int Maximum = 300;

// The field, sized as on the tool panel, in an active window with one other control to take
// the focus, and a record of the value read at every change notification.
struct Harness {
    std::vector<int> notified; // outlives the windows, whatever they report while going
    QWidget otherWindow;
    QWidget window;
    // Owned by window as its Qt child, like elsewhere, so neither pointer is deleted by hand.
    SpinTextField* field = new SpinTextField(&window);
    QLineEdit* elsewhere = new QLineEdit(&window);

    // Sets the text before connecting, as an owner does while it is being set up.
    bool start(const QString& initialText) {
        window.setGeometry(300, 300, 200, 60); // away from the cursor's starting point
        field->setGeometry(10, 10, 57, 22);
        elsewhere->setGeometry(80, 10, 100, 22);
        field->setRange(Minimum, Maximum);
        field->setText(initialText);
        window.show();
        window.activateWindow();
        // Activation is asynchronous, and a widget has the keyboard focus only in the active
        // window, so the focus is asked for after this wait.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        // Reads the value inside the notification, so a value that lagged behind the text would be
        // recorded wrongly and fail the row.
        field->OnTextChanged = [this] {
            notified.push_back(field->value());
        };
        return field->hasFocus();
    }

    // Asks the style where it puts an arrow, so that clicks land on it whatever style is in use.
    // The option repeats the field's own frame and button settings because the layout can depend
    // on them. The point is in the field's coordinates, as QTest expects.
    QPoint centreOf(QStyle::SubControl arrow) const {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.frame = field->hasFrame();
        option.buttonSymbols = field->buttonSymbols();
        option.subControls = QStyle::SC_All;
        return field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field).center();
    }
};

using Action = std::function<void(Harness&)>;

// The closure copies its arguments because it runs long after this call has returned.
Action key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](Harness& h) {
        QTest::keyClick(h.field, key, modifiers);
    };
}

// Sends one click per character, so "150" typed over a selection can notify three times: 1, 15,
// 150. Only the pointer is kept, so the text must be a literal or live as long as the action.
Action typed(const char* text) {
    return [=](Harness& h) {
        QTest::keyClicks(h.field, text);
    };
}

// Stands above the table because objects at namespace scope are initialized in order within a
// file, and the table copies this one.
const Action selectAll = key(Qt::Key_A, Qt::ControlModifier);

// Replaces the contents of the application's clipboard, then pastes through the keyboard shortcut
// as a user would.
Action paste(const char* text) {
    return [=](Harness& h) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        QTest::keyClick(h.field, Qt::Key_V, Qt::ControlModifier);
    };
}

// Tab moves the focus inside the same window. The check makes sure that a row about leaving really
// left the field.
const Action leave = [](Harness& h) {
    QTest::keyClick(h.field, Qt::Key_Tab);
    EXPECT_TRUE(h.elsewhere->hasFocus());
};

// The field loses the focus here because its window is no longer active. The table expects "1000"
// to stay as it is in this case, whereas Tab turns it into "300".
const Action activateOtherWindow = [](Harness& h) {
    h.otherWindow.setGeometry(600, 300, 100, 60);
    h.otherWindow.show();
    h.otherWindow.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&h.otherWindow));
    EXPECT_FALSE(h.field->hasFocus());
};

// The arrow's position is worked out when the action runs, since it needs the field laid out in
// its window.
Action click(QStyle::SubControl arrow) {
    return [=](Harness& h) {
        QTest::mouseClick(h.field, Qt::LeftButton, Qt::NoModifier, h.centreOf(arrow));
    };
}

const Action clickUp = click(QStyle::SC_SpinBoxUp);
const Action clickDown = click(QStyle::SC_SpinBoxDown);

// Qt counts 120 units of angle for one ordinary wheel notch, so wheel(-1) sends -120. The event
// goes straight to the field and is handled before the call returns.
Action wheel(int notches) {
    return [=](Harness& h) {
        const QPointF at = h.field->rect().center();
        QWheelEvent event(at, h.field->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(h.field, &event);
    };
}

Action setValue(int value) {
    return [=](Harness& h) {
        h.field->setValue(value);
    };
}

// One row of the table. With no actions it tests reading alone, and an empty list of notifications
// demands that none came.
struct Case {
    const char* name;
    const char* initialText;
    std::vector<Action> actions;
    const char* expectedText;
    std::vector<int> expectedNotifications; // the value read at each one
    int expectedValue;
};

// Notifications follow changes of the text, not of the value. In LeavingAfterTypingCorrects, "-"
// reads as 50, "-5" reads as -5 without clamping, and leaving writes "50", giving 50, -5, 50.
// Stepping from outside the range goes to the nearer limit: Down from "1000" writes 300, not 999.
// In SetValueClampsToTheRange, 1000 writes 300, the second 300 changes nothing and -7 writes 50,
// so only two notifications come.
const std::vector<Case> cases = {
    // Reading
    {"LargestIntegerIsRead", "2147483647", {}, "2147483647", {}, 2147483647},
    {"SmallestIntegerIsRead",
     "-2147483648",
     {},
     "-2147483648",
     {},
     std::numeric_limits<int>::min()},
    {"BeyondTheIntegerRangeReadsAsMinimum", "2147483648", {}, "2147483648", {}, Minimum},
    {"LoneSignReadsAsMinimum", "-", {}, "-", {}, Minimum},
    {"DecimalSeparatorReadsAsMinimum", "1,5", {}, "1,5", {}, Minimum},
    {"BlanksMakeNoNumber", " 5", {}, " 5", {}, Minimum},
    {"SignAndLeadingZerosAreRead", "+007", {}, "+007", {}, 7},

    // Typing and editing
    {"TypingReplacesTheSelectionDigitByDigit",
     "200",
     {selectAll, typed("150")},
     "150",
     {1, 15, 150},
     150},
    {"BackspaceToEmptyReadsAsMinimum",
     "150",
     {key(Qt::Key_Backspace), key(Qt::Key_Backspace), key(Qt::Key_Backspace)},
     "",
     {15, 1, Minimum},
     Minimum},
    {"TypedNumbersAreReadUnclamped", "", {typed("-5")}, "-5", {Minimum, -5}, -5},
    // "2005" stays out of range through Enter, and Enter keeps the undo history.
    {"LettersSpacesAndEnterAreRefused",
     "200",
     {typed("5"), typed("aA."), key(Qt::Key_Space), key(Qt::Key_Enter), key(Qt::Key_Return),
      key(Qt::Key_X, Qt::AltModifier), key(Qt::Key_Z, Qt::ControlModifier)},
     "200",
     {2005, 200},
     200},
    // Alt with a character is the window's key (a task button's number), even with nothing
    // there to answer it; Ctrl+Alt, which is AltGr on some systems, types.
    {"AltAndACharacterTypeNothing",
     "200",
     {key(Qt::Key_5, Qt::AltModifier), key(Qt::Key_Minus, Qt::AltModifier),
      key(Qt::Key_5, Qt::AltModifier | Qt::ShiftModifier),
      key(Qt::Key_7, Qt::AltModifier | Qt::ControlModifier)},
     "2007",
     {2007},
     2007},
    {"RetypingTheSelectedTextIsNoChange", "7", {selectAll, typed("7")}, "7", {}, 7},
    {"PasteBringsInAnyText", "200", {selectAll, paste("x 1.5")}, "x 1.5", {Minimum}, Minimum},
    {"CutNotifies",
     "200",
     {selectAll, key(Qt::Key_X, Qt::ControlModifier)},
     "",
     {Minimum},
     Minimum},
    {"UndoNotifies",
     "200",
     {typed("5"), key(Qt::Key_Z, Qt::ControlModifier)},
     "200",
     {2005, 200},
     200},

    // Stepping
    {"UpAndDownKeysStepByOne",
     "200",
     {key(Qt::Key_Up), key(Qt::Key_Up), key(Qt::Key_Down)},
     "201",
     {201, 202, 201},
     201},
    {"ArrowButtonsStepOncePerClick", "299", {clickUp, clickUp, clickDown}, "299", {300, 299}, 299},
    {"UpAtTheMaximumChangesNothing", "300", {key(Qt::Key_Up), clickUp}, "300", {}, Maximum},
    {"DownAtTheMinimumChangesNothing", "50", {key(Qt::Key_Down), clickDown}, "50", {}, Minimum},
    {"UpFromAPastedNonNumberWritesMinimumPlusOne",
     "200",
     {selectAll, paste("abc"), key(Qt::Key_Up)},
     "51",
     {Minimum, 51},
     51},
    {"DownFromAPastedNonNumberWritesTheMinimum",
     "200",
     {selectAll, paste("abc"), clickDown},
     "50",
     {Minimum, Minimum},
     Minimum},
    {"UpBelowTheRangeWritesTheMinimum", "20", {key(Qt::Key_Up)}, "50", {Minimum}, Minimum},
    {"DownAboveTheRangeWritesTheMaximum", "1000", {clickDown}, "300", {Maximum}, Maximum},
    {"UpFromTheLargestIntegerDoesNotOverflow",
     "2147483647",
     {key(Qt::Key_Up)},
     "300",
     {Maximum},
     Maximum},
    {"DownFromTheSmallestIntegerDoesNotOverflow",
     "-2147483648",
     {key(Qt::Key_Down)},
     "50",
     {Minimum},
     Minimum},
    {"PageKeysAndWheelDoNotStep",
     "200",
     {key(Qt::Key_PageUp), key(Qt::Key_PageDown), wheel(1), wheel(-1)},
     "200",
     {},
     200},

    // Leaving the field
    {"LeavingAboveTheRangeWritesTheMaximum", "1000", {leave}, "300", {Maximum}, Maximum},
    {"LeavingBelowTheRangeWritesTheMinimum", "20", {leave}, "50", {Minimum}, Minimum},
    {"LeavingAfterTypingCorrects", "", {typed("-5"), leave}, "50", {Minimum, -5, Minimum}, Minimum},
    {"LeavingEmptyKeepsTheText", "", {leave}, "", {}, Minimum},
    {"LeavingWithANonNumberKeepsTheText", "1.5", {leave}, "1.5", {}, Minimum},
    {"LeavingInRangeKeepsTheTextAsWritten", "+200", {leave}, "+200", {}, 200},
    {"AnotherWindowTakingTheFocusIsNotLeaving", "1000", {activateOtherWindow}, "1000", {}, 1000},

    // Writing from the owner
    {"SetValueClampsToTheRange",
     "200",
     {setValue(1000), setValue(300), setValue(-7)},
     "50",
     {Maximum, Minimum},
     Minimum},
    // An equal text is not rewritten, so the undo history survives.
    {"SetValueOfTheShownNumberChangesNothing",
     "20",
     {typed("0"), setValue(200), key(Qt::Key_Z, Qt::ControlModifier)},
     "20",
     {200, 20},
     20},
};

// GoogleTest finds this through the namespace of Case and prints the row's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Holds no state: the test body makes a Harness per row, so no text or notification carries over.
class SpinTextFieldRules : public ::testing::TestWithParam<Case> {};

TEST_P(SpinTextFieldRules, TextAndNotifications) {
    const Case& c = GetParam();
    Harness h;
    ASSERT_TRUE(h.start(QString::fromUtf8(c.initialText)));

    for (const Action& action : c.actions)
        action(h);

    EXPECT_EQ(h.field->text().toStdString(), c.expectedText);
    // Compares the whole record in order, so a surplus or missing notification fails even when the
    // final text is right.
    EXPECT_EQ(h.notified, c.expectedNotifications);
    EXPECT_EQ(h.field->value(), c.expectedValue);
}

// GoogleTest needs unique names made of letters, digits and underscores, which binds the name of
// every row.
INSTANTIATE_TEST_SUITE_P(SpinTextField, SpinTextFieldRules, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpinTextFieldRepeat, HoldingAnArrowButtonKeepsStepping) {
    Harness h;
    ASSERT_TRUE(h.start("200"));

    const QPoint up = h.centreOf(QStyle::SC_SpinBoxUp);
    QTest::mousePress(h.field, Qt::LeftButton, Qt::NoModifier, up);
    // Waiting handles events, which lets the repeat run. One click makes one step, so three
    // notifications show that holding repeats.
    const bool repeated = QTest::qWaitFor([&] { return h.notified.size() >= 3; });
    // Released before the assertion, which would otherwise return from the test with the button
    // still down.
    QTest::mouseRelease(h.field, Qt::LeftButton, Qt::NoModifier, up);

    ASSERT_TRUE(repeated);
    // More than three steps may have come by now, so each one is checked: 201, 202, 203 and so on,
    // without gaps.
    for (std::size_t i = 0; i < h.notified.size(); ++i)
        EXPECT_EQ(h.notified[i], 201 + static_cast<int>(i));
    EXPECT_EQ(h.field->value(), h.notified.back());
}

} // namespace
