#include "registry/parties/Cad_Cliente.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgVenda.h"
#include "data/PF_DataBase.h"
#include "platform/db/Field.h"
#include "platform/rtl/Currency.h"
#include "registry/parties/CadastroCodigos.h"
#include "services/mail/EMail.h"
#include "shell/PF_ControleUsuario.h"

#include <QScopeGuard>

using nx::db::Field;

namespace {

QString L(const char *p) { return QString::fromLatin1(p); }
QString U(const char *p) { return QString::fromUtf8(p); }

constexpr const char *kTextosCliente[] = {"SITE_NEWSLETTER", "SITE_STATUS", "SITE_APPROVED", "CHK_REPLICACAO",
                                          "REPLICACAO_FRANQUIA", "MODO_GERACAO_FATURA"};

bool novoTipoFatura(int pTipo) { return pTipo == 4 || pTipo == 7 || pTipo == 9; }

int inteiro(const Field *f, int pNulo = -1) { return f && !f->IsNull() ? f->AsInteger() : pNulo; }

// The rows of a detail object, visited with their dataset positioned.
template <class F>
void paraCadaLinha(TBaseSistema *pObjeto, F pVisitar)
{
    if (!pObjeto)
        return;
    TAbsDtSet *d = pObjeto->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        if (d->RegStatus() != RegSt_Deleting)
            pVisitar(d);
}

} // namespace

// ---------------------------------------------------------------------------
// Customer

TCad_Cliente::TCad_Cliente(QObject *AOwner, TAbsDataBase *pBase) : TCad_Cadastro(AOwner, pBase) {}

std::function<bool()> &TCad_Cliente::PermissaoLimiteVenda()
{
    static std::function<bool()> f = [] {
        return TPF_ControleUsuario::Permissao(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncLimiteVenda")));
    };
    return f;
}

std::function<void(int)> &TCad_Cliente::SelecionarGrupoVenda()
{
    static std::function<void(int)> f;
    return f;
}

const QStringList &TCad_Cliente::TiposMensalidade()
{
    static const QStringList t{U("Mensalista - Carne"),
                               U("Mensalista - Faturado por uma revenda"),
                               U("Mensalista - Empresa Central do Grupo"),
                               U("Mensalista - Faturado por Empresa Central"),
                               U("Fatura - Empresa Central (Novo)"),
                               U("Fatura - Auxiliar Mensal Antigo"),
                               U("Fatura - Auxiliar Mensal Novo"),
                               U("Fatura - Empresa Central do Grupo (Novo)"),
                               U("Fatura - Auxiliar Mensal Grupo Novo"),
                               U("Fatura - Empresa Individual (Novo)"),
                               U("Fatura - Auxiliar Empresa Individual")};
    return t;
}

void TCad_Cliente::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    for (const char *c : kTextosCliente)
        LigarTexto(c);
}

TBaseSistema *TCad_Cliente::Filho(const char *pClasse) const
{
    for (TBaseSistema *b : findChildren<TBaseSistema *>(Qt::FindDirectChildrenOnly))
        if (QLatin1String(b->metaObject()->className()) == QLatin1String(pClasse))
            return b;
    return nullptr;
}

QList<TBaseSistema *> TCad_Cliente::FilhosMensalidade() const
{
    QList<TBaseSistema *> r;
    for (TBaseSistema *b : findChildren<TBaseSistema *>(Qt::FindDirectChildrenOnly))
        if (b->DefTabela().TableName.compare(QLatin1String("CADASTRO_MENSALIDADE"), Qt::CaseInsensitive) == 0)
            r << b;
    return r;
}

QString TCad_Cliente::NomeDono() const
{
    return parent() ? QString::fromLatin1(parent()->metaObject()->className()) : QString();
}

