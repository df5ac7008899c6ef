#pragma once

// What forms need of the program that shows them: which form is the main one, what ends the
// program when it closes, and the icon of a form without its own. The application object
// installs itself as the host, so that forms never reach up to it. Layer-internal.

namespace rizeriveva {

class TCustomForm;
class TIcon;

namespace detail {

class FormHost {
public:
    virtual TCustomForm* MainForm() const = 0;
    // The main form closed: the program ends.
    virtual void MainFormClosed() = 0;
    virtual const TIcon* DefaultIcon() const = 0;

protected:
    ~FormHost() = default;
};

void SetFormHost(FormHost* Host);
// Null while no host is installed: then no form is the main form.
FormHost* CurrentFormHost();

} // namespace detail

} // namespace rizeriveva
