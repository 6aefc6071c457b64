#pragma once
// Passwords and tokens of the accounts the program keeps in its database
// (EMAIL, SYS_USUARIO_INTEGRACAO): AES-256 under the installation's key
// (GetChaveCriptografia), never in clear and never in a one-byte cipher.
// Values written by older versions (a password in the one-byte cipher, a
// token in clear) still read, and are enciphered the next time they are
// saved.

#include <QString>

// The stored form of a secret; an empty text stays empty.
QString CifrarSegredo(const QString &pTexto);
// The secret of a stored password (older form: the one-byte cipher).
QString DecifrarSenha(const QString &pCifra);
// The secret of a stored token (older form: the token itself).
QString DecifrarToken(const QString &pCifra);
