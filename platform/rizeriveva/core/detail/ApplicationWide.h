#pragma once

// The one object of a watcher class T for the life of the windowing application: made on first
// use while there is an application (T::Start, when it has one, then hooks it up), owned by the
// application and gone with it. Layer-internal.

#include <QCoreApplication>
#include <QObject>

namespace rizeriveva::detail {

template <class T> class ApplicationWide {
public:
    // Makes the object if there is none yet; null without an application.
    static T* Get() {
        if (!FInstance && QCoreApplication::instance()) {
            FInstance = new T;
            FInstance->setParent(QCoreApplication::instance());
            QObject::connect(FInstance, &QObject::destroyed, [] { FInstance = nullptr; });
            if constexpr (requires(T & Object) { Object.Start(); })
                FInstance->Start();
        }
        return FInstance;
    }
    // The object if it has been made: for those who only need to tell it something is gone.
    static T* Existing() { return FInstance; }

private:
    static inline T* FInstance = nullptr;
};

} // namespace rizeriveva::detail
