#include <rizeriveva/qt/detail/ShownTitle.h>

namespace rizeriveva::qt::detail {

QString ShownTitle(const QString& Title, bool Modified) {
    static const QString Placeholder = QStringLiteral("[*]");
    const qsizetype Size = Placeholder.size();
    QString Shown = Title;
    qsizetype Index = Shown.indexOf(Placeholder);
    while (Index != -1) {
        qsizetype RunEnd = Index + Size;
        int Count = 1;
        while (Shown.mid(RunEnd, Size) == Placeholder) {
            ++Count;
            RunEnd += Size;
        }
        if (Count % 2 != 0) {
            const qsizetype Last = RunEnd - Size;
            Shown.replace(Last, Size, Modified ? QStringLiteral("*") : QString());
            RunEnd = Modified ? Last + 1 : Last;
        }
        Index = Shown.indexOf(Placeholder, RunEnd);
    }
    Shown.replace(QStringLiteral("[*][*]"), Placeholder);
    return Shown;
}

} // namespace rizeriveva::qt::detail
