/*
 * Builds the message and the exception for a stored layout that cannot be used, turning C++ types
 * into registered class names for it. The message is put together before the exception copies the
 * layout name, so the exception depends on none of the caller's strings.
 */
#include <rizeriveva/registry/LayoutError.h>

#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/registry/detail/LayoutRecords.h>

namespace rizeriveva {

namespace {

std::string FormatLayoutError(std::string_view layoutName, int line, std::string_view expected,
                              std::string_view found) {
    std::string message = "Layout " + std::string(layoutName) + ", line " + std::to_string(line) +
                          ": expected " + std::string(expected);
    if (!found.empty())
        message += " but found " + std::string(found);
    return message;
}

} // namespace

String ClassNameOf(std::type_index Type) {
    const TClassInfo* Class = ComponentClassOf(Type);
    return Class ? Class->Name() : String("(unregistered class)");
}

ELayoutError::ELayoutError(std::string_view layoutName, int line, std::string_view expected,
                           std::string_view found)
    : std::runtime_error(FormatLayoutError(layoutName, line, expected, found)),
      m_layoutName(layoutName), m_line(line) {
}

// Found is null when no component has the name, and is otherwise the component whose class did not
// fit. typeid(*Found) takes its run-time class, so one registered as TMyBar and found for Label2
// ends the message with "but found Label2, a TMyBar".
void ThrowLayoutFieldError(const TComponent& Root, const String& FieldName, const TComponent* Found,
                           const std::type_info& Expected) {
    const detail::TLayoutOrigin* Origin = detail::LayoutOriginOf(Root);
    const TClassInfo* FormClass = ComponentClassOf(Root);
    const String Field = (FormClass ? FormClass->Name() + "::" : String()) + FieldName;
    throw ELayoutError(Origin ? Origin->LayoutName : String("(no layout)"),
                       Origin ? Origin->Line : 0,
                       "a component " + FieldName + " of class " + ClassNameOf(Expected) +
                           " for the field " + Field,
                       Found ? FieldName + ", a " + ClassNameOf(typeid(*Found))
                             : String("no component of that name"));
}

} // namespace rizeriveva
