#include "xpm_picture.h"
#include <rizeriveva/graphics/Graphics.h>
#include <rizeriveva/graphics/IconFiles.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/graphics/detail/ThemeIcon.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace rizeriveva;

namespace {

// A 4 x 3 picture: red with a blue bottom-left pixel and one blue pixel in the middle.
void MakePicture(TBitmap& Picture) {
    Picture.SetSize(4, 3);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 4; ++X)
            Picture.SetPixel(X, Y, clRed);
    Picture.SetPixel(0, 2, clBlue);
    Picture.SetPixel(2, 1, clBlue);
}

bool TransparentAt(const QPixmap& Pixmap, int X, int Y) {
    return qAlpha(Pixmap.toImage().pixel(X, Y)) == 0;
}

TEST(Bitmap, IsEmptyWhenNew) {
    TBitmap Bitmap;
    EXPECT_TRUE(Bitmap.Empty());
    EXPECT_EQ(Bitmap.Width(), 0);
    EXPECT_TRUE(detail::MaskedPixmap(Bitmap).isNull());
}

TEST(Bitmap, TheBottomLeftPixelIsTransparentUnlessAColourIsFixed) {
    TBitmap Picture;
    MakePicture(Picture);
    EXPECT_EQ(Picture.TransparentColor(), clBlue);
    QPixmap Painted = detail::MaskedPixmap(Picture);
    EXPECT_TRUE(TransparentAt(Painted, 0, 2));
    EXPECT_TRUE(TransparentAt(Painted, 2, 1));
    EXPECT_FALSE(TransparentAt(Painted, 1, 1));

    Picture.SetTransparentColor(clRed);
    EXPECT_EQ(Picture.TransparentMode(), TTransparentMode::tmFixed);
    Painted = detail::MaskedPixmap(Picture);
    EXPECT_FALSE(TransparentAt(Painted, 0, 2));
    EXPECT_TRUE(TransparentAt(Painted, 1, 1));
}

TEST(Bitmap, AssignMakesAnIndependentCopyWithItsTransparencySettings) {
    TBitmap Source;
    MakePicture(Source);
    Source.SetTransparentColor(clRed);
    auto Copy = std::make_unique<TBitmap>();
    int Changes = 0;
    Copy->OnChange = [&](TObject*) {
        ++Changes;
    };
    Copy->Assign(&Source);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Copy->Width(), 4);
    EXPECT_EQ(Copy->TransparentMode(), TTransparentMode::tmFixed);
    EXPECT_EQ(Copy->TransparentColor(), clRed);

    Source.SetPixel(1, 1, clLime); // the caller refills its own bitmap
    Source.SetTransparentColor(clLime);
    EXPECT_EQ(Copy->Pixel(1, 1), clRed);
    EXPECT_EQ(Copy->TransparentColor(), clRed);
    Copy->SetPixel(3, 0, clBlack);
    EXPECT_EQ(Source.Pixel(3, 0), clRed);

    TBitmap Empty;
    Copy->Assign(&Empty); // an empty picture is copied like any other
    EXPECT_TRUE(Copy->Empty());
    EXPECT_EQ(Copy->TransparentMode(), TTransparentMode::tmAuto);
}

class ImageList : public ::testing::Test {
protected:
    // A 16 x 16 picture in the stored format: its top row None (transparent), the rest Fill.
    String WritePicture(const char* Name, char Fill) {
        const QString Path = Dir.filePath(Name);
        WriteTextFile(Path, XpmText("picture", 16, 16, {"  c None", "r c #FF0000", "g c #00FF00"},
                                    [Fill](int, int Y) { return Y == 0 ? ' ' : Fill; }));
        return Path.toStdString();
    }

    QTemporaryDir Dir;
};

