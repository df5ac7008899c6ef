#include "EditorWindow.h"

#include "Document.h"

#include <rizeriveva/qt/TaskBar.h>

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QVBoxLayout>

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("MDI Editor"));

    m_area = new QMdiArea;
    m_taskBar = new rizeriveva::qt::TaskBar;
    m_taskBar->attachMdiArea(m_area);

    // The bar right under the area, the full width, and the status bar below it: in the
    // status bar itself the bar would take all its room, and the program's messages and its
    // actions' status tips would never show.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_area);
    layout->addWidget(m_taskBar);
    setCentralWidget(central);

    createMenus();
    statusBar()->showMessage(tr("Ready"));
    connect(m_area, &QMdiArea::subWindowActivated, this, &EditorWindow::updateActions);
    updateActions();
    resize(800, 560);
}

void EditorWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, &EditorWindow::newDocument)
        ->setStatusTip(tr("Create a new document"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &EditorWindow::open)
        ->setStatusTip(tr("Open an existing file"));
    m_saveAction = file->addAction(tr("&Save"), QKeySequence::Save, this, &EditorWindow::save);
    m_saveAction->setStatusTip(tr("Save the document to its file"));
    m_saveAsAction =
        file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, &EditorWindow::saveAs);
    m_saveAsAction->setStatusTip(tr("Save the document under a new name"));
    // No key of its own: every subwindow's own Close already answers the standard key, and
    // two actions on one key would make Qt run neither.
    m_closeAction = file->addAction(tr("&Close"), m_area, &QMdiArea::closeActiveSubWindow);
    m_closeAction->setStatusTip(tr("Close the active document"));
    m_closeAllAction = file->addAction(tr("Close A&ll"), m_area, &QMdiArea::closeAllSubWindows);
    m_closeAllAction->setStatusTip(tr("Close every document"));
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close)
        ->setStatusTip(tr("Close every document and quit"));

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->addAction(tr("&Tile"), m_area, &QMdiArea::tileSubWindows)
        ->setStatusTip(tr("Tile the documents"));
    window->addAction(tr("&Cascade"), m_area, &QMdiArea::cascadeSubWindows)
        ->setStatusTip(tr("Cascade the documents"));
    window
        ->addAction(tr("Ne&xt"), QKeySequence::NextChild, m_area, &QMdiArea::activateNextSubWindow)
        ->setStatusTip(tr("Bring the next document in front"));
    window
        ->addAction(tr("Pre&vious"), QKeySequence::PreviousChild, m_area,
                    &QMdiArea::activatePreviousSubWindow)
        ->setStatusTip(tr("Bring the previous document in front"));
}

void EditorWindow::newDocument() {
    ++m_untitledCount;
    addDocument(new Document(tr("document%1.txt").arg(m_untitledCount)));
}

void EditorWindow::open() {
    for (const QString& path : QFileDialog::getOpenFileNames(this, tr("Open")))
        openFile(path);
}

bool EditorWindow::openFile(const QString& path) {
    if (QMdiSubWindow* existing = subWindowOf(path)) {
        m_area->setActiveSubWindow(existing);
        return true;
    }
    auto* document = new Document(QString());
    QString error;
    if (!document->load(path, &error)) {
        delete document;
        QMessageBox::warning(this, QString(),
                             tr("Cannot read %1:\n%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    addDocument(document);
    statusBar()->showMessage(tr("File loaded"), MessageTimeout);
    return true;
}

void EditorWindow::save() {
    Document* document = activeDocument();
    if (document && document->save())
        statusBar()->showMessage(tr("File saved"), MessageTimeout);
}

void EditorWindow::saveAs() {
    Document* document = activeDocument();
    if (document && document->saveAs())
        statusBar()->showMessage(tr("File saved"), MessageTimeout);
}

void EditorWindow::updateActions() {
    const bool hasDocument = activeDocument() != nullptr;
    m_saveAction->setEnabled(hasDocument);
    m_saveAsAction->setEnabled(hasDocument);
    m_closeAction->setEnabled(hasDocument);
    m_closeAllAction->setEnabled(hasDocument);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    m_area->closeAllSubWindows();
    if (m_area->subWindowList().isEmpty())
        event->accept();
    else
        event->ignore();
}

Document* EditorWindow::activeDocument() const {
    QMdiSubWindow* active = m_area->activeSubWindow();
    return active ? qobject_cast<Document*>(active->widget()) : nullptr;
}

QMdiSubWindow* EditorWindow::subWindowOf(const QString& path) const {
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    for (QMdiSubWindow* subWindow : m_area->subWindowList()) {
        const auto* document = qobject_cast<Document*>(subWindow->widget());
        if (document && document->filePath() == wanted)
            return subWindow;
    }
    return nullptr;
}

void EditorWindow::addDocument(Document* document) {
    m_area->addSubWindow(document)->show();
    document->setFocus();
}
