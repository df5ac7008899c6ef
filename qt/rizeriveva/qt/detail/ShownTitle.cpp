#include <rizeriveva/qt/detail/ShownTitle.h>

namespace rizeriveva::qt::detail {

QString ShownTitle(const QString& Title, bool Modified) {
    static const QString Placeholder = QStringLiteral("[*]");
    const qsizetype Size = Placeholder.size();
    QString Shown = Title;
    qsizetype Index = Shown.indexOf(Placeholder);
    while (Index != -1) {
        Index += Size;
        int Count = 1;
        while (Shown.indexOf(Placeholder, Index) == Index) {
            ++Count;
            Index += Size;
        }
        if (Count % 2 != 0) {
            const qsizetype Last = Index - Size;
            Shown.replace(Last, Size, Modified ? QStringLiteral("*") : QString());
        }
        // Qt looks on from where the run ended before its last placeholder was replaced, and so
        // passes over what the replacement brought closer: a window's title bar shows so.
        Index = Shown.indexOf(Placeholder, Index);
    }
    Shown.replace(QStringLiteral("[*][*]"), Placeholder);
    return Shown;
}

} // namespace rizeriveva::qt::detail
