#pragma once

// A form built from a stored layout while it is constructed:
//   TDemoMain::TDemoMain(TComponent* AOwner) : TForm(AOwner, TLayoutLoader("TDEMOMAIN")) {}
// reads the embedded layout TDEMOMAIN into the form (LayoutReader.h says how) before the derived
// constructor's body runs; the form's fields then bind to its components by name.

#include <rizeriveva/forms/FormLoader.h>
#include <rizeriveva/layouts/LayoutReader.h>

namespace rizeriveva {

class TLayoutLoader final : public TFormLoader {
public:
    // The embedded layout of that name; throws ELayoutError when the program has none.
    explicit TLayoutLoader(const String& ResourceName);
    explicit TLayoutLoader(TLayoutSource Source) : FSource(std::move(Source)) {}

    void Load(TCustomForm& Form) const override;

private:
    TLayoutSource FSource;
};

} // namespace rizeriveva
