#include "data/BaseSistemaDinamica.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseSistema.h"
#include "data/VariantValue.h"
#include "platform/db/Field.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QScopeGuard>

namespace {

const QLocale &ptBR()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString naoDefinido(const char *pCampo)
{
    return QStringLiteral("Campo ") + QLatin1String(pCampo) + QStringLiteral(" não definido em TBaseSistemaDinamica!");
}

bool editando(const nx::db::DataSet &pDtSet)
{
    return pDtSet.State() == nx::db::dsEdit || pDtSet.State() == nx::db::dsInsert;
}

// A text field holding "" is as empty as a null one.
bool vazio(const nx::db::Field &pCampo) { return pCampo.IsNull() || pCampo.AsString().isEmpty(); }

QVariant inteiroOuNulo(const TAbsQuery &pQuery, const QString &pColuna)
{
    if (pColuna.isEmpty())
        return {};
    const TAbsField campo = pQuery.FieldByName(pColuna);
    return campo.IsNull() ? QVariant() : QVariant(campo.AsInteger());
}

QVariant paraParametro(const QVariant &pValor)
{
    switch (pValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short: return pValor.toLongLong();
    case QMetaType::QDate: return QDateTime(pValor.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return pValor.toDateTime();
    case QMetaType::QString: return pValor.toString();
    default: return pValor;
    }
}

} // namespace

TBaseSistemaDinamica::TBaseSistemaDinamica(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TBaseSistemaDinamica::~TBaseSistemaDinamica() = default;

void TBaseSistemaDinamica::AfterConstruction()
{
    DefineTabela();
    ValidaDefinicao();
    PreparaDtSet();
}

TConfigDinamica *TBaseSistemaDinamica::GetConfig(const QString &pUUID) const
{
    for (TConfigDinamica *c : FConfig)
        if (c->FUUID == pUUID)
            return c;
    return nullptr;
}

void TBaseSistemaDinamica::ValidaDefinicao()
{
    const std::pair<const QString *, const char *> exigidos[] = {
        {&FTable, "FTable"},           {&FGenerator, "FGenerator"},   {&FValue_UUID, "FValue_UUID"},
        {&FValue_Campo, "FValue_Campo"}, {&FValue_Valor, "FValue_Valor"}, {&FField_UUID, "FField_UUID"},
        {&FField_Descricao, "FField_Descricao"},
    };
    for (const auto &[valor, nome] : exigidos)
        if (valor->trimmed().isEmpty())
            throw TExceptionErroInterno(naoDefinido(nome));
    if (FField_Tipo.trimmed().isEmpty() || FField_Enumerado.trimmed().isEmpty())
        throw TExceptionErroInterno(naoDefinido("FField_Tipo"));
    if (FValue_Blob.trimmed().isEmpty())
        FValue_Blob = QStringLiteral("VALOR_BLOB");

    FDtSrc = new TAbsDtSrc(this);
    FDtSet = new TDtSetTemp(this);
    for (TAbsQuery **q : {&FQuery, &FQueryGravar}) {
        *q = new TAbsQuery(this);
        (*q)->setAbsDataBase(Transaction()->AbsDataBase());
        (*q)->setAbsTransaction(Transaction());
    }
    FConfig = CarregaConfig();

    nx::db::FieldDefList &defs = FDtSet->FieldDefs();
    for (const TConfigDinamica *c : FConfig) {
        switch (c->FTipo) {
        case TpInteiro:
        case TpEnumerado:
        case TpCadastro: defs.Add(c->FUUID, nx::db::ftInteger); break;
        case TpDecimal: defs.Add(c->FUUID, nx::db::ftFloat); break;
        case TpTexto: defs.Add(c->FUUID, nx::db::ftString, 300); break;
        case TpData: defs.Add(c->FUUID, nx::db::ftDate); break;
        case TpSimNao: defs.Add(c->FUUID, nx::db::ftString, 3); break;
        case TpTextoLongo: defs.Add(c->FUUID, nx::db::ftString, 500); break;
        case TpImagem:
            defs.Add(c->FUUID, nx::db::ftBlob);
            defs.Add(c->FUUID + QStringLiteral("DESCRICAO"), nx::db::ftString, 500);
            defs.Add(c->FUUID + QStringLiteral("BITMAP"), nx::db::ftBlob);
            break;
        case TpArquivo:
            defs.Add(c->FUUID, nx::db::ftBlob);
            defs.Add(c->FUUID + QStringLiteral("DESCRICAO"), nx::db::ftString, 500);
            break;
        case TpBinario: defs.Add(c->FUUID, nx::db::ftBlob); break;
        default: throw TExceptionValidacao(QStringLiteral("Tipo de campo não esperado em: TBaseSistemaDinamica!"));
        }
    }
}

QList<TConfigDinamica *> TBaseSistemaDinamica::CarregaConfig()
{
    QList<TConfigDinamica *> lista;
    QObject *dono = FFormCamposAdicionais ? FFormCamposAdicionais.data() : static_cast<QObject *>(this);
    TAbsTransactionGuard nivel(*Transaction());
    FQuery->Close();
    FQuery->SQL().setText(FSQL_Campos);
    FQuery->Open();
    for (; !FQuery->Eof(); FQuery->Next()) {
        auto *c = new TConfigDinamica(dono);
        lista.append(c);
        c->FUUID = FQuery->FieldByName(FField_UUID).AsString();
        c->FDescricao = FQuery->FieldByName(FField_Descricao).AsString();
        c->FEnumerado = FQuery->FieldByName(FField_Enumerado).AsString();
        c->FTipo = FQuery->FieldByName(FField_Tipo).AsInteger();
        c->FObrigatorio = inteiroOuNulo(*FQuery, FField_Obrigatorio);
        c->FLargura = inteiroOuNulo(*FQuery, FField_Largura).toInt();
        if (FField_Largura.isEmpty() || FQuery->FieldByName(FField_Largura).IsNull())
            c->FLargura = 150;
        c->FLarguraTipo = TCampoAdicionalLargura(inteiroOuNulo(*FQuery, FField_LarguraTipo).toInt());
        c->FLookupTipo = TRelDinamicoTipoLkp(inteiroOuNulo(*FQuery, FField_CadastroTipo).toInt());
        c->FValorPadrao = inteiroOuNulo(*FQuery, FField_ValorPadrao);
    }
    FQuery->Close();
    nivel.Commit();
    return lista;
}

void TBaseSistemaDinamica::PreparaDtSet()
{
    if (!qobject_cast<TBase *>(parent()))
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    FDtSrc->setDataSet(FDtSet);
    FDtSet->CreateDataSet();
    for (const TConfigDinamica *c : FConfig) {
        nx::db::Field *campo = FDtSet->FieldByName(c->FUUID);
        if (c->FTipo == TpDecimal) {
            campo->setDisplayFormat(QStringLiteral(",0.00"));
            campo->setEditFormat(QStringLiteral("0.00"));
        } else if (c->FTipo == TpData) {
            campo->setEditMask(QStringLiteral("99/99/9999;1; "));
        } else if (c->FTipo == TpImagem) {
            campo->OnChange = [this](nx::db::Field *f) { ConverterImagem(f); };
        }
    }
    FDtSet->OnNewRecord = [this](nx::db::DataSet *) { AplicaValoresPadrao(); };
}

QVariant TBaseSistemaDinamica::ValorPadrao(const TConfigDinamica &pConfig) const
{
    if (pConfig.FValorPadrao.isNull() || pConfig.FTipo == TpCadastro)
        return {};
    const bool um = pConfig.FValorPadrao.toInt() == 1;
    switch (pConfig.FTipo) {
    case TpInteiro:
    case TpEnumerado: return um ? QVariant(0) : QVariant();
    case TpDecimal: return um ? QVariant(0.0) : QVariant();
    case TpTexto:
    case TpTextoLongo: return um ? QVariant(QString()) : QVariant();
    case TpData: return um ? QVariant(QDate::currentDate()) : QVariant();
    case TpSimNao: return QVariant(um ? QStringLiteral("S") : QStringLiteral("N"));
    default: return {};
    }
}

void TBaseSistemaDinamica::AplicaValoresPadrao()
{
    for (const TConfigDinamica *c : FConfig)
        if (c->FTipo >= TpInteiro && c->FTipo <= TpTextoLongo && !c->FValorPadrao.isNull())
            FDtSet->FieldByName(c->FUUID)->setAsVariant(ValorPadrao(*c));
}

void TBaseSistemaDinamica::ConverterImagem(nx::db::Field *pCampo)
{
    nx::db::Field *bitmap = FDtSet->FieldByName(pCampo->FieldName() + QStringLiteral("BITMAP"));
    if (pCampo->IsNull())
        return;
    QByteArray bytes = pCampo->AsBytes();
    QBuffer origem(&bytes);
    origem.open(QIODevice::ReadOnly);
    QImageReader leitor(&origem);
    if (leitor.format().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        // A picture of a known format that does not decode shows nothing.
        bitmap->Clear();
        return;
    }
    QByteArray bmp;
    QBuffer destino(&bmp);
    destino.open(QIODevice::WriteOnly);
    imagem.save(&destino, "BMP");
    bitmap->setAsBytes(bmp);
}

void TBaseSistemaDinamica::AtribuirChaves(TAbsQuery &pQuery, const QVariantList &pKeyValue)
{
    try {
        for (int i = 0; i < pQuery.ParamCount(); ++i)
            pQuery.Params(i).setValue(i < pKeyValue.size() ? paraParametro(pKeyValue[i]) : QVariant(0));
    } catch (const std::exception &) {
        throw TExceptionErroInterno(QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
}

void TBaseSistemaDinamica::LoadFromDB(const QVariantList &pKeyValue)
{
    if (editando(*FDtSet))
        return;
    FDtSet->EmptyDataSet();
    FKeyValue = pKeyValue;
    if (pKeyValue.size() == 1 && !pKeyValue.first().isNull() && pKeyValue.first().toString() == QLatin1String("0"))
        return;
    FDtSet->DisableControls();
    FDtSet->setStatus(DtSetSt_Loading);
    auto fim = qScopeGuard([this] {
        FDtSet->setStatus(DtSetSt_Browsing);
        FDtSet->EnableControls();
    });
    TAbsTransactionGuard nivel(*Transaction());
    FQuery->Close();
    FQuery->SQL().setText(FSQL_Valores);
    FQuery->setParamBindMode(TAbsQuery::TParamBindMode::ByNumber);
    AtribuirChaves(*FQuery, pKeyValue);
    FQuery->Open();
    FDtSet->Append();
    for (; !FQuery->Eof(); FQuery->Next()) {
        const QString uuid = FQuery->FieldByName(FValue_UUID).AsString();
        nx::db::Field *campo = FDtSet->FindField(uuid);
        const TConfigDinamica *c = GetConfig(uuid);
        if (!campo || !c)
            continue;
        const TAbsField texto = FQuery->FieldByName(FValue_Valor);
        const TAbsField blob = FQuery->FieldByName(FValue_Blob);
        if (c->FTipo == TpImagem || c->FTipo == TpArquivo) {
            if (!blob.IsNull())
                campo->setAsBytes(blob.AsBytes());
            FDtSet->FieldByName(uuid + QStringLiteral("DESCRICAO"))->setAsString(texto.AsString());
        } else if (c->FTipo == TpBinario) {
            if (!blob.IsNull())
                campo->setAsBytes(blob.AsBytes());
        } else if (texto.IsNull() || texto.AsString().isEmpty()) {
            campo->Clear();
        } else {
            campo->setAsString(texto.AsString());
        }
        campo->setTag(FQuery->FieldByName(QStringLiteral("ID")).AsInteger());
    }
    FDtSet->Post();
    FQuery->Close();
    nivel.Commit();
}

void TBaseSistemaDinamica::Incluir()
{
    if (!qobject_cast<TBaseSistema *>(parent()))
        FDtSet->EmptyDataSet();
    FDtSet->Append();
    if (!qobject_cast<TBaseSistemaDinamica *>(parent())) {
        const std::function<void(QObject *)> esvaziar = [&](QObject *raiz) {
            for (QObject *filho : raiz->children()) {
                esvaziar(filho);
                if (auto *d = qobject_cast<TBaseSistemaDinamica *>(filho))
                    d->DtSet()->EmptyDataSet();
            }
        };
        esvaziar(this);
    }
    FKeyValue.clear();
}

void TBaseSistemaDinamica::Editar()
{
    if (!FDtSet->IsEmpty())
        FDtSet->Edit();
}

void TBaseSistemaDinamica::Excluir() { FDtSet->Delete(); }

void TBaseSistemaDinamica::Cancelar()
{
    for (QObject *filho : children())
        if (auto *s = qobject_cast<TBaseSistema *>(filho))
            s->Cancelar();
    for (QObject *filho : children())
        if (auto *d = qobject_cast<TBaseSistemaDinamica *>(filho))
            d->Cancelar();
    if (editando(*FDtSet))
        FDtSet->Cancel();
}

void TBaseSistemaDinamica::ValidarCampo(const TConfigDinamica &pConfig)
{
    nx::db::Field *campo = FDtSet->FieldByName(pConfig.FUUID);
    const QString prefixo = QStringLiteral("O Campo ") + pConfig.FDescricao;
    if (pConfig.FTipo <= TpCadastro) {
        const QString texto = campo->AsString().trimmed();
        if (!texto.isEmpty()) {
            bool ok = true;
            QString erro;
            switch (pConfig.FTipo) {
            case TpInteiro:
            case TpEnumerado:
                ptBR().toLongLong(texto, &ok);
                erro = QStringLiteral(" não é um campo Inteiro Válido!");
                break;
            case TpDecimal:
                ptBR().toDouble(texto, &ok);
                erro = QStringLiteral(" não é um campo Numérico Válido!");
                break;
            case TpData:
                ok = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid();
                erro = QStringLiteral(" não é um campo Data Válido!");
                break;
            case TpCadastro:
                ptBR().toLongLong(texto, &ok);
                erro = QStringLiteral(" não é um campo de Cadastro Válido!");
                break;
            default: break;
            }
            if (!ok)
                throw TExceptionValidacao(prefixo + erro);
        } else if (!pConfig.FValorPadrao.isNull() || pConfig.FTipo == TpCadastro) {
            FDtSet->Edit();
            campo->setAsVariant(ValorPadrao(pConfig));
            FDtSet->Post();
        }
    }
    if (!FValidaObrigatorio || pConfig.FObrigatorio.isNull())
        return;
    const int regra = pConfig.FObrigatorio.toInt();
    const QString preencher = prefixo + QStringLiteral(" deve ser preenchido!");
    switch (pConfig.FTipo) {
    case TpInteiro:
    case TpDecimal:
        if (regra == 1 && campo->IsNull())
            throw TExceptionValidacao(preencher);
        if (regra == 2 && (campo->IsNull() || campo->AsFloat() <= 0))
            throw TExceptionValidacao(prefixo + QStringLiteral(" deve ser preenchido com valor maior que zero!"));
        break;
    case TpTexto:
    case TpTextoLongo:
        if (regra == 1 && vazio(*campo))
            throw TExceptionValidacao(preencher);
        if (regra == 2 && campo->AsString().length() <= 3)
            throw TExceptionValidacao(prefixo + QStringLiteral(" deve ser preenchido com mais de três caracteres!"));
        break;
    default:
        if (regra == 1 && vazio(*campo))
            throw TExceptionValidacao(preencher);
    }
}

void TBaseSistemaDinamica::Gravar()
{
    for (QObject *filho : children())
        if (auto *s = qobject_cast<TBaseSistema *>(filho))
            s->Gravar();
    for (QObject *filho : children())
        if (auto *d = qobject_cast<TBaseSistemaDinamica *>(filho))
            d->Gravar();
    if (editando(*FDtSet))
        FDtSet->Post();
    if (FDtSet->IsEmpty())
        return;
    for (const TConfigDinamica *c : FConfig)
        ValidarCampo(*c);
}

int TBaseSistemaDinamica::ChaveDoDono() const
{
    auto *dono = qobject_cast<TBase *>(parent());
    nx::db::Field *campo = dono ? dono->Campo(FFieldKeyMaster) : nullptr;
    return campo ? campo->AsInteger() : 0;
}

void TBaseSistemaDinamica::SendToDB()
{
    const int chaveDono = ChaveDoDono();
    if (chaveDono == 0)
        return;
    TAbsTransactionGuard nivel(*Transaction());
    // A record saved without being loaded is found by its owner's key, so a
    // second save updates the rows the first one inserted.
    const QVariantList chaves = FKeyValue.isEmpty() ? QVariantList{chaveDono} : FKeyValue;
    const QString insert = QStringLiteral("INSERT INTO ") + FTable + QStringLiteral("\r (ID, ")
        + (FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", ")) + FValue_UUID
        + QStringLiteral(", ") + FValue_Campo + QStringLiteral(", ") + FValue_Valor + QStringLiteral(", ")
        + FValue_Blob + QStringLiteral(") \rVALUES\r (:ID, :")
        + (FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", :")) + FValue_UUID
        + QStringLiteral(", :") + FValue_Campo + QStringLiteral(", :") + FValue_Valor + QStringLiteral(", :")
        + FValue_Blob + QStringLiteral(") ");
    const QString update = QStringLiteral("UPDATE ") + FTable + QStringLiteral(" SET\r") + FValue_UUID
        + QStringLiteral(" = :") + FValue_UUID + QStringLiteral(",\r") + FValue_Campo + QStringLiteral(" = :")
        + FValue_Campo + QStringLiteral(",\r") + FValue_Valor + QStringLiteral(" = :") + FValue_Valor
        + QStringLiteral(",\r") + FValue_Blob + QStringLiteral(" = :") + FValue_Blob
        + QStringLiteral("\rwhere ID = :ID");

    for (const TConfigDinamica *c : FConfig) {
        nx::db::Field *campo = FDtSet->FieldByName(c->FUUID);
        FQuery->Close();
        FQuery->SQL().setText(FSQL_Valores);
        FQuery->setParamBindMode(TAbsQuery::TParamBindMode::ByNumber);
        AtribuirChaves(*FQuery, chaves);
        FQuery->Open();
        int idExistente = 0;
        for (; !FQuery->Eof(); FQuery->Next())
            if (FQuery->FieldByName(FValue_UUID).AsString() == c->FUUID) {
                idExistente = FQuery->FieldByName(QStringLiteral("ID")).AsInteger();
                break;
            }
        FQuery->Close();

        int id = idExistente;
        if (id > 0) {
            FQueryGravar->SQL().setText(update);
        } else {
            FQueryGravar->SQL().setText(insert);
            id = Transaction()->AbsDataBase()->GetAutoIncrement(FGenerator, Transaction());
            if (!FFieldKeyDetail.isEmpty())
                FQueryGravar->ParamByName(FFieldKeyDetail).AsInteger = chaveDono;
        }
        FQueryGravar->ParamByName(QStringLiteral("ID")).AsInteger = id;
        FQueryGravar->ParamByName(FValue_UUID).AsString = c->FUUID;
        FQueryGravar->ParamByName(FValue_Campo).AsString = c->FDescricao;
        TAbsParam valor = FQueryGravar->ParamByName(FValue_Valor);
        TAbsParam blob = FQueryGravar->ParamByName(FValue_Blob);
        valor.Clear();
        blob.Clear();
        if (c->FTipo == TpImagem || c->FTipo == TpArquivo) {
            valor.AsString = FDtSet->FieldByName(c->FUUID + QStringLiteral("DESCRICAO"))->AsString();
            if (!campo->IsNull())
                blob.AsBytes = campo->AsBytes();
        } else if (c->FTipo == TpBinario) {
            if (!campo->IsNull())
                blob.AsBytes = campo->AsBytes();
        } else {
            valor.AsString = campo->AsString();
        }
        FQueryGravar->ExecSQL();
        campo->setTag(id);
    }
    for (QObject *filho : children()) {
        if (auto *s = qobject_cast<TBaseSistema *>(filho))
            s->SendToDB();
        else if (auto *d = qobject_cast<TBaseSistemaDinamica *>(filho))
            d->SendToDB();
    }
    nivel.Commit();
}
