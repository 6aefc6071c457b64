#include "registry/customers/Otr_CopiaInativaCliente.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsDtSet.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "platform/db/Field.h"
#include "registry/parties/Cad_CadastroEndereco.h"
#include "registry/parties/Cad_CadastroFiscal.h"
#include "registry/parties/Cad_Cliente.h"
#include "registry/parties/Cad_ClienteInteresse.h"

using nx::db::DataSet;
using nx::db::Field;

namespace {

const QStringList kExcluirCadastro = {QStringLiteral("ID"),         QStringLiteral("CNPJ_CPF"),
                                      QStringLiteral("FISICA_JURIDICA"), QStringLiteral("INSCRICAO_RG"),
                                      QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FANTASIA"),
                                      QStringLiteral("CODIGO_INTEGRACAO")};
const QStringList kExcluirDetalhe = {QStringLiteral("ID"), QStringLiteral("CODIGO_INTEGRACAO"), QStringLiteral("FK_CADASTRO")};
// The address itself stays as the user corrected it in the dialog.
const QStringList kExcluirFaturamento = {
    QStringLiteral("ID"),           QStringLiteral("FK_CADASTRO"),    QStringLiteral("CEP"),
    QStringLiteral("TIPO"),         QStringLiteral("LOGRADOURO"),     QStringLiteral("NUMERO"),
    QStringLiteral("COMPLEMENTO"),  QStringLiteral("BAIRRO"),         QStringLiteral("CIDADE"),
    QStringLiteral("UF"),           QStringLiteral("PAIS"),           QStringLiteral("LKP_PAIS_CODIGO"),
    QStringLiteral("CODIGO_INTEGRACAO"), QStringLiteral("LKP_PAIS"), QStringLiteral("LKP_MUNICIPIO_CODIGO"),
    QStringLiteral("LKP_MUNICIPIO"), QStringLiteral("FK_PAISES"),     QStringLiteral("FK_UF_MUNICIPIO_IBGE")};

bool editando(const DataSet *d) { return d->State() == nx::db::dsEdit || d->State() == nx::db::dsInsert; }

[[noreturn]] void naoInstanciada(const char *pClasse)
{
    throw TExceptionErroInterno(QLatin1String(pClasse) + QStringLiteral(" não intanciada em TfOtr_CopiaInativaCliente!"));
}

void executar(TAbsTransaction &tr, const QString &pSQL, const QVariantMap &pValores)
{
    std::unique_ptr<TAbsSQL> q = tr.GetNewAbsSQL();
    q->SQL().setText(pSQL);
    for (auto it = pValores.cbegin(); it != pValores.cend(); ++it)
        q->ParamByName(it.key()).setValue(it.value());
    q->ExecQuery();
}

} // namespace

// ---- TOtr_CopiaInativaCliente

