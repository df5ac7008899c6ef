#pragma once

#include <QPlainTextEdit>
#include <QString>

// One text document: its text, the file it belongs to (none while untitled) and its title,
// "name[*]", whose mark Qt shows while the text differs from the file.
class Document : public QPlainTextEdit {
    Q_OBJECT

public:
    // An empty document called untitledName until it is saved.
    explicit Document(const QString& untitledName, QWidget* parent = nullptr);

    // Reads the file at path into the document; on failure tells why in errorMessage.
    bool load(const QString& path, QString* errorMessage);
    // Writes the document to its file, asking for one while it has none. False when the user
    // cancelled or the file could not be written (the user has been told).
    bool save();
    // Asks for a file and writes the document to it.
    bool saveAs();

    bool isUntitled() const { return m_filePath.isEmpty(); }
    // The file's canonical path, or nothing while untitled.
    QString filePath() const { return m_filePath; }
    // The file's name, or the untitled name.
    QString displayName() const;

protected:
    // Asks before unsaved changes are lost; the document stays open when the user cancels.
    void closeEvent(QCloseEvent* event) override;

private:
    // The file is replaced only once the whole text is written: a failure leaves it as it was.
    bool writeTo(const QString& path);
    void belongTo(const QString& path);

    QString m_untitledName;
    QString m_filePath;
};