TEST_F(ImageList, HandsOutMaskedPicturesByIndex) {
    TImageList List(nullptr);
    EXPECT_EQ(List.AddFromFile(WritePicture("red.xpm", 'r')), 0);
    EXPECT_EQ(List.AddFromFile(WritePicture("green.xpm", 'g')), 1);
    EXPECT_EQ(List.AddFromFile("/nonexistent.xpm"), -1);
    ASSERT_EQ(List.Count(), 2);

    TBitmap Bitmap;
    List.GetBitmap(1, &Bitmap);
    EXPECT_EQ(Bitmap.Width(), 16);
    EXPECT_EQ(Bitmap.Height(), 16);
    EXPECT_EQ(Bitmap.Pixel(5, 5), clLime);
    EXPECT_EQ(Bitmap.Pixel(5, 0), clNone) << "None in the file is transparent";

    List.GetBitmap(7, &Bitmap); // an index the list lacks: sized, nothing drawn
    EXPECT_EQ(Bitmap.Width(), 16);
    EXPECT_EQ(Bitmap.Pixel(5, 5), clNone);

    TIcon Icon;
    List.GetIcon(0, &Icon);
    ASSERT_FALSE(Icon.Empty());
    EXPECT_EQ(Icon.Width(), 16);
    EXPECT_EQ(QColor(detail::ImageOf(&Icon)->pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(qAlpha(detail::ImageOf(&Icon)->pixel(5, 0)), 0);

    TIcon Untouched;
    List.GetIcon(9, &Untouched);
    EXPECT_TRUE(Untouched.Empty());
}

TEST(Icon, AssignKeepsThePictureWhenTheCallersIconGoes) {
    TIcon Kept;
    {
        TIcon Temporary;
        QImage Picture(16, 16, QImage::Format_ARGB32);
        Picture.fill(Qt::blue);
        detail::SetImage(Temporary, Picture);
        Kept.Assign(&Temporary);
    }
    ASSERT_FALSE(Kept.Empty());
    EXPECT_EQ(QColor(detail::ImageOf(&Kept)->pixel(3, 3)), QColor(Qt::blue));
}

TEST(Icon, SavedAtASizeWithThePixelsTheWindowSystemGets) {
    QTemporaryDir Dir;
    const auto PathOf = [&Dir](const char* Name) {
        return Dir.filePath(Name).toStdString();
    };
    TBitmap Art; // four pixels of four colours, so that a blurred edge shows
    Art.SetSize(2, 2);
    Art.SetPixel(0, 0, clRed);
    Art.SetPixel(1, 0, clLime);
    Art.SetPixel(0, 1, clBlue);
    Art.SetPixel(1, 1, clBlack);
    const QIcon WindowIcon = detail::ThemeIcon(*detail::ImageOf(&Art));
    for (const int Size : {16, 22, 256}) {
        const String Path = PathOf("icon.png");
        ASSERT_TRUE(SaveIconAtSize(Art, Size, Path)) << Size;
        const QImage Saved =
            QImage(QString::fromStdString(Path)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(Saved.size(), QSize(Size, Size));
        EXPECT_EQ(Saved, WindowIcon.pixmap(Size).toImage().convertToFormat(QImage::Format_ARGB32))
            << "at " << Size << " pixels";
        EXPECT_EQ(QColor(Saved.pixel(Size / 2 - 1, 0)), QColor(Qt::red)) << "sharp at " << Size;
        EXPECT_EQ(QColor(Saved.pixel(Size / 2, 0)), QColor(Qt::green)) << "sharp at " << Size;
    }

    const TBitmap Empty;
    EXPECT_FALSE(SaveIconAtSize(Empty, 16, PathOf("empty.png")));
    EXPECT_FALSE(SaveIconAtSize(Art, 0, PathOf("none.png")));
    EXPECT_FALSE(SaveIconAtSize(Art, -16, PathOf("negative.png")));
    EXPECT_FALSE(QFile::exists(Dir.filePath("empty.png")) ||
                 QFile::exists(Dir.filePath("none.png")) ||
                 QFile::exists(Dir.filePath("negative.png")));
    EXPECT_FALSE(SaveIconAtSize(Art, 16, PathOf("no such folder/icon.png")));
}

} // namespace
