#pragma once

// The bar's keys in the windows it serves beyond the one that holds it. The layer gives each
// button its key in the bar's own window; a user working in another window the bar serves
// reaches the buttons by the same keys, and by one more key gets back to the bar's window.
// Internal to the Qt face.

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

namespace rizeriveva::qt::detail {

class ServedWindowKeys final : public QObject {
public:
    // Pressed hears the index of the button whose key was pressed, Home the key back to the
    // bar's window; both only while this object lives.
    ServedWindowKeys(std::function<void(int Index)> Pressed, std::function<void()> Home);
    // Takes every key out of the program's windows.
    ~ServedWindowKeys() override;

    // From now on each of Windows has the key home, where it is not empty, and ButtonKeys, one
    // for each button from the left (an empty one for a button without); every other window
    // has none. Windows are top-level windows; each key works while its window is active.
    void Place(const std::vector<QWidget*>& Windows, const QKeySequence& Home,
               const std::vector<QKeySequence>& ButtonKeys);

private:
    // One window's keys by slot: the key home first, then the buttons' keys in their order.
    struct WindowKeys {
        QPointer<QWidget> Window;
        std::vector<QPointer<QShortcut>> Keys;
    };

    void SetKeys(WindowKeys& Held, const std::vector<QKeySequence>& Wanted);
    QShortcut* NewKey(QWidget& Window, const QKeySequence& Key, int Slot);
    void Took(int Slot) const;

    std::function<void(int Index)> FPressed;
    std::function<void()> FHome;
    std::unordered_map<const QWidget*, WindowKeys> FHeld;
};

} // namespace rizeriveva::qt::detail
