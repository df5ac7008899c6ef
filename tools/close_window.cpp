// Asks a top-level window to close, as a window manager does when the user clicks its close
// box: a WM_DELETE_WINDOW client message.   close_window WINDOW_ID   (decimal or 0x hex)
// Fails when the window does not take part in that protocol.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Looks for WM_DELETE_WINDOW in the window's WM_PROTOCOLS list and, only when it is there, sends
// the window a client message carrying that atom. Both atoms are fetched first because the check
// and the message use the same pair. TReply frees the malloc'ed replies of the helpers on every
// return path. The exit status is 2 for bad arguments, 1 for no connection or a window that does
// not take part, otherwise 0.
template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name) {
    TReply<xcb_intern_atom_reply_t> Reply(
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name),
                              nullptr),
        &std::free);
    return Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool TakesPart(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Protocols,
               xcb_atom_t Delete) {
    TReply<xcb_get_property_reply_t> Reply(
        xcb_get_property_reply(
            Connection, xcb_get_property(Connection, 0, Window, Protocols, XCB_ATOM_ATOM, 0, 64),
            nullptr),
        &std::free);
    // A failed request, as for a window that does not exist, gives no reply; an absent property
    // has format 0.
    if (!Reply || Reply->format != 32)
        return false;
    const auto* Atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply.get()));
    // The length is in bytes: 8 bytes hold two atoms. The request's 64 counts 32-bit units, so at
    // most 64 atoms are examined.
    const int Count = xcb_get_property_value_length(Reply.get()) / 4;
    for (int K = 0; K < Count; ++K)
        if (Atoms[K] == Delete)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 2;
    }
    char* End = nullptr;
    const unsigned long Id = std::strtoul(argv[1], &End, 0);
    // "12z" stops at the z; an empty argument passes the first test but yields 0.
    if (*End != '\0' || Id == 0) {
        std::fprintf(stderr, "close_window: not a window id: %s\n", argv[1]);
        return 2;
    }
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "close_window: cannot connect to the X display\n");
        // Even a failed connection is an object that must be released.
        xcb_disconnect(Connection);
        return 1;
    }
    const auto Window = static_cast<xcb_window_t>(Id);
    const xcb_atom_t Protocols = Atom(Connection, "WM_PROTOCOLS");
    const xcb_atom_t Delete = Atom(Connection, "WM_DELETE_WINDOW");
    int Status = 0;
    if (!TakesPart(Connection, Window, Protocols, Delete)) {
        std::fprintf(stderr, "close_window: window %s does not accept WM_DELETE_WINDOW\n", argv[1]);
        Status = 1;
    } else {
        xcb_client_message_event_t Event{};
        Event.response_type = XCB_CLIENT_MESSAGE;
        Event.format = 32;
        Event.window = Window;
        Event.type = Protocols;
        Event.data.data32[0] = Delete;
        Event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask, the server delivers to the client that created the window,
        // whatever events it selected.
        xcb_send_event(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&Event));
        // A round trip: hanging up before the server has read the request can lose it.
        std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    }
    xcb_disconnect(Connection);
    return Status;
}
