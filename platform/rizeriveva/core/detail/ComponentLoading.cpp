// Above TComponent: calls its loading brackets, as its friend.

#include <rizeriveva/core/detail/ComponentLoading.h>

#include <rizeriveva/core/Classes.h>

namespace rizeriveva::detail {

void BeginLoading(TComponent* Component) {
    Component->BeginLoading();
}

void EndLoading(TComponent* Component) {
    Component->EndLoading();
}

} // namespace rizeriveva::detail
