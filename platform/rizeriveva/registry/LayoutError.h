#pragma once

// The error of a stored layout: malformed text, a class or property it may not name, or a field
// of a form class that the layout does not provide.

#include <rizeriveva/core/Classes.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace rizeriveva {

class ELayoutError : public std::runtime_error {
public:
    // what(): "Layout NAME, line N: expected EXPECTED[ but found FOUND]"
    ELayoutError(std::string_view layoutName, int line, std::string_view expected,
                 std::string_view found = {});

    const std::string& LayoutName() const { return m_layoutName; }
    int Line() const { return m_line; }

private:
    std::string m_layoutName;
    int m_line;
};

// A class's registered name, as errors name it.
String ClassNameOf(std::type_index Type);

// For FindLayoutComponent (Forms.h): a field of Root's class found no component of its name
// and class in the layout that Root read.
[[noreturn]] void ThrowLayoutFieldError(const TComponent& Root, const String& FieldName,
                                        const TComponent* Found, const std::type_info& Expected);

} // namespace rizeriveva
