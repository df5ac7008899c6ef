#include <rizeriveva/forms/detail/FormHost.h>

namespace rizeriveva::detail {

namespace {
FormHost* Installed = nullptr;
} // namespace

void SetFormHost(FormHost* Host) {
    Installed = Host;
}

FormHost* CurrentFormHost() {
    return Installed;
}

} // namespace rizeriveva::detail
