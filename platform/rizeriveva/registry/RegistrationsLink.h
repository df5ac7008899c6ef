#pragma once

// What links a module's class registrations into every program that includes one of the
// module's public headers; why, in Registry.h.

namespace rizeriveva::detail {

// Each .cpp file that registers classes defines one. Each public header of its module points
// at it from a [[gnu::used]] static pointer, which every object file that includes the header
// keeps, so that the linker takes that .cpp file's object out of the static library:
//
//   namespace detail {
//   extern const TRegistrationsLink SpinRegistrations; // Spin.cpp
//   [[gnu::used]] static const TRegistrationsLink* const SpinRegistrationsLinked =
//       &SpinRegistrations;
//   } // namespace detail
struct TRegistrationsLink {};

} // namespace rizeriveva::detail
