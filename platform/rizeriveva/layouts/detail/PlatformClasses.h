#pragma once

namespace rizeriveva {

// The platform's own component classes and their published properties. Layer-internal: the
// registry calls it once, before anything else is registered.

namespace detail {

void RegisterPlatformClasses();

} // namespace detail

} // namespace rizeriveva
