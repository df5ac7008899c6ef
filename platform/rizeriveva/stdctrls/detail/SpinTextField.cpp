#include <rizeriveva/stdctrls/detail/SpinTextField.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace rizeriveva::detail {

namespace {

std::optional<int> readWholeNumber(QStringView text) {
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at == text.size())
        return std::nullopt;

    // One past INT_MAX still fits, so that INT_MIN can be read; anything larger ends the read.
    constexpr long long magnitudeLimit = std::numeric_limits<int>::max() + 1LL;
    long long magnitude = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > magnitudeLimit)
            return std::nullopt;
    }
    const long long number = negative ? -magnitude : magnitude;
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// Alt with a character (without Ctrl: Ctrl+Alt is AltGr on some systems) is a key of the
// window's, such as a task button's number or an accelerator, even where nothing answers it.
// The line edit would type the character, so a key meant for a button that is not there would
// change the number; the field leaves it to the window, and the memo types nothing for it either.
bool isWindowKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const QString text = event.text();
    return held == Qt::AltModifier && !text.isEmpty() && text.front().isPrint();
}

// Whether the line edit would insert the key's text. Ctrl and Ctrl+Shift are commands (copy,
// paste, undo) whatever text the platform attaches to them; Meta combinations are typed.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control)
        return false;
    const Qt::KeyboardModifiers held =
        event.modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return held != Qt::ControlModifier && held != (Qt::ControlModifier | Qt::ShiftModifier);
}

bool isDigitsAndSigns(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; });
}

} // namespace

SpinTextField::SpinTextField(QWidget* parent) : QAbstractSpinBox(parent) {
    // The wheel does not step this field, so it should not take the focus either.
    setFocusPolicy(Qt::StrongFocus);
    m_lastText = lineEdit()->text();
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinTextField::editorTextChanged);
}

void SpinTextField::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    update(); // the arrows may be enabled differently now
}

int SpinTextField::value() const {
    return readWholeNumber(lineEdit()->text()).value_or(m_minimum);
}

void SpinTextField::setValue(int value) {
    writeText(clampedText(value));
}

void SpinTextField::setText(const QString& text) {
    writeText(text);
}

QValidator::State SpinTextField::validate(QString&, int&) const {
    // Any text may be pasted, so every text is acceptable; typed keys are filtered in
    // keyPressEvent instead. This also keeps the line edit from ever asking for a fixup.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinTextField::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    // A direction is enabled exactly when a step would change the text, so the arrows grey out at
    // the limits, and a non-number or out-of-range text can be stepped both ways.
    const QString present = lineEdit()->text();
    StepEnabled enabled = StepNone;
    if (textAfterStep(1) != present)
        enabled |= StepUpEnabled;
    if (textAfterStep(-1) != present)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinTextField::stepBy(int steps) {
    const QString stepped = textAfterStep(steps);
    if (stepped == lineEdit()->text())
        return;
    writeText(stepped);
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

void SpinTextField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // The base class would interpret the text and drop the undo history; the field refuses
        // Enter and lets the window see it.
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The base class steps by ten; the field steps by one on Up and Down only.
        event->ignore();
        return;
    default:
        break;
    }
    if (isWindowKey(*event)) {
        event->ignore();
        return;
    }
    if (typesText(*event) && !isDigitsAndSigns(event->text())) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinTextField::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // While another window or a popup menu is active the field stays its window's focus widget
    // and gets the focus back, so that is not leaving. This also keeps the correction, and the
    // owner's handler, out of the window's deactivation when it is closed or destroyed.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const std::optional<int> number = readWholeNumber(lineEdit()->text());
    if (number && (*number < m_minimum || *number > m_maximum))
        writeText(clampedText(*number)); // last: the handler it fires may destroy this field
}

void SpinTextField::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

QString SpinTextField::clampedText(long long value) const {
    return QString::number(std::clamp<long long>(value, m_minimum, m_maximum));
}

QString SpinTextField::textAfterStep(int steps) const {
    return clampedText(static_cast<long long>(value()) + steps);
}

void SpinTextField::writeText(const QString& text) {
    // QLineEdit::setText would reset the cursor and the undo history even for an equal text.
    if (text == lineEdit()->text())
        return;
    lineEdit()->setText(text);
}

void SpinTextField::editorTextChanged(const QString& text) {
    // The line edit also reports edits that leave the text as it was, such as typing over a
    // selection the same character it held.
    if (text == m_lastText)
        return;
    m_lastText = text;
    update(); // the arrows may be enabled differently now
    // A copy, so that a handler which replaces OnTextChanged does not destroy itself while it runs.
    if (const auto handler = OnTextChanged)
        handler();
}

} // namespace rizeriveva::detail
