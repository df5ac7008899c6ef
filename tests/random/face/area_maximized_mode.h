#pragma once

// What an MDI area keeps to itself of its maximized mode. Once a maximized subwindow is
// destroyed, the area shows maximized the next subwindow it activates, whenever that comes:
// nothing a program can ask the area tells of it, and a subwindow brought back later (a click
// on its button) comes back maximized. The watch follows the same events the area does.

#include <QObject>
#include <QPointer>

class QMdiArea;

class AreaMaximizedMode final : public QObject {
public:
    explicit AreaMaximizedMode(QMdiArea& Area);

    // The area maximizes the next subwindow it activates, as a maximized subwindow shows now
    // or one destroyed left it to.
    bool Holds() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QPointer<QMdiArea> FArea;
    bool FLeftByDestroyed = false;
};
