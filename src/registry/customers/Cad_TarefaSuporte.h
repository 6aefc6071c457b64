#pragma once
// A support task opened for a customer (TAREFA_SUPORTE): department or
// responsible employee, contact, subject, description and an optional
// attached file of at most 5 MB.
//
// A new row is open (STATUS 0, TIPO 0), stamped with the server's time and
// the logged-in user. Choosing a responsible while browsing brings that
// employee's department. Before a post while browsing: a company, a
// department or a responsible, and a description are required.

#include "data/BaseSistema.h"

class TCad_TarefaSuporte : public TBaseSistema {
    Q_OBJECT
public:
    using TBaseSistema::TBaseSistema;

    static constexpr qint64 TamanhoMaximoAnexo = 5 * 1024 * 1024;

    // Attaches the file to the current row: its bytes, its name without
    // folders and up to four characters after the first "." of that name.
    void NewFile(const QString &pFileName);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetNewRecord(nx::db::DataSet *pDataSet);
    void DataSetBeforePost(nx::db::DataSet *pDataSet);
    void ResponsavelAlterado(nx::db::Field *pCampo);
};