void TCad_Cliente::DataSetNewRecord(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetNewRecord(DataSet);
    FLimiteAnterior = 0;
    if (!Navegando())
        return;
    Campo(QStringLiteral("CHK_CLIENTE"))->setAsString(QStringLiteral("S"));
    Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->Clear();
    Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->Clear();
    Campo(QStringLiteral("TIPO_INFORMACAO"))->setAsInteger(0);
    for (const char *c : {"CHK_COMERCIAL_VELMO", "CHK_COMERCIAL_REVENDA", "CHK_COMERCIAL_EQUIP"})
        Campo(L(c))->setAsString(QStringLiteral("N"));
    Campo(QStringLiteral("CHK_SISTEMAS"))->setAsString(QStringLiteral("S"));
    Campo(QStringLiteral("VERSAO_NFE"))->setAsInteger(0);
    Campo(QStringLiteral("TIPO_COBRANCA"))->setAsInteger(-1);
}

void TCad_Cliente::FieldOnChange(Field *Sender)
{
    TCad_Cadastro::FieldOnChange(Sender);
    if (Sender->FieldName().compare(QLatin1String("LIMITE_VENDA_VALOR"), Qt::CaseInsensitive) != 0
        || FRestaurandoLimite || !Navegando())
        return;
    const bool inserindo = DtSet()->State() == nx::db::dsInsert;
    const QVariant anterior = inserindo ? QVariant(0) : Sender->OldValue();
    const auto valor = [](const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); };
    if (qFuzzyCompare(1.0 + valor(anterior), 1.0 + valor(Sender->AsVariant())))
        return;
    const auto &permissao = PermissaoLimiteVenda();
    if (permissao && permissao())
        return;
    FRestaurandoLimite = true;
    const auto fim = qScopeGuard([this] { FRestaurandoLimite = false; });
    Sender->setValue(anterior);
}

bool TCad_Cliente::VerificaMensalidade()
{
    if (inteiro(Campo(QStringLiteral("STATUS_SISTEMAS"))) != 1)
        return false;
    const QString dono = NomeDono();
    if (dono == QLatin1String("TfCad_ClienteSuporte") || dono == QLatin1String("TfCad_ClienteDadosTecnicos"))
        return false;
    for (TBaseSistema *m : FilhosMensalidade()) {
        bool ativa = false;
        paraCadaLinha(m, [&](TAbsDtSet *d) { ativa = ativa || inteiro(d->FindField(QStringLiteral("STATUS"))) == 0; });
        if (ativa)
            return false;
    }
    return true;
}

void TCad_Cliente::VerificaTipoFaturaNovo()
{
    TBaseSistema *indeterminado = Filho("TCad_ClienteMensalidadeIndeterminado");
    int primeiro = -1;
    bool conflito = false;
    paraCadaLinha(indeterminado, [&](TAbsDtSet *d) {
        const int tipo = inteiro(d->FindField(QStringLiteral("TIPO_CLIENTE")));
        if (inteiro(d->FindField(QStringLiteral("STATUS"))) != 0 || !novoTipoFatura(tipo))
            return;
        if (primeiro < 0)
            primeiro = tipo;
        else if (tipo != primeiro)
            conflito = true;
    });
    if (conflito)
        throw TExceptionValidacao(U("Somente pode existir um tipo de Fatura Novo para cada cliente!"));
}

