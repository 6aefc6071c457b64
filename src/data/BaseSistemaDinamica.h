#pragma once
// User-defined extra fields of a business object, without schema changes.
//
// The fields are rows of a definition table (identifier, caption, kind,
// required rule, width, default); their values are rows of a value table,
// one per field and owner record. The object turns the definitions into the
// columns of a one-row dataset that screens bind their controls to, loads
// the value rows into that row, validates it and writes one insert or update
// per field. It is owned by a business object whose verbs call its own.
//
// A descendant names the tables and columns in DefineTabela. Each column of
// a loaded field carries as its tag the ID of the value row it came from.

#include "common/TipoComumCadastro.h"
#include "common/TipoComumImpressao.h"
#include "data/Base.h"
#include "data/DtSetTemp.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

class QWidget;
class TAbsQuery;

class TConfigDinamica : public QObject {
    Q_OBJECT
public:
    explicit TConfigDinamica(QObject *AOwner = nullptr) : QObject(AOwner) {}

    QString FUUID;
    QString FUUID_Lookup;
    QString FDescricao;
    QString FEnumerado;
    int FTipo = 0;
    QVariant FObrigatorio;  // null: none; 1 required; 2 above 0 / more than 3 characters
    int FLargura = 150;
    TCampoAdicionalLargura FLarguraTipo = TOsCmpAdLrg_Pixel;
    TRelDinamicoTipoLkp FLookupTipo = TRelDinamicoTipoLkp(0);
    QVariant FValorPadrao;  // null: none; 0 or 1 (see the kinds)
    // The controls and dataset a layout builder made for the field.
    QPointer<QWidget> FLabel, FComponent, FComponentB, FComponentC, FComponentD, FFile;
    QPointer<nx::db::DataSet> FVinculo;
};

class TBaseSistemaDinamica : public TBase {
    Q_OBJECT
public:
    // Field kinds.
    enum : int {
        TpInteiro = 0, TpDecimal = 1, TpTexto = 2, TpData = 3, TpSimNao = 4, TpEnumerado = 5, TpTextoLongo = 6,
        TpCadastro = 7, TpImagem = 8, TpArquivo = 9, TpBinario = 10,
    };

    TBaseSistemaDinamica(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSistemaDinamica() override;

    const QList<TConfigDinamica *> &Config() const { return FConfig; }
    TDtSetTemp *DtSet() const { return FDtSet; }
    TAbsDtSrc *DtSrc() const { return FDtSrc; }
    TConfigDinamica *GetConfig(const QString &pUUID) const;
    bool IsEmpty() const { return FConfig.isEmpty(); }
    const QVariantList &KeyValues() const { return FKeyValue; }

    bool FValidaObrigatorio = true;
    // The form that owns the definitions (none: the object owns them).
    QPointer<QObject> FFormCamposAdicionais;

    virtual void LoadFromDB(const QVariantList &pKeyValue);
    virtual void SendToDB();
    void Incluir();
    void Editar();
    void Excluir();
    void Gravar();
    void Cancelar();

protected:
    void AfterConstruction() override;

    virtual QList<TConfigDinamica *> CarregaConfig();
    virtual void DefineTabela() {}
    virtual void ValidaDefinicao();
    virtual void PreparaDtSet();

    QString FTable, FGenerator, FFieldKeyMaster, FFieldKeyDetail, FSQL_Campos, FSQL_Valores;
    QString FValue_UUID, FValue_Campo, FValue_Valor, FValue_Blob;
    QString FField_UUID, FField_Descricao, FField_Enumerado, FField_Tipo, FField_Obrigatorio, FField_Largura,
        FField_LarguraTipo, FField_CadastroTipo, FField_ValorPadrao;

private:
    void AplicaValoresPadrao();
    QVariant ValorPadrao(const TConfigDinamica &pConfig) const;
    void ValidarCampo(const TConfigDinamica &pConfig);
    void ConverterImagem(nx::db::Field *pCampo);
    void AtribuirChaves(TAbsQuery &pQuery, const QVariantList &pKeyValue);
    int ChaveDoDono() const;

    QList<TConfigDinamica *> FConfig;
    TDtSetTemp *FDtSet = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    TAbsQuery *FQuery = nullptr;
    TAbsQuery *FQueryGravar = nullptr;
    QVariantList FKeyValue;
};