TOtr_CopiaInativaCliente::TOtr_CopiaInativaCliente(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

void TOtr_CopiaInativaCliente::AfterConstruction()
{
    TBase::AfterConstruction();
    FDest_Cliente = make<TCad_Cliente>(this);
    FDest_Faturamento = make<TCad_CadastroEnderecoFaturamento>(FDest_Cliente);
    FDest_Cobranca = make<TCad_CadastroEnderecoCobranca>(FDest_Cliente);
    FDest_Fiscal = make<TCad_CadastroFiscal>(FDest_Cliente);
    FDest_Interesse = make<TCad_ClienteInteresse>(FDest_Cliente);
    // The copy keeps the fees as they were; their confirmation is the old
    // customer's business.
    FDest_Cliente->FValidaMensalidade = false;
}

TOtr_CopiaInativaCliente::~TOtr_CopiaInativaCliente()
{
    try {
        Cancelar();
    } catch (...) {
        nx::logSwallowed("TOtr_CopiaInativaCliente");
    }
}

void TOtr_CopiaInativaCliente::SetOrigem(TCad_Cliente *pCliente, TCad_CadastroEnderecoFaturamento *pFaturamento,
                                         TCad_CadastroEnderecoCobranca *pCobranca, TCad_CadastroFiscal *pFiscal,
                                         TCad_ClienteInteresse *pInteresse, const QList<TDetalheCopia> &pContratos)
{
    if (!pCliente)
        naoInstanciada("TCad_Cliente");
    if (!pFaturamento)
        naoInstanciada("TCad_CadastroEnderecoFaturamento");
    if (!pCobranca)
        naoInstanciada("TCad_CadastroEnderecoCobranca");
    if (!pFiscal)
        naoInstanciada("TCad_CadastroFiscal");
    if (!pInteresse)
        naoInstanciada("TCad_ClienteInteresse");
    for (const TDetalheCopia &c : pContratos)
        if (!c.Origem || !c.Novo)
            naoInstanciada("TBaseSistema");
    FOrgm_Cliente = pCliente;
    FOrgm_Faturamento = pFaturamento;
    FOrgm_Cobranca = pCobranca;
    FOrgm_Fiscal = pFiscal;
    FOrgm_Interesse = pInteresse;
    FContratos = pContratos;
    qDeleteAll(FDest_Contratos);
    FDest_Contratos.clear();
    for (const TDetalheCopia &c : FContratos)
        FDest_Contratos << c.Novo(FDest_Cliente);
}

void TOtr_CopiaInativaCliente::Preparar()
{
    FDest_Cliente->Incluir();
    SetDestEnd(FOrgm_Faturamento, FDest_Faturamento);
    FDest_Faturamento->DtSet()->First();
    if (FDest_Faturamento->DtSet()->RecordCount() > 0)
        FDest_Faturamento->Editar();
}

void TOtr_CopiaInativaCliente::Cancelar()
{
    if (FDest_Cliente && editando(FDest_Cliente->DtSet()))
        FDest_Cliente->Cancelar();
}

void TOtr_CopiaInativaCliente::CopiaCampos(DataSet *pOrigem, DataSet *pDestino, const QStringList &pExcluir)
{
    for (int i = 0; i < pOrigem->FieldCount(); ++i) {
        const Field *origem = pOrigem->Fields(i);
        const QString nome = origem->FieldName().toUpper();
        if (origem->FieldKind() != nx::db::fkData || pExcluir.contains(nome) || nome.startsWith(QLatin1String("REGST")))
            continue;
        Field *destino = pDestino->FindField(nome);
        if (!destino || destino->FieldKind() != nx::db::fkData)
            continue;
        const auto regra = std::exchange(destino->OnChange, nullptr);
        if (origem->IsNull())
            destino->Clear();
        else
            destino->setValue(origem->AsVariant());
        destino->OnChange = regra;
    }
}

void TOtr_CopiaInativaCliente::SetDestEnd(TCad_CadastroEndereco *pOrigem, TCad_CadastroEndereco *pDestino)
{
    DataSet *o = pOrigem->DtSet();
    DataSet *d = pDestino->DtSet();
    for (o->First(); !o->Eof(); o->Next()) {
        d->Append();
        CopiaCampos(o, d, {QStringLiteral("ID"), QStringLiteral("FK_CADASTRO")});
        d->Post();
    }
}

void TOtr_CopiaInativaCliente::copiarLinhas(TBaseSistema *pOrigem, TBaseSistema *pDestino, const QStringList &pExcluir)
{
    DataSet *o = pOrigem->DtSet();
    DataSet *d = pDestino->DtSet();
    for (o->First(); !o->Eof(); o->Next()) {
        d->Append();
        CopiaCampos(o, d, pExcluir);
        d->Post();
    }
}

int TOtr_CopiaInativaCliente::Execute()
{
    if (!FOrgm_Cliente)
        naoInstanciada("TCad_Cliente");
    try {
        TAbsTransactionGuard nivel(*Transaction());
        DataSet *cliente = FDest_Cliente->DtSet();
        if (!editando(cliente))
            cliente->Append();
        CopiaCampos(FOrgm_Cliente->DtSet(), cliente, kExcluirCadastro);

        DataSet *faturaOrigem = FOrgm_Faturamento->DtSet();
        DataSet *fatura = FDest_Faturamento->DtSet();
        if (editando(fatura))
            fatura->Post();
        fatura->First();
        for (faturaOrigem->First(); !faturaOrigem->Eof(); faturaOrigem->Next()) {
            if (fatura->Eof())
                fatura->Append();
            else
                fatura->Edit();
            CopiaCampos(faturaOrigem, fatura, kExcluirFaturamento);
            fatura->FieldByName(QStringLiteral("CODIGO_INTEGRACAO"))->Clear();
            fatura->Post();
            fatura->Next();
        }
        copiarLinhas(FOrgm_Cobranca, FDest_Cobranca, kExcluirDetalhe);
        copiarLinhas(FOrgm_Fiscal, FDest_Fiscal, kExcluirDetalhe);
        copiarLinhas(FOrgm_Interesse, FDest_Interesse, kExcluirDetalhe);
        for (int i = 0; i < FContratos.size(); ++i)
            copiarLinhas(FContratos[i].Origem, FDest_Contratos[i], kExcluirDetalhe);

        FDest_Cliente->Gravar();
        FDest_Cliente->SendToDB();
        const int novo = FDest_Cliente->Campo(QStringLiteral("ID"))->AsInteger();
        inativarOrigem(novo);
        nivel.Commit();
        return novo;
    } catch (const std::exception &e) {
        try {
            Cancelar();
        } catch (...) {
            nx::logSwallowed("TOtr_CopiaInativaCliente::Execute");
        }
        throw TExceptionValidacao(QStringLiteral("Ocorreu o seguinte erro: ") + QString::fromUtf8(e.what()));
    }
}

void TOtr_CopiaInativaCliente::inativarOrigem(int pNovoID)
{
    TAbsTransaction &tr = *Transaction();
    const int antigo = FOrgm_Cliente->Campo(QStringLiteral("ID"))->AsInteger();
    executar(tr, QStringLiteral("UPDATE CADASTRO SET STATUS_COMERCIAL = :STATUS_C, STATUS_SISTEMAS = :STATUS_S WHERE ID = :ID"),
             {{QStringLiteral("STATUS_C"), 2}, {QStringLiteral("STATUS_S"), 2}, {QStringLiteral("ID"), antigo}});
    const Field *status = FOrgm_Cliente->Campo(QStringLiteral("STATUS"));
    executar(tr,
             QStringLiteral("INSERT INTO CADASTRO_STATUS_LOG (ID, FK_SYS_USUARIO, FK_CADASTRO, STATUS_ATERIOR, STATUS_NOVO, "
                            "DATAHORA, OBS) VALUES (:ID, :FK_SYS_USUARIO, :FK_CADASTRO, :STATUS_ATERIOR, 2, "
                            "CURRENT_TIMESTAMP, :OBS)"),
             {{QStringLiteral("ID"), tr.AbsDataBase()->GetAutoIncrement(QStringLiteral("GEN_CADASTRO_STATUS_LOG"), &tr)},
              {QStringLiteral("FK_SYS_USUARIO"),
               DadosGerais && DadosGerais->UsuarioAtual().ID != 0 ? QVariant(DadosGerais->UsuarioAtual().ID) : QVariant()},
              {QStringLiteral("FK_CADASTRO"), antigo},
              {QStringLiteral("STATUS_ATERIOR"), status->IsNull() ? QVariant() : QVariant(status->AsInteger())},
              {QStringLiteral("OBS"), FJustificativa}});
    const QString observacao = (QStringLiteral("Justificativa para inativação: ") + FJustificativa
                                + QStringLiteral("| Observação: ") + FOrgm_Cliente->Campo(QStringLiteral("OBSERVACAO"))->AsString())
                                   .left(300);
    executar(tr, QStringLiteral("UPDATE CADASTRO SET OBSERVACAO = :OBS WHERE ID = :ID"),
             {{QStringLiteral("OBS"), observacao}, {QStringLiteral("ID"), antigo}});
    const QVariantMap ids{{QStringLiteral("NOVO"), pNovoID}, {QStringLiteral("ANTIGO"), antigo}};
    executar(tr, QStringLiteral("UPDATE MENSALIDADE_LOTE_ITEM SET FK_CLIENTE = :NOVO WHERE FK_CLIENTE = :ANTIGO"), ids);
    executar(tr, QStringLiteral("UPDATE CONTA SET FK_CADASTRO = :NOVO WHERE FK_CADASTRO = :ANTIGO"), ids);

    for (int i = 0; i < FContratos.size(); ++i) {
        DataSet *velhas = FContratos[i].Origem->DtSet();
        DataSet *novas = FDest_Contratos[i]->DtSet();
        if (FContratos[i].Papel == TDetalheCopia::MensalidadeIndeterminada) {
            // First old fee with first copy, and so on.
            novas->First();
            for (velhas->First(); !velhas->Eof(); velhas->Next(), novas->Next()) {
                const int velha = velhas->FieldByName(QStringLiteral("ID"))->AsInteger();
                if (!novas->Eof())
                    executar(tr,
                             QStringLiteral("UPDATE CONTA_PARCELA_MENSALIDADE SET FK_CADASTRO_MENSALIDADE = :NOVA WHERE "
                                            "FK_CADASTRO_MENSALIDADE = :VELHA"),
                             {{QStringLiteral("NOVA"), novas->FieldByName(QStringLiteral("ID"))->AsInteger()},
                              {QStringLiteral("VELHA"), velha}});
                executar(tr, QStringLiteral("UPDATE CADASTRO_MENSALIDADE SET STATUS = 1 WHERE ID = :ID"),
                         {{QStringLiteral("ID"), velha}});
            }
        } else if (FContratos[i].Papel == TDetalheCopia::Implantacao) {
            for (velhas->First(); !velhas->Eof(); velhas->Next())
                executar(tr, QStringLiteral("UPDATE CADASTRO_MENSALIDADE SET STATUS = 1 WHERE ID = :ID"),
                         {{QStringLiteral("ID"), velhas->FieldByName(QStringLiteral("ID"))->AsInteger()}});
        }
    }
}

// ---- TOtr_CopiaEndereco

void TOtr_CopiaEndereco::SetOrigem(TCad_CadastroEndereco *pOrigem)
{
    if (!pOrigem || !pOrigem->DtSet()->Active() || pOrigem->DtSet()->RecordCount() == 0)
        throw TExceptionValidacao(QStringLiteral("Nenhum endereco foi selecionado para ser copiado !"));
    FOrigem = pOrigem;
}

void TOtr_CopiaEndereco::Executar()
{
    if (FDestino && FDestino == FOrigem)
        throw TExceptionValidacao(QStringLiteral("O endereco de destino não pode ser igual ao endereço de origem"));
    if (!FDestino || !FOrigem)
        return;
    DataSet *d = FDestino->DtSet();
    if (!editando(d)) {
        if (d->RecordCount() == 0)
            d->Append();
        else if (d->FieldByName(QStringLiteral("TIPO_ENDERECO"))->AsInteger() == 2)
            d->Append();
        else
            d->Edit();
    }
    TOtr_CopiaInativaCliente::CopiaCampos(FOrigem->DtSet(), d,
                                          {QStringLiteral("ID"), QStringLiteral("TIPO_ENDERECO"), QStringLiteral("CODIGO_INTEGRACAO")});
}
