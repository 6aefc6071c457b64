#pragma once
// JSON of the web-service clients: bodies are built with the serializer
// (never by joining texts), and members are read without raising.

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

using TJsonServico = nlohmann::ordered_json;

// The document, or a discarded value when the text is not JSON.
TJsonServico JsonDe(const QByteArray &pTexto);
QByteArray JsonBytes(const TJsonServico &pJson);
// A string member as it is, any other member as its JSON text; empty when
// absent or when pJson is not an object.
QString JsonTexto(const TJsonServico &pJson, const char *pMembro);
// The value as text: a string as it is, null as empty, anything else as
// its JSON text.
QString JsonTexto(const TJsonServico &pValor);
bool JsonTem(const TJsonServico &pJson, const char *pMembro);
inline std::string Utf8(const QString &pTexto) { return pTexto.toStdString(); }