void TCad_Cliente::VerificaMensalidadeNova()
{
    if (inteiro(Campo(QStringLiteral("STATUS_SISTEMAS"))) != 1)
        return;
    TBaseSistema *ind = Filho("TCad_ClienteMensalidadeIndeterminado");
    TBaseSistema *tef = Filho("TCad_ClienteMensalidadeTEF");
    TBaseSistema *serasa = Filho("TCad_ClienteSerasa");
    enum Regra { MesmoTipo, MesmoDia, MesmaCentral, Grupo, Matriz, DiaTEF, DiaSerasa, QtdeRegras };
    bool falhou[QtdeRegras] = {};
    const auto campo = [](TAbsDtSet *d, const char *c) { return d->FindField(L(c)); };

    int n = -1;
    paraCadaLinha(ind, [&](TAbsDtSet *d) {
        const int tipo = inteiro(campo(d, "TIPO_CLIENTE"));
        if (n < 0 && novoTipoFatura(tipo))
            n = tipo;
    });
    QVariant dia;
    QVariant central;
    if (n >= 0) {
        struct Linha {
            int Tipo;
            bool Ativa;
            QVariant Dia;
            QVariant Central;
        };
        QList<Linha> linhas;
        paraCadaLinha(ind, [&](TAbsDtSet *d) {
            linhas << Linha{inteiro(campo(d, "TIPO_CLIENTE")), inteiro(campo(d, "STATUS")) == 0,
                            campo(d, "MENSALIDADE_DIA_VENCTO") ? campo(d, "MENSALIDADE_DIA_VENCTO")->AsVariant() : QVariant(),
                            campo(d, "FK_EMPRESA_CENTRAL") ? campo(d, "FK_EMPRESA_CENTRAL")->AsVariant() : QVariant()};
        });
        for (const Linha &r : linhas) {
            if (!r.Ativa)
                continue;
            if (r.Tipo != n)
                falhou[MesmoTipo] = true;
            if (n == 4)
                for (const Linha &o : linhas)
                    if (o.Central != r.Central)
                        falhou[MesmaCentral] = true;
            if (n == 7) {
                const int grupo = inteiro(Campo(QStringLiteral("FK_CADASTRO_GRUPO")), 0);
                if (grupo == 0) {
                    falhou[Grupo] = true;
                } else {
                    const QVariant matriz = Valor(QStringLiteral("CADASTRO_GRUPO_MATRIZ"),
                                                  QStringLiteral("FK_CADASTRO_MATRIZ"), QStringLiteral("FK_GRUPO = :G"),
                                                  {grupo});
                    if (matriz.isNull() || matriz.toInt() == 0)
                        falhou[Matriz] = true;
                }
            }
            for (const Linha &o : linhas)
                if (o.Dia != r.Dia)
                    falhou[MesmoDia] = true;
            dia = r.Dia;
            central = r.Central;
        }
    }
    const auto ajustaOutros = [&](TBaseSistema *pObjeto, Regra pRegraDia, bool pLimpaCentral9) {
        paraCadaLinha(pObjeto, [&](TAbsDtSet *d) {
            Field *tipo = campo(d, "TIPO_CLIENTE");
            Field *cen = campo(d, "FK_EMPRESA_CENTRAL");
            if (n >= 0 && campo(d, "MENSALIDADE_DIA_VENCTO") && campo(d, "MENSALIDADE_DIA_VENCTO")->AsVariant() != dia)
                falhou[pRegraDia] = true;
            const auto muda = [&](int pTipo, const QVariant &pCentral, bool pMudaCentral) {
                d->Edit();
                tipo->setAsInteger(pTipo);
                if (pMudaCentral && cen)
                    cen->setValue(pCentral);
                d->Post();
            };
            if (n < 0) {
                if (inteiro(tipo) != 5)
                    muda(5, {}, false);
            } else if (n == 4) {
                if (inteiro(tipo) != 6 || !cen || cen->AsVariant() != central)
                    muda(6, central, true);
            } else if (n == 7) {
                if (inteiro(tipo) != 8)
                    muda(8, {}, false);
            } else if (n == 9) {
                if (inteiro(tipo) != 10 || (pLimpaCentral9 && cen && !cen->IsNull()))
                    muda(10, QVariant(), pLimpaCentral9);
            }
        });
    };
    ajustaOutros(tef, DiaTEF, true);
    ajustaOutros(serasa, DiaSerasa, false);

    static const char *const kFalhas[] = {" - Possuir o mesmo tipo!",
                                          " - Possuir o mesmo dia de vencimento!",
                                          " - Possuir a mesma empresa central!",
                                          " - Possuir um grupo de empresa!",
                                          " - Possuir uma empresa matriz configurada no grupo!",
                                          " - Possuir o mesmo dia de vencimento nas mensalidades de TEF!",
                                          " - Possuir o mesmo dia de vencimento nas mensalidades do SERASA!"};
    // The message lists the failures in this order.
    static const Regra kOrdem[] = {MesmoTipo, MesmoDia, MesmaCentral, Grupo, Matriz, DiaTEF, DiaSerasa};
    QString texto;
    for (Regra r : kOrdem)
        if (falhou[r])
            texto += QLatin1Char('\r') + U(kFalhas[r]);
    if (texto.isEmpty())
        return;
    const QStringList &t = TiposMensalidade();
    throw TExceptionValidacao(U("Caso uma mensalidade possua um dos tipos: \r - ") + t[4] + QStringLiteral("\r - ") + t[7]
                              + QStringLiteral("\r - ") + t[9] + U("\rTodas as mensalidades devem: ") + texto);
}

