#include <rizeriveva/registry/detail/LayoutRecords.h>

#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <map>
#include <unordered_map>

namespace rizeriveva {

namespace {

// Qt keeps an image's text entries through copies and format conversions, so the name
// travels with the picture into whatever bitmap or image list it is copied.
const QString PictureFileKey = QStringLiteral("LayoutFile");

struct Record {
    std::map<String, long long, std::less<>> Values;
    std::optional<detail::TLayoutOrigin> Origin;
};

// Owned by nobody: it hears through free notifications when a component it keeps values for
// goes, and drops them.
class RecordKeeper : public TComponent {
public:
    RecordKeeper() : TComponent(nullptr) {}

    const Record* Find(const TComponent& Component) const {
        auto It = FRecords.find(&Component);
        return It == FRecords.end() ? nullptr : &It->second;
    }

    Record& For(TComponent& Component) {
        auto [It, Inserted] = FRecords.try_emplace(&Component);
        if (Inserted)
            Component.FreeNotification(this);
        return It->second;
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove)
            FRecords.erase(AComponent);
    }

private:
    std::unordered_map<const TComponent*, Record> FRecords;
};

// Never destroyed: components may outlive static destruction's order.
RecordKeeper& Keeper() {
    static RecordKeeper* Instance = new RecordKeeper;
    return *Instance;
}

// Every form made from a layout reads the same few picture files again. As Qt's own pixmap
// loading does, a file is read once for each version of it (its size and time of change; a
// picture embedded in the program cannot change), and the pictures share its image until one
// of them is changed. Never destroyed: images must not outlive the application's end by going
// with the static objects.
QImage ReadPictureFile(const QString& Path, const QString& FileName) {
    constexpr int kMaxCachedBytes = 1 << 20;
    static auto* Read = new QCache<QString, QImage>(kMaxCachedBytes);
    QString Key = Path + u'\n' + FileName;
    if (!Path.startsWith(u':')) {
        const QFileInfo Info(Path);
        Key += u'\n' + QString::number(Info.size()) + u'\n' +
               QString::number(Info.lastModified().toMSecsSinceEpoch());
    }
    if (const QImage* Found = Read->object(Key))
        return *Found;
    QImage Image;
    if (!Image.load(Path, "XPM"))
        return Image;
    Image.setText(PictureFileKey, FileName);
    Read->insert(Key, new QImage(Image), static_cast<qsizetype>(Image.sizeInBytes()));
    return Image;
}

} // namespace

namespace detail {

bool LoadLayoutPicture(TBitmap& Picture, const String& Path, const String& FileName) {
    const QImage Image =
        ReadPictureFile(QString::fromStdString(Path), QString::fromStdString(FileName));
    if (Image.isNull())
        return false;
    detail::SetImage(Picture, Image);
    return true;
}

String PictureFileName(const TBitmap& Picture) {
    const QImage* Image = detail::ImageOf(&Picture);
    return Image ? Image->text(PictureFileKey).toStdString() : String();
}

std::optional<long long> RecordedValue(const TComponent& Component, std::string_view Key) {
    const Record* R = Keeper().Find(Component);
    if (!R)
        return std::nullopt;
    auto It = R->Values.find(Key);
    return It == R->Values.end() ? std::nullopt : std::optional<long long>(It->second);
}

void RecordValue(TComponent& Component, std::string_view Key, long long Value) {
    Keeper().For(Component).Values.insert_or_assign(String(Key), Value);
}

const TLayoutOrigin* LayoutOriginOf(const TComponent& Root) {
    const Record* R = Keeper().Find(Root);
    return R && R->Origin ? &*R->Origin : nullptr;
}

void RecordLayoutOrigin(TComponent& Root, TLayoutOrigin Origin) {
    Keeper().For(Root).Origin = std::move(Origin);
}

} // namespace detail

} // namespace rizeriveva
