// A program that knows nothing of the bar but Qt Designer's plugin for it, as Designer and any
// program that reads forms at run time with QUiLoader know it:
//   installed_plugin_loader PLUGIN_DIR FORM.ui INCLUDE_DIR
// loads the plugin from PLUGIN_DIR alone, creates the bar from a form that sets its
// buttonWidth to 120, and checks what Designer reads of the plugin, the range its property
// editor shows for buttonWidth included. It links none of our
// libraries: the bar it makes is the plugin's own. Prints one line, OK or what went wrong.

#include <QApplication>
#include <QDesignerCustomWidgetInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>

#include <climits>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const QString kClassName = QStringLiteral("rizeriveva::qt::TaskBar");

void check(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error(what);
}

std::string text(const QString& string) {
    return string.toStdString();
}

// The properties Designer's property editor offers for the bar, and their types.
void checkDesignerProperties(const QMetaObject& meta) {
    const struct {
        const char* name;
        QMetaType::Type type;
    } properties[] = {{"buttonWidth", QMetaType::Int},
                      {"flatButtons", QMetaType::Bool},
                      {"hotGlyphs", QMetaType::Bool},
                      {"shortcutsEnabled", QMetaType::Bool}};
    for (const auto& wanted : properties) {
        const int index = meta.indexOfProperty(wanted.name);
        check(index >= 0, std::string("the bar has no property ") + wanted.name);
        const QMetaProperty property = meta.property(index);
        check(property.metaType().id() == wanted.type && property.isReadable() &&
                  property.isWritable() && property.isDesignable(),
              std::string("Designer cannot edit the property ") + wanted.name);
    }
}

// The first widget class that the XML of a form names; empty when the XML is not well formed.
QString firstWidgetClass(const QString& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("widget"))
            return reader.attributes().value(QLatin1String("class")).toString();
    }
    return {};
}

// The text of the tool tip that the XML of a form gives to a property in Designer's property
// editor (<propertyspecifications><tooltip name="...">); empty when there is none.
QString propertyToolTip(const QString& xml, const QString& property) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("tooltip") &&
            reader.attributes().value(QLatin1String("name")) == property)
            return reader.readElementText();
    }
    return {};
}

// Designer's property editor takes any int, so the plugin names buttonWidth's range in the
// property's tool tip: that range must be the one a bar of the plugin keeps the width in.
void checkButtonWidthRange(QDesignerCustomWidgetInterface& widget) {
    const QString tip = propertyToolTip(widget.domXml(), QStringLiteral("buttonWidth"));
    const auto range = QRegularExpression(QStringLiteral("from (\\d+) to (\\d+)")).match(tip);
    check(range.hasMatch(),
          "Designer's property editor shows no range for buttonWidth: \"" + text(tip) + "\"");
    const int minimum = range.captured(1).toInt(), maximum = range.captured(2).toInt();
    check(minimum >= 1 && maximum > minimum && maximum < INT_MAX,
          "the range shown for buttonWidth is " + text(range.captured(0)));
    std::unique_ptr<QWidget> bar(widget.createWidget(nullptr));
    const struct {
        int given;
        int kept;
    } cases[] = {{-50, minimum},     {0, minimum},           {minimum, minimum}, {120, 120},
                 {maximum, maximum}, {maximum + 1, maximum}, {INT_MAX, maximum}};
    for (const auto& width : cases) {
        bar->setProperty("buttonWidth", width.given);
        const int kept = bar->property("buttonWidth").toInt();
        check(kept == width.kept, "buttonWidth " + std::to_string(width.given) + " became " +
                                      std::to_string(kept) + ", not " + std::to_string(width.kept) +
                                      " of the range shown, " + text(range.captured(0)));
    }
}

// What Designer asks of the plugin itself: the header that the code generated from a form
// includes, and the XML of a bar newly dropped on a form.
void checkPluginInterface(const QString& pluginDir, const QString& includeDir) {
    const QStringList files = QDir(pluginDir).entryList({"*.so"}, QDir::Files);
    check(files.size() == 1, "not one plugin in " + text(pluginDir));
    QPluginLoader plugin(QDir(pluginDir).filePath(files.first()));
    auto* widget = qobject_cast<QDesignerCustomWidgetInterface*>(plugin.instance());
    check(widget != nullptr, "the plugin offers no custom widget: " + text(plugin.errorString()));
    check(widget->name() == kClassName, "the plugin names its widget " + text(widget->name()));
    check(!widget->group().isEmpty() && !widget->toolTip().isEmpty(),
          "the plugin gives no group or tool tip for the widget box");
    check(!widget->isContainer(), "the bar takes child widgets in Designer");

    const QString include = widget->includeFile();
    check(include.startsWith('<') && include.endsWith('>'),
          "the generated code would include " + text(include) + " as a header of the form's own");
    const QString header = include.mid(1, include.size() - 2);
    check(QFileInfo::exists(QDir(includeDir).filePath(header)),
          "the generated code would include " + text(header) + ", which is not installed");

    check(firstWidgetClass(widget->domXml()) == kClassName,
          "the XML of a new bar does not make a " + text(kClassName));
    checkButtonWidthRange(*widget);
}

void checkFormFromPlugin(const QString& pluginDir, const QString& formFile) {
    QUiLoader loader;
    // Only the installed plugin: none from Qt's own plugin path or the environment.
    loader.clearPluginPaths();
    loader.addPluginPath(pluginDir);
    check(loader.availableWidgets().contains(kClassName),
          "QUiLoader does not offer " + text(kClassName) + " from " + text(pluginDir));

    QFile form(formFile);
    check(form.open(QIODevice::ReadOnly), "cannot read " + text(formFile));
    std::unique_ptr<QWidget> window(loader.load(&form));
    check(window != nullptr, "QUiLoader made no form: " + text(loader.errorString()));
    auto* bar = window->findChild<QWidget*>(QStringLiteral("taskBar"));
    check(bar != nullptr, "the form has no taskBar");
    // A class that QUiLoader cannot make becomes the QWidget it extends: the name tells.
    check(QString::fromLatin1(bar->metaObject()->className()) == kClassName,
          std::string("the form's taskBar is a ") + bar->metaObject()->className());
    checkDesignerProperties(*bar->metaObject());
    check(bar->property("buttonWidth") == QVariant(120),
          "the bar's buttonWidth is " + text(bar->property("buttonWidth").toString()) +
              ", not the form's 120");
    check(bar->property("flatButtons") == QVariant(true),
          "a property the form does not set lost its default");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PLUGIN_DIR FORM.ui INCLUDE_DIR\n", argv[0]);
        return 2;
    }
    try {
        checkPluginInterface(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]));
        checkFormFromPlugin(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "installed_plugin_loader: FAILED: %s\n", failure.what());
        return 1;
    }
    std::puts("installed_plugin_loader: OK, the installed plugin makes the bar of the form");
    return 0;
}