void TCad_Cliente::DataSetBeforePost(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetBeforePost(DataSet);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto campo = [this](const char *c) { return Campo(L(c)); };
    const auto sim = [&](const char *c) { return campo(c)->AsString() == QLatin1String("S"); };
    campo("CHK_CLIENTE")->setAsString(QStringLiteral("S"));
    if (campo("RAZAO_SOCIAL")->AsString().trimmed().size() < 3)
        throw TExceptionValidacao(U("A razão social precisa conter mais do que 2 caracteres"));
    if (!sim("CHK_COMERCIAL_EQUIP") && !sim("CHK_COMERCIAL_VELMO") && !sim("CHK_COMERCIAL_REVENDA") && !sim("CHK_SISTEMAS"))
        throw TExceptionValidacao(U("Defina o Tipo do Cliente!"));
    const QVariant nfe = Valor(QStringLiteral("PARAMETROS"), QStringLiteral("count(*)"),
                               QStringLiteral("DOC_FISCAL_NFE_MODELO55 = :S"), {QStringLiteral("S")});
    if (nfe.toInt() > 0)
        for (const char *c : {"E_MAIL", "E_MAIL_ALTERNATIVO"}) {
            Field *f = campo(c);
            if (!f->AsString().trimmed().isEmpty() && !T_EMail::ValidarEmail(f->AsString().trimmed())) {
                f->FocusControl();
                throw TExceptionValidacao(U("O E-Mail digitado é inválido!"));
            }
        }
    if (!sim("NAO_VALIDAR") && campo("FISICA_JURIDICA")->AsString() == QLatin1String("F"))
        campo("CONTRIBUINTE_ICMS")->setAsInteger(9);
    const int status = inteiro(campo("STATUS_SISTEMAS"));
    if (campo("FK_CADASTRO_GRUPO")->IsNull() && status == 1 && parent()
        && NomeDono() != QLatin1String("TfCad_ClienteComercial"))
        throw TExceptionValidacao(U("É necessário selecionar um Grupo de Empresa."));
    if (campo("CONTRIBUINTE_ICMS")->IsNull())
        throw TExceptionValidacao(U("Informe o campo Contribuinte ICMS!"));
    if (campo("REGIME_APURACAO_ICMS")->IsNull())
        throw TExceptionValidacao(U("Informe o Regime de Apuração do ICMS!"));

    if (status == 2 && !campo("ID")->IsNull()) {
        const QVariant revenda =
            Valor(QStringLiteral("CADASTRO_MENSALIDADE"), QStringLiteral("count(*)"),
                  QStringLiteral("FK_CADASTRO = :ID and TIPO_CLIENTE = 1 and STATUS = 0"), {campo("ID")->AsInteger()});
        if (revenda.toInt() > 0
            && TNotificador::Confirmacao(U("Mensalidade do tipo Mensalista - Faturado por uma revenda, deseja inativar?"),
                                         true))
            for (TBaseSistema *m : FilhosMensalidade())
                paraCadaLinha(m, [](TAbsDtSet *d) {
                    if (inteiro(d->FindField(QStringLiteral("TIPO_CLIENTE"))) != 1)
                        return;
                    d->Edit();
                    d->FindField(QStringLiteral("STATUS"))->setAsInteger(1);
                    d->Post();
                });
    }

    if (VerificaMensalidade() && FValidaMensalidade
        && !TNotificador::Confirmacao(
            U("Nenhuma mensalidade/implantação está ativa! deseja realmente gravar o cliente como ativo?"), true))
        throw TExceptionValidacao(U("Operação cancelada!"));
    VerificaTipoFaturaNovo();
    VerificaMensalidadeNova();

    if (!campo("COMISSAO_VENDEDOR")->IsNull() && campo("COMISSAO_VENDEDOR")->AsFloat() < 0)
        throw TExceptionValidacao(U("Comissão do vendedor não pode ser negativa!"));
    if (!campo("PEDIDO_DESCONTO")->IsNull() && campo("PEDIDO_DESCONTO")->AsFloat() < 0)
        throw TExceptionValidacao(U("Desconto no pedido não pode ser negativo!"));

    if (DtSet()->State() == nx::db::dsInsert && !campo("ID")->IsNull() && campo("ID")->AsInteger() > 0
        && !Valor(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("ID = :ID"), {campo("ID")->AsInteger()})
                .isNull())
        throw TExceptionValidacao(U("O codigo digitado do cliente já existe cadastrado na base!"));

    const QString dono = NomeDono();
    TSysCfg *cfg = GSysCfg();
    if ((dono == QLatin1String("TfCad_ClienteSimples") || dono == QLatin1String("TfCad_ClienteFisicoSimples"))
        && cfg->Geral()->UtilizaAprovacaoCliente == TUtlAprCl_Sim)
        campo("STATUS_APROVACAO")->setAsInteger(cfg->Geral()->AprovacaoAutomaticaClientePDV == TAprvClntAtmtcPdv_Sim ? 0 : 2);

    const int modo = inteiro(campo("MODO_GERACAO_FATURA"));
    Field *conta = campo("FK_CONTA_CORRENTE");
    if (modo == 0 && !conta->IsNull()) {
        if (Valor(QStringLiteral("CONTA_CORRENTE_BOLETO"), QStringLiteral("count(*)"),
                  QStringLiteral("FK_CONTA_CORRENTE = :C and STATUS = 0"), {conta->AsInteger()})
                .toInt()
            == 0)
            throw TExceptionValidacao(
                U("Para Geração de Mensalidade por BOLETO é Necessário Selecionar a Conta Corrente Válida!"));
    } else if (modo == 1) {
        if (conta->IsNull())
            throw TExceptionValidacao(U("Para Geração de Mensalidade por PIX é Necessário Selecionar a Conta Corrente!"));
        if (Valor(QStringLiteral("SYS_CONFIG_PIX"), QStringLiteral("count(*)"),
                  QStringLiteral("FK_CONTA_CORRENTE = :C and STATUS = 0"), {conta->AsInteger()})
                .toInt()
            == 0)
            throw TExceptionValidacao(
                U("Para Geração de Mensalidade por PIX é Necessário Selecionar a Conta Corrente Válida!"));
    }
}

