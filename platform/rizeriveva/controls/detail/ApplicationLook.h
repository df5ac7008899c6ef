#pragma once

// The application's palette and font as the controls follow them: when either changes while
// the program runs, every control derives its colours and font anew. Below the control class,
// which installs what runs then. Layer-internal.

#include <QObject>

namespace rizeriveva::detail {

class ApplicationLook : public QObject {
public:
    using LookChange = void (*)();

    // Starts watching; LookChanged runs after every change of the application's palette or
    // font. Needs the windowing system's application. Idempotent.
    static void Install(LookChange LookChanged);
    void Start();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static inline LookChange FLookChanged = nullptr;
};

} // namespace rizeriveva::detail
