#include "event_player.h"

#include "demo_fixture.h"
#include "input_routing.h"
#include "random_keys.h"
#include "widget_parts.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;
using namespace demo;

namespace {

// The children a user can reach: shown, not yet closed away.
std::vector<TCustomForm*> ReachableChildren() {
    std::vector<TCustomForm*> Children;
    for (int K = 0; K < DemoMain->MDIChildCount(); ++K) {
        TCustomForm* Child = DemoMain->MDIChildren(K);
        if (detail::WindowOf(Child) && detail::WindowOf(Child)->isVisible())
            Children.push_back(Child);
    }
    return Children;
}

TCustomForm* PickChild(int Index) {
    const std::vector<TCustomForm*> Children = ReachableChildren();
    return Children.empty() ? nullptr : Children[Index % Children.size()];
}

THZTaskButton* PickButton(int Index) {
    const int Count = Bar()->ButtonCount();
    return Count == 0 ? nullptr : Bar()->Buttons(Index % Count);
}

QMdiSubWindow* FrameOf(TCustomForm* Child) {
    return Child ? qobject_cast<QMdiSubWindow*>(detail::WindowOf(Child)) : nullptr;
}

QWidget* MainWindow() {
    return detail::WidgetOf(DemoMain)->window();
}

// Where a typed key goes: the focus, else the active window, else the main window.
QWidget* KeyTarget() {
    if (QWidget* Focus = QApplication::focusWidget())
        return Focus;
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    return MainWindow();
}

// A keystroke meant for Intended, where the display delivers it.
template <typename Key>
void KeyClick(QWidget* Intended, Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(KeyTargetFor(Intended), Pressed, Modifiers);
}

// One keystroke a character; a line break is the Return key.
void TypeCharacters(QWidget* Target, const std::string& Text) {
    QPointer<QWidget> Alive(Target);
    for (char C : Text) {
        if (!Alive)
            return;
        if (C == '\n')
            KeyClick(Target, Qt::Key_Return);
        else
            KeyClick(Target, C);
    }
}

void PressKeyStroke(QWidget* Target, int Key) {
    const KeyStroke& Stroke = Keys.at(Key);
    KeyClick(Target, Stroke.Key, Stroke.Modifiers);
}

// The widget under the mouse hears of the move at once (an MDI frame arms a title bar button
// only once the mouse has moved over it); what the program has queued stays queued.
void MoveCursorTo(QWidget* Widget, QPoint At) {
    QCursor::setPos(Widget->mapToGlobal(At));
    QMouseEvent Move(QEvent::MouseMove, At, Widget->mapToGlobal(At), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Widget, &Move);
}

QPoint CentreOf(const QWidget* Widget) {
    return QPoint(Widget->width() / 2, Widget->height() / 2);
}

// A press and a release aimed at a point of a widget, where the display delivers them; any
// step may destroy their receiver.
void ClickWidget(QWidget* Widget, QPoint At) {
    if (!Widget)
        return;
    const QPoint Global = Widget->mapToGlobal(At);
    const QPointer<QWidget> Holder(MouseHolder());
    const bool Held = Holder;
    MouseTarget Press = MouseTargetAt(Widget, Global);
    QPointer<QWidget> Receiver(Press.Widget);
    MoveCursorTo(Press.Widget, Press.At);
    if (Receiver)
        QTest::mousePress(Press.Widget, Qt::LeftButton, Qt::NoModifier, Press.At);
    MouseTarget Release = Press;
    if (Held && (!Holder || MouseHolder() != Holder)) {
        // The press closed the popup or ended the grab: the player leaves the release out.
        Receiver = nullptr;
    } else if (!Held && MouseHolder()) {
        // The press opened a popup, which takes the release.
        Release = MouseTargetAt(Widget, Global);
        Receiver = Release.Widget;
    }
    if (Receiver)
        QTest::mouseRelease(Release.Widget, Qt::LeftButton, Qt::NoModifier, Release.At);
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
}

void ClickControl(TControl* Control) {
    ClickWidget(detail::WidgetOf(Control), CentreOf(detail::WidgetOf(Control)));
}

// As a mouse sends it: a click, then a second press that comes as a double click.
void DoubleClickWidget(QWidget* Widget, QPoint At) {
    QPointer<QWidget> Alive(Widget);
    ClickWidget(Widget, At);
    // A popup that the first click opened takes the second one.
    if (Alive && MouseHolder()) {
        ClickWidget(Widget, At);
        return;
    }
    if (Alive)
        QTest::mouseDClick(Widget, Qt::LeftButton, Qt::NoModifier, At);
    if (Alive)
        QTest::mouseRelease(Widget, Qt::LeftButton, Qt::NoModifier, At);
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
}

QPoint PointInMain(int A, int B) {
    const QWidget* Main = MainWindow();
    return QPoint(Main->width() * A / 1000, Main->height() * B / 1000);
}

void ClickAnywhere(int A, int B) {
    const QPoint Global = MainWindow()->mapToGlobal(PointInMain(A, B));
    QWidget* Under = QApplication::widgetAt(Global);
    if (Under)
        ClickWidget(Under, Under->mapFromGlobal(Global));
}

QLineEdit* WidthEditor() {
    return WidthField()->findChild<QLineEdit*>();
}

// A click into the width field's text, then keys where the focus went.
QWidget* FocusWidthField() {
    QLineEdit* Editor = WidthEditor();
    const bool Held = MouseHolder();
    ClickWidget(Editor, QPoint(4, Editor->height() / 2));
    // A popup or a grab took the click, and the focus stayed where it was.
    if (Held)
        return KeyTarget();
    QWidget* Focus = QApplication::focusWidget();
    return Focus && WidthField()->isAncestorOf(Focus) ? Focus : WidthField();
}

void ReplaceWidthText(const RandomEvent& Event) {
    QWidget* Field = FocusWidthField();
    QPointer<QWidget> Alive(Field);
    KeyClick(Field, Qt::Key_A, Qt::ControlModifier);
    if (!Alive)
        return;
    if (Event.Kind == EventKind::FieldType) {
        TypeCharacters(Field, Event.Text);
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(Event.Text));
    KeyClick(Field, Qt::Key_V, Qt::ControlModifier);
}

TCheckBox* PickCheckBox(int Index) {
    return Index % 2 == 0 ? DemoMain->FlatButtonsChk : DemoMain->HotGlyphsChk;
}

void PlayOnTitleBar(const RandomEvent& Event) {
    QMdiSubWindow* Frame = FrameOf(PickChild(Event.A));
    if (!Frame)
        return;
    static constexpr QStyle::SubControl Buttons[] = {
        QStyle::SC_TitleBarCloseButton, QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton,
        QStyle::SC_TitleBarNormalButton, QStyle::SC_TitleBarSysMenu};
    const QStyle::SubControl Part = Event.Kind == EventKind::TitleBarButton
                                        ? Buttons[Event.B % std::size(Buttons)]
                                        : QStyle::SC_TitleBarLabel;
    const QRect Rect = TitleBarPart(Frame, Part);
    if (Rect.isEmpty())
        return;
    if (Event.Kind == EventKind::DoubleClickTitle)
        DoubleClickWidget(Frame, Rect.center());
    else
        ClickWidget(Frame, Rect.center());
}

} // namespace