void TCad_Cliente::SendToDB()
{
    Field *id = Campo(QStringLiteral("ID"));
    const bool novo = id->IsNull() || id->AsInteger() == 0 || DtSet()->RegStatus() == RegSt_Inserting;
    TCad_Cadastro::SendToDB();
    const int usuario = DadosGerais ? DadosGerais->UsuarioAtual().ID : 0;
    const QVariant funcionario =
        Valor(QStringLiteral("SYS_USUARIO"), QStringLiteral("coalesce(FK_FUNCIONARIO, 0)"), QStringLiteral("ID = :ID"), {usuario});
    const QVariant membro = Valor(QStringLiteral("cadastro_grupo_venda_item"), QStringLiteral("count(*)"),
                                  QStringLiteral("fk_cadastro = :F and TIPO = 1"), {funcionario.isNull() ? 0 : funcionario.toInt()});
    if (membro.toInt() > 0 && novo
        && GSysCfg()->Geral()->Venda()->VisualizacaoVendVenda == TVisuVen_ClientesGrupoVenda && SelecionarGrupoVenda())
        SelecionarGrupoVenda()(Campo(QStringLiteral("ID"))->AsInteger());
}

// ---------------------------------------------------------------------------
// Supplier and carrier

namespace {

void razaoEmFantasia(TBaseSistema *pObjeto, Field *Sender)
{
    if (Sender->FieldName().compare(QLatin1String("RAZAO_SOCIAL"), Qt::CaseInsensitive) == 0
        && !Sender->AsString().isEmpty())
        pObjeto->Campo(QStringLiteral("FANTASIA"))->setAsString(Sender->AsString());
}

} // namespace

