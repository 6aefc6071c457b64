#pragma once
// Documents of the replication-status service for the tests: replications,
// replicators and the document that lists them.

#include "config/Cfg_StatusReplicacao.h"

#include <QByteArray>
#include <QString>

namespace replicacaoteste {

using Json = TCfg_StatusReplicacao::Json;

inline Json replicacao(int pEmp, int pUst, int pTipo, int pModo, const QString &pAlias = {})
{
    Json r = Json::object();
    r["EmpID"] = pEmp;
    r["UST"] = pUst;
    r["Tipo"] = pTipo;
    r["Modo"] = pModo;
    r["Ativa"] = true;
    r["EnIP"] = "";
    r["EnAlias"] = pAlias.toStdString();
    r["EnUser"] = "SYSDBA";
    r["EnPass"] = "";
    r["EnOrigemID"] = 5;
    r["EnBaseID"] = 9;
    r["ReBaseID"] = 9;
    r["EnDescr"] = "Loja Centro";
    r["Extra"] = nullptr;
    return r;
}

inline QByteArray documento(const Json &pReplicadores)
{
    Json d = Json::object();
    d["Replicadores"] = pReplicadores;
    return QByteArray::fromStdString(d.dump());
}

inline Json replicador(int pId, const char *pDescricao, const Json &pReplicacoes)
{
    Json r = Json::object();
    r["ID"] = pId;
    r["DESCRICAO"] = pDescricao;
    r["Replicacao"] = pReplicacoes;
    return r;
}

} // namespace replicacaoteste
