#pragma once

// The Qt widget behind the spin edit: a field whose value lives in its text. Layer-internal.

#include <QAbstractSpinBox>

#include <functional>
#include <limits>

namespace rizeriveva::detail {

// The text is the only state. It is read as a whole number when asked for, and only stepping,
// setValue and leaving the field with a number outside the range write it; typing and pasting
// leave whatever the user put there, even text that is no number.
//
// QAbstractSpinBox supplies the arrow buttons, Up/Down key stepping and the auto-repeat of a held
// button. Its own value machinery stays idle: this class gives it no value type, so it never
// interprets or rewrites the text.
class SpinTextField : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinTextField(QWidget* parent = nullptr);

    // Called once for every change of the text, whoever made it: typing, paste, cut, undo, a
    // step, the correction on leaving, setValue and setText. Never for a text that stays equal.
    std::function<void()> OnTextChanged;

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // A maximum below the minimum becomes the minimum. The text is left as it is.
    void setRange(int minimum, int maximum);

    // The text read as a whole number: an optional sign and ASCII digits only, no blanks, in the
    // 32-bit signed range. Any other text reads as the minimum. Not clamped to the range.
    int value() const;
    // Writes value, clamped to the range, as decimal text.
    void setValue(int value);
    // Writes text as it is, number or not.
    void setText(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString clampedText(long long value) const;
    QString textAfterStep(int steps) const;
    void writeText(const QString& text);
    void editorTextChanged(const QString& text);

    int m_minimum = std::numeric_limits<int>::min();
    int m_maximum = std::numeric_limits<int>::max();
    QString m_lastText;
};

} // namespace rizeriveva::detail
