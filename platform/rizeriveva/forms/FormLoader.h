#pragma once

// What builds a form's components while the form is constructed, before the derived
// constructor's body runs: `TMyForm(TComponent* AOwner) : TForm(AOwner, SomeLoader) {}`. Stored
// layouts provide one (TLayoutLoader, layouts/LayoutLoader.h).

namespace rizeriveva {

class TCustomForm;

class TFormLoader {
public:
    virtual ~TFormLoader() = default;
    // Creates the form's components and sets its properties; throws when it cannot.
    virtual void Load(TCustomForm& Form) const = 0;
};

} // namespace rizeriveva
