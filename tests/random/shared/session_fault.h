#pragma once

// What a random session reports when one of its invariants no longer holds.

#include <string>

struct SessionFault {
    // The event after which the fault showed; -1 for the start-up.
    int EventIndex = -1;
    std::string Message;
};

// Faults of one kind share the words before the first colon: a shorter list that fails with
// another kind of fault does not count as the same failure.
inline bool SameKind(const SessionFault& A, const SessionFault& B) {
    return A.Message.substr(0, A.Message.find(':')) == B.Message.substr(0, B.Message.find(':'));
}
