#include <rizeriveva/qt/detail/ServedWindowKeys.h>

#include <algorithm>
#include <utility>

namespace rizeriveva::qt::detail {

namespace {

// A key may be taken away while it runs (its click ends windows, or the bar): it lets go of
// its key at once and goes once Qt is done with it.
void Retire(QShortcut* Key) {
    if (!Key)
        return;
    Key->setEnabled(false);
    Key->setKey(QKeySequence());
    Key->deleteLater();
}

void RetireAll(std::vector<QPointer<QShortcut>>& Keys) {
    for (const QPointer<QShortcut>& Key : Keys)
        Retire(Key);
    Keys.clear();
}

} // namespace

ServedWindowKeys::ServedWindowKeys(std::function<void(int Index)> Pressed,
                                   std::function<void()> Home)
    : FPressed(std::move(Pressed)), FHome(std::move(Home)) {
}

ServedWindowKeys::~ServedWindowKeys() {
    for (auto& [Window, Held] : FHeld)
        RetireAll(Held.Keys);
}

void ServedWindowKeys::Place(const std::vector<QWidget*>& Windows, const QKeySequence& Home,
                             const std::vector<QKeySequence>& ButtonKeys) {
    std::vector<QKeySequence> Wanted{Home};
    Wanted.insert(Wanted.end(), ButtonKeys.begin(), ButtonKeys.end());
    std::vector<const QWidget*> Kept;
    for (QWidget* Window : Windows) {
        WindowKeys& Held = FHeld[Window];
        // A window gone, and another made where it was, starts afresh.
        if (Held.Window != Window) {
            RetireAll(Held.Keys);
            Held.Window = Window;
        }
        SetKeys(Held, Wanted);
        Kept.push_back(Window);
    }
    std::sort(Kept.begin(), Kept.end());
    for (auto Held = FHeld.begin(); Held != FHeld.end();) {
        if (std::binary_search(Kept.begin(), Kept.end(), Held->first)) {
            ++Held;
            continue;
        }
        RetireAll(Held->second.Keys);
        Held = FHeld.erase(Held);
    }
}

void ServedWindowKeys::SetKeys(WindowKeys& Held, const std::vector<QKeySequence>& Wanted) {
    const size_t Slots = std::max(Held.Keys.size(), Wanted.size());
    Held.Keys.resize(Slots);
    for (size_t Slot = 0; Slot < Slots; ++Slot) {
        const QKeySequence Key = Slot < Wanted.size() ? Wanted[Slot] : QKeySequence();
        QPointer<QShortcut>& Have = Held.Keys[Slot];
        if (Have && Have->key() == Key)
            continue;
        Retire(Have);
        Have = Key.isEmpty() ? nullptr : NewKey(*Held.Window, Key, static_cast<int>(Slot));
    }
    while (!Held.Keys.empty() && !Held.Keys.back())
        Held.Keys.pop_back();
}

QShortcut* ServedWindowKeys::NewKey(QWidget& Window, const QKeySequence& Key, int Slot) {
    // In the window's context, as the layer gives a button its key in the bar's window: a
    // program's own shortcut on the same key there makes Qt run neither, which the bar's
    // shortcutsEnabled property answers.
    auto* Shortcut = new QShortcut(Key, &Window);
    Shortcut->setContext(Qt::WindowShortcut);
    connect(Shortcut, &QShortcut::activated, this, [this, Slot] { Took(Slot); });
    return Shortcut;
}

void ServedWindowKeys::Took(int Slot) const {
    if (Slot == 0)
        FHome();
    else
        FPressed(Slot - 1);
}

} // namespace rizeriveva::qt::detail
