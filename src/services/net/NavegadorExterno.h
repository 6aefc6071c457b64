#pragma once
// Opens an address in the user's own browser (or the application the
// desktop links to it): logins of the web services, shared links,
// click-to-chat. Tests put a browser of their own in its place.

#include <QUrl>

#include <functional>

std::function<void(const QUrl &)> &AbrirNoNavegador();
