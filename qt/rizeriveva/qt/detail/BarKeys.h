#pragma once

// The bar's keys beyond the bar's own window: every window the bar serves gets the buttons'
// keys and the key home, placed again as the buttons, their keys and the bar's place change.
// Internal to the Qt face.

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/qt/detail/ServedWindowKeys.h>
#include <rizeriveva/qt/detail/WindowForms.h>

#include <QObject>

#include <vector>

class QEvent;
class QWidget;

namespace rizeriveva::qt::detail {

class BarKeys final : public QObject {
public:
    // Face is the widget that shows Bar; its window holds the buttons' own keys.
    BarKeys(RIZErivEva& Bar, const WindowForms& Forms, QWidget& Face);

    // Gives the windows the bar serves, beyond the one that holds it, the buttons' keys and
    // the key home, as the buttons and their keys stand now.
    void Place();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::vector<QWidget*> KeyWindows() const;
    void KeyPressed(int Index);
    void BringHome();

    RIZErivEva& FBar;
    const WindowForms& FForms;
    QWidget& FFace;
    ServedWindowKeys FKeys;
};

} // namespace rizeriveva::qt::detail
