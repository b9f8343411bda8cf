// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowActivation.h"

#include "desktop/SingleInstance.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace numerilo {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The time of the user's action from a start-up identifier ("..._TIME<n>"); 0 when it has none.
std::uint32_t launchTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    std::uint32_t time = 0;
    const char* first = startupId.constData() + at + 5;
    const char* last = startupId.constData() + startupId.size();
    const auto [end, error] = std::from_chars(first, last, time);
    return error == std::errc() && end == last ? time : 0;
}

void sendToRoot(xcb_connection_t* connection, xcb_window_t root, std::uint32_t mask,
                const xcb_client_message_event_t& event) {
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char*>(&event));
}

// Asks the window manager to activate the window, as for the user's action at time.
void requestActive(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                   std::uint32_t time) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // the request comes from an application
    event.data.data32[1] = time;
    sendToRoot(connection, root,
               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, event);
}

// With the desktop shown, the window manager keeps the windows hidden and brings none forward;
// a start of the program ends that mode, as starting any program from the desktop does.
void leaveShowingDesktop(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t showingDesktop = internAtom(connection, "_NET_SHOWING_DESKTOP");
    if (showingDesktop == XCB_ATOM_NONE)
        return;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, root, showingDesktop, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool showing = false;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
        showing = value != 0;
    }
    std::free(reply);
    if (!showing)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = root;
    event.type = showingDesktop;
    event.data.data32[0] = 0;
    sendToRoot(connection, root,
               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, event);
}

// Ends the start-up notification: "remove: ID=<id>" in 20-byte pieces, the closing NUL
// included, the id quoted with '"' and '\' escaped.
void endLaunch(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
               const QByteArray& startupId) {
    QByteArray text = "remove: ID=\"";
    for (const char c : startupId) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    text += '"';
    text += '\0';
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = window;
    event.type = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    constexpr qsizetype piece = 20;
    for (qsizetype sent = 0; sent < text.size(); sent += piece) {
        std::memset(event.data.data8, 0, piece);
        std::memcpy(event.data.data8, text.constData() + sent,
                    std::size_t(std::min(piece, text.size() - sent)));
        sendToRoot(connection, root, XCB_EVENT_MASK_PROPERTY_CHANGE, event);
        event.type = more;
    }
}

} // namespace

QByteArray waylandActivationToken(const LaunchTokens& launch) {
    if (!launch.activationToken.isEmpty())
        return launch.activationToken;
    // Launchers that know only the X11 protocol (GIO among them) hand the compositor's token
    // over as the start-up identifier; a "_TIME<n>" ending belongs to X11 alone.
    const qsizetype at = launch.startupId.lastIndexOf("_TIME");
    return at < 0 ? launch.startupId : launch.startupId.left(at);
}

void activateWindow(QWidget& window, const LaunchTokens& launch) {
    if (QGuiApplication::platformName() == "wayland") {
        if (const QByteArray token = waylandActivationToken(launch); !token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token); // taken by the next activation
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    const xcb_screen_t* screen =
        connection != nullptr ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    // Before the activation, on the same connection, so the window manager sees them in order.
    if (screen != nullptr)
        leaveShowingDesktop(connection, screen->root);
    window.activateWindow();
    if (screen == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (const std::uint32_t time = launchTime(launch.startupId); time != 0)
        requestActive(connection, screen->root, id, time);
    if (!launch.startupId.isEmpty())
        endLaunch(connection, screen->root, id, launch.startupId);
    xcb_flush(connection);
}

} // namespace numerilo
