#pragma once

// What Qt Designer and QUiLoader ask of the bar: its name and header for the code generated
// from a form, its place and look in the widget box, and a new bar for a form.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace rizeriveva::qt {

class TaskBarDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetInterface_iid)
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit TaskBarDesignerPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    // The bar needs no set-up of its own in Designer: the plugin is ready once loaded.
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;
};

} // namespace rizeriveva::qt
