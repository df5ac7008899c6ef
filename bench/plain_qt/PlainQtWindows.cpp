#include "PlainQtWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace plain_qt {

namespace {

const char* const Captions[] = {"Child A", "Child B", "Child C", "Child D"};
const char* const Letters[] = {"a", "b", "c", "d"};

const QStringList ChildText{
    "This is a demonstration program for the RIZErivEva component for C++ with CMake.  ",
    "This application demonstrates the taskbar managing MDI child windows, but unlike other "
    "taskbar ",
    "components this will also work without ",
    "a MDI parent/child relationship, thus offering greater flexibility than competing "
    "products.",
    "",
    "You can click on any of the buttons above in the control bar to create new child windows "
    "of type A, B, C ",
    "and D. You can also select the button type, hot glyph enable and default button width.",
    "",
    "For more details visit our web page at www.example.com, and send your questions and ",
    "comments by e-mail to rizeriveva@example.com."};

QIcon Picture(const char* Stem, int Kind) {
    return QIcon(QStringLiteral(":/images/%1_%2.xpm").arg(Stem, Letters[Kind]));
}

QFont PixelFont(const QString& Family, int Pixels) {
    QFont Font(Family);
    Font.setPixelSize(Pixels);
    return Font;
}

} // namespace

ChildWindow::ChildWindow() {
    setFont(PixelFont("MS Sans Serif", 11));
    auto* Title = new QLabel("RIZErivEva Demo", this);
    Title->setFont(PixelFont("Arial", 27));
    Title->move(64, 8);
    auto* Version = new QLabel("Demo Version: 1.0", this);
    Version->move(232, 40);
    auto* Text = new QPlainTextEdit(this);
    Text->setGeometry(12, 56, 493, 153);
    Text->setFrameShape(QFrame::NoFrame);
    Text->setReadOnly(true);
    Text->setBackgroundRole(QPalette::Button);
    Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text->setPlainText(ChildText.join('\n'));
    setFocusProxy(Text);
}

MainWindow::MainWindow(const QString& Title, ChildBarMaker MakeBar) {
    setWindowTitle(Title);
    setFont(PixelFont("MS Sans Serif", 11));
    for (int Kind = 0; Kind < 4; ++Kind) {
        FRegular[Kind] = Picture("reg", Kind);
        FHot[Kind] = Picture("hot", Kind);
    }
    auto* Centre = new QWidget(this);
    auto* Column = new QVBoxLayout(Centre);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    Column->addWidget(MakePanel());
    FArea = new QMdiArea(Centre);
    Column->addWidget(FArea, 1);
    FBar = MakeBar(FArea, Centre);
    Column->addWidget(FBar->Widget());
    setCentralWidget(Centre);
    setStatusBar(new QStatusBar(this));
    statusBar()->setFixedHeight(19);
    resize(688, 453);
}

QWidget* MainWindow::MakePanel() {
    auto* Panel = new QFrame;
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setFixedHeight(49);
    const int Lefts[] = {8, 112, 208, 304};
    const int Widths[] = {97, 89, 89, 89};
    for (int Kind = 0; Kind < 4; ++Kind) {
        auto* Button = new QToolButton(Panel);
        Button->setGeometry(Lefts[Kind], 12, Widths[Kind], 25);
        Button->setText(QStringLiteral("New Child %1").arg(QChar('A' + Kind)));
        // The picture holds the enabled and the disabled look side by side.
        const QPixmap Both(QStringLiteral(":/images/newchild_%1.xpm").arg(Letters[Kind]));
        Button->setIcon(QIcon(Both.copy(0, 0, Both.width() / 2, Both.height())));
        Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(Button, &QToolButton::clicked, this, [this, Kind] { OpenChild(Kind); });
        FNewChildButtons[Kind] = Button;
    }
    auto* Flat = new QCheckBox("Flat Buttons", Panel);
    Flat->setGeometry(424, 8, 97, 17);
    Flat->setChecked(true);
    connect(Flat, &QCheckBox::toggled, this, [this](bool On) { FBar->SetFlatButtons(On); });
    auto* Hot = new QCheckBox("Hot Glyphs", Panel);
    Hot->setGeometry(424, 24, 97, 17);
    Hot->setChecked(true);
    connect(Hot, &QCheckBox::toggled, this, [this](bool On) { FBar->SetUseHotGlyphs(On); });
    (new QLabel("Task Button Width:", Panel))->move(528, 18);
    auto* Width = new QSpinBox(Panel);
    Width->setGeometry(624, 13, 57, 22);
    Width->setRange(50, 300);
    Width->setValue(200);
    connect(Width, &QSpinBox::valueChanged, this,
            [this](int Value) { FBar->SetButtonWidth(Value); });
    return Panel;
}

void MainWindow::OpenChild(int Kind) {
    auto* Window = FArea->addSubWindow(new ChildWindow);
    Window->setAttribute(Qt::WA_DeleteOnClose);
    Window->setWindowTitle(Captions[Kind]);
    Window->setWindowIcon(ChildIcon(Kind));
    Window->resize(546, 270);
    // Cascaded, each new child a title bar lower than the one before and back at the top when
    // it would not fit: QMdiArea's own placement looks for the least overlap, which grows with
    // every child and is not what the demonstration does.
    const int Step = Window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, Window);
    if (FNextCascade > 0 && FNextCascade * Step + Window->height() > FArea->viewport()->height())
        FNextCascade = 0;
    Window->move(FNextCascade * Step, FNextCascade * Step);
    ++FNextCascade;
    FBar->ChildAdded(Window, Captions[Kind], FRegular[Kind], FHot[Kind]);
    Window->show();
    FArea->setActiveSubWindow(Window);
}

// Qt's convention for a hover picture, which a bar that reads the window's icon follows: the hot
// picture as the active one. Made with the first child of its kind, so that a start loads no
// more pictures than the demonstration does.
const QIcon& MainWindow::ChildIcon(int Kind) {
    if (FChildIcon[Kind].isNull()) {
        FChildIcon[Kind] = FRegular[Kind];
        FChildIcon[Kind].addPixmap(FHot[Kind].pixmap(16, 16), QIcon::Active);
    }
    return FChildIcon[Kind];
}

} // namespace plain_qt
