/*
 * Holds a layout's source from construction on and reads it into the form given to Load.
 */
#include <rizeriveva/layouts/LayoutLoader.h>

#include <rizeriveva/forms/Forms.h>

namespace rizeriveva {

TLayoutLoader::TLayoutLoader(const String& ResourceName) : FSource(LayoutResource(ResourceName)) {
}

void TLayoutLoader::Load(TCustomForm& Form) const {
    ReadComponentLayout(Form, FSource);
}

} // namespace rizeriveva