void EventPlayer::OpenChild(const RandomEvent& Event) {
    if (DemoMain->MDIChildCount() >= FChildCap)
        return;
    // The window manager still resizes the main window while the modal box holds the input.
    if (Event.B > 0)
        FAnswerer.BeforeAnswer = [Width = Event.B] {
            MainWindow()->resize(Width, MainWindow()->height());
        };
    TSpeedButton* const Buttons[] = {DemoMain->NewChildABtn, DemoMain->NewChildBBtn,
                                     DemoMain->NewChildCBtn, DemoMain->NewChildDBtn};
    ClickControl(Buttons[Event.A % 4]);
    FAnswerer.BeforeAnswer = nullptr;
}

void EventPlayer::Play(const RandomEvent& Event) {
    switch (Event.Kind) {
    case EventKind::NewChild:
        OpenChild(Event);
        return;
    case EventKind::ClickTaskButton:
        if (THZTaskButton* Button = PickButton(Event.A))
            ClickControl(Button);
        return;
    case EventKind::HoverTaskButton:
        if (THZTaskButton* Button = PickButton(Event.A))
            QTest::mouseMove(detail::WidgetOf(Button), CentreOf(detail::WidgetOf(Button)));
        return;
    case EventKind::ClickTitleBar:
    case EventKind::DoubleClickTitle:
    case EventKind::TitleBarButton:
        PlayOnTitleBar(Event);
        return;
    case EventKind::ClickIntoChild:
        if (auto* Child = dynamic_cast<TDemoChild*>(PickChild(Event.A)))
            ClickWidget(detail::WidgetOf(Child->Memo1), QPoint(8, 8));
        return;
    case EventKind::Key:
        PressKeyStroke(KeyTarget(), Event.A);
        return;
    case EventKind::ClickCheckBox:
        ClickControl(PickCheckBox(Event.A));
        return;
    case EventKind::SpaceOnCheckBox: {
        QWidget* Box = detail::WidgetOf(PickCheckBox(Event.A));
        KeyClick(Box->focusProxy() ? Box->focusProxy() : Box, Qt::Key_Space);
        return;
    }
    case EventKind::FieldType:
    case EventKind::FieldPaste:
        ReplaceWidthText(Event);
        return;
    case EventKind::FieldKey:
        PressKeyStroke(FocusWidthField(), Event.A);
        return;
    case EventKind::FieldArrow: {
        QAbstractSpinBox* Field = WidthField();
        const QRect Arrow =
            SpinBoxPart(Field, Event.A % 2 == 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        if (!Arrow.isEmpty())
            ClickWidget(Field, Arrow.center());
        return;
    }
    case EventKind::ResizeMain:
        MainWindow()->resize(Event.A, Event.B);
        return;
    case EventKind::Hover:
        QTest::mouseMove(MainWindow(), PointInMain(Event.A, Event.B));
        return;
    case EventKind::ClickAt:
        ClickAnywhere(Event.A, Event.B);
        return;
    case EventKind::TypeText:
        TypeCharacters(KeyTarget(), Event.Text);
        return;
    case EventKind::ProcessEvents:
        ProcessEvents();
        return;
    }
}
