#pragma once
// Status of the company's database replications, as published by the
// maker's replication-status service: a zip archive holding one JSON
// document with every replicator and its replications. The document is
// loaded into a memory dataset (one row per replication, filtered to the
// company) and, on request, the change-log rows still waiting to be
// replicated are counted.
//
// The service address is the setting STATUS_REPLICACAO_URL of section
// [SERVICOS] of the installation settings file.

#include "common/TipoComumSistema.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

class TAbsMemDataSet;
namespace nx::db {
class DataSource;
class Field;
} // namespace nx::db

class TCfg_StatusReplicacao : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    static inline const char *const ChaveUrl = "STATUS_REPLICACAO_URL";

    explicit TCfg_StatusReplicacao(QObject *AOwner = nullptr);
    ~TCfg_StatusReplicacao() override;

    void SetOnProgrees(TAbsProgressEvent pProgress);

    // Downloads the archive (up to six attempts) and extracts it into the
    // working folder.
    void BaixarArquivoJSON();
    // Loads the document into the dataset, filtered to the company
    // (TSysCfgGeral::CIEmpresaID), and deletes the archive and the document.
    void Abrir();
    // Empties the dataset and removes its filter.
    void Fechar();
    // Counts the rows still waiting to be replicated for the current row and
    // writes the text into QTDE_NAOREPLICADO.
    void ContaNaoReplicado();

    // One field per member of pJsonObj, then the fields of the consultation.
    void CriaCamposDataSet(const Json &pJsonObj);
    // Display texts of UST and Tipo.
    void FieldOnGetText(nx::db::Field *Sender, QString &Text, bool DisplayText);

    TAbsMemDataSet *DataSet() const { return FDataSet; }
    nx::db::DataSource *DataSource() const { return FDataSource; }

    // Pause before every download attempt but the first.
    int EsperaTentativaMs() const { return FEsperaTentativaMs; }
    void setEsperaTentativaMs(int pValue) { FEsperaTentativaMs = pValue; }

    // The working folder under the temporary folder, the archive and the
    // document in it.
    static QString PastaTrabalho();
    static QString ArquivoZip();
    static QString ArquivoJson();

private:
    void baixar(const QString &pUrl);
    void carregarDocumento();
    QVariant contaCentral(int pModo);
    QVariant contaSatelite();

    TAbsMemDataSet *FDataSet = nullptr;
    nx::db::DataSource *FDataSource = nullptr;
    TAbsProgressEvent FProgress;
    int FEsperaTentativaMs = 5000;
};
