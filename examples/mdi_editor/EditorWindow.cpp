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
#include <QVBoxLayout>

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("MDI Editor"));

    m_area = new QMdiArea;
    m_taskBar = new rizeriveva::qt::TaskBar;
    m_taskBar->attachMdiArea(m_area);

    // The bar along the window's bottom edge, the full width, right under the area.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_area);
    layout->addWidget(m_taskBar);
    setCentralWidget(central);

    createMenus();
    connect(m_area, &QMdiArea::subWindowActivated, this, &EditorWindow::updateActions);
    updateActions();
    resize(800, 560);
}

void EditorWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, &EditorWindow::newDocument);
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &EditorWindow::open);
    m_saveAction = file->addAction(tr("&Save"), QKeySequence::Save, this, &EditorWindow::save);
    m_saveAsAction =
        file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, &EditorWindow::saveAs);
    // No key of its own: every subwindow's own Close already answers the standard key, and
    // two actions on one key would make Qt run neither.
    m_closeAction = file->addAction(tr("&Close"), m_area, &QMdiArea::closeActiveSubWindow);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->addAction(tr("&Tile"), m_area, &QMdiArea::tileSubWindows);
    window->addAction(tr("&Cascade"), m_area, &QMdiArea::cascadeSubWindows);
    window->addAction(tr("Ne&xt"), QKeySequence::NextChild, m_area,
                      &QMdiArea::activateNextSubWindow);
    window->addAction(tr("Pre&vious"), QKeySequence::PreviousChild, m_area,
                      &QMdiArea::activatePreviousSubWindow);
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
    return true;
}

void EditorWindow::save() {
    if (Document* document = activeDocument())
        document->save();
}

void EditorWindow::saveAs() {
    if (Document* document = activeDocument())
        document->saveAs();
}

void EditorWindow::updateActions() {
    const bool hasDocument = activeDocument() != nullptr;
    m_saveAction->setEnabled(hasDocument);
    m_saveAsAction->setEnabled(hasDocument);
    m_closeAction->setEnabled(hasDocument);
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