void TCad_Fornecedor::FieldOnChange(Field *Sender)
{
    TCad_Cadastro::FieldOnChange(Sender);
    razaoEmFantasia(this, Sender);
}

void TCad_Fornecedor::DataSetNewRecord(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetNewRecord(DataSet);
    Campo(QStringLiteral("CHK_FORNECEDOR"))->setAsString(QStringLiteral("S"));
    Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->Clear();
    Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->Clear();
}

void TCad_Fornecedor::DataSetBeforePost(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetBeforePost(DataSet);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    Campo(QStringLiteral("CHK_FORNECEDOR"))->setAsString(QStringLiteral("S"));
    if (Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->IsNull())
        throw TExceptionValidacao(U("Informe o campo Contribuinte ICMS!"));
    if (Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->IsNull())
        throw TExceptionValidacao(U("Informe o Regime de Apuração do ICMS!"));
}

void TCad_Transportadora::FieldOnChange(Field *Sender)
{
    TCad_Cadastro::FieldOnChange(Sender);
    razaoEmFantasia(this, Sender);
}

void TCad_Transportadora::DataSetNewRecord(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetNewRecord(DataSet);
    Campo(QStringLiteral("CHK_TRANSPORTADORA"))->setAsString(QStringLiteral("S"));
}

void TCad_Transportadora::DataSetBeforePost(nx::db::DataSet *DataSet)
{
    TCad_Cadastro::DataSetBeforePost(DataSet);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    Campo(QStringLiteral("CHK_TRANSPORTADORA"))->setAsString(QStringLiteral("S"));
}

// ---------------------------------------------------------------------------
// Sales groups

void TCad_GrupoVenda::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO_GRUPO_VENDA");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_GRUPO_VENDA");
    Def().GeneratorField = QStringLiteral("ID");
    Def().SQL_Select = QStringLiteral("select * from CADASTRO_GRUPO_VENDA where ID = :ID");
}

void TCad_GrupoVendaItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Def().TableName = QStringLiteral("CADASTRO_GRUPO_VENDA_ITEM");
    DefineChavePrimaria({QStringLiteral("ID")});
    Def().Generator = QStringLiteral("GEN_CADASTRO_GRUPO_VENDA_ITEM");
    Def().GeneratorField = QStringLiteral("ID");
    Def().FieldKeyMaster = QStringLiteral("ID");
    Def().FieldKeyDetail = QStringLiteral("FK_CADASTRO_GRUPO_VENDA");
    Def().SQL_Select = QStringLiteral("select CadGrIt.*, Cad.RAZAO_SOCIAL LKP_CADASTRO\rfrom CADASTRO_GRUPO_VENDA_ITEM "
                                      "CadGrIt\rinner join CADASTRO Cad on (Cad.ID = CadGrIt.FK_CADASTRO)\rwhere "
                                      "CadGrIt.FK_CADASTRO_GRUPO_VENDA = :FK_CADASTRO_GRUPO_VENDA");
    AdicionaLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("FK_CADASTRO"), QStringLiteral("LKP_CADASTRO"), nx::db::ftString, 50, {}, false,
                   TpLk_Cliente);
}
