#pragma once
// Shared routines of the customer screens.
//
// SalvarAnexo writes the file kept in a blob column of the current row back
// to disk, where the user chooses: a save dialog opened in the user's home
// folder offers the file's own name and type; an existing file is replaced
// only after the question, and declining opens the dialog again.

#include <QString>

#include <functional>

class TAbsQuery;
namespace nx::db {
class DataSet;
}

class TOtr_Functions {
public:
    TOtr_Functions() = delete;

    // pAnexo: the blob column; pTipoAnexo: the type (".pdf"); pDesanexo:
    // the name offered. "Essa Tarefa não Possui Anexo!!" without a row or
    // with a null blob.
    static void SalvarAnexo(nx::db::DataSet *DtSet, const QString &anexo, const QString &TipoAnexo, const QString &Desanexo);
    static void SalvarAnexo(TAbsQuery *DtSet, const QString &anexo, const QString &TipoAnexo, const QString &Desanexo);

    // The save dialog (folder, offered name, filter); the chosen path, empty
    // when cancelled. Tests replace it.
    static std::function<QString(const QString &pPasta, const QString &pNome, const QString &pFiltro)> &DialogoSalvar();
    // "Este arquivo já Existe, Deseja Substituir ?" (default yes).
    static std::function<bool()> &ConfirmaSubstituir();
    // The filter of the save dialog: the type with its mask, then every file.
    static QString FiltroAnexo(const QString &pTipoAnexo);
};
