#pragma once

// The application's palette and font as the controls follow them: when either changes while
// the program runs, every control derives its colours and font anew. Layer-internal.

#include <QObject>

namespace rizeriveva::detail {

class ApplicationLook : public QObject {
public:
    // Starts watching; needs the windowing system's application. Idempotent.
    static void Install();
    void Start();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace rizeriveva::detail
