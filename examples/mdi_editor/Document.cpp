#include "Document.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextDocument>

Document::Document(const QString& untitledName, QWidget* parent)
    : QPlainTextEdit(parent), m_untitledName(untitledName) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The subwindow around the document takes its title and its mark from here, and the task
    // bar takes them from the subwindow.
    connect(document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    setWindowTitle(displayName() + QStringLiteral("[*]"));
}

bool Document::load(const QString& path, QString* errorMessage) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorMessage = file.errorString();
        return false;
    }
    setPlainText(QString::fromUtf8(file.readAll()));
    belongTo(path);
    return true;
}

bool Document::save() {
    return isUntitled() ? saveAs() : writeTo(m_filePath);
}

bool Document::saveAs() {
    const QString suggestion = isUntitled() ? m_untitledName : m_filePath;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save As"), suggestion);
    return !path.isEmpty() && writeTo(path);
}

QString Document::displayName() const {
    return isUntitled() ? m_untitledName : QFileInfo(m_filePath).fileName();
}

void Document::closeEvent(QCloseEvent* event) {
    if (!document()->isModified()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::warning(
        this, QString(), tr("%1 has unsaved changes.").arg(displayName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save()))
        event->accept();
    else
        event->ignore();
}

bool Document::writeTo(const QString& path) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(toPlainText().toUtf8()) >= 0 &&
        file.commit()) {
        belongTo(path);
        return true;
    }
    QMessageBox::warning(
        this, QString(),
        tr("Cannot write %1:\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

void Document::belongTo(const QString& path) {
    m_filePath = QFileInfo(path).canonicalFilePath();
    document()->setModified(false);
    setWindowTitle(displayName() + QStringLiteral("[*]"));
}
