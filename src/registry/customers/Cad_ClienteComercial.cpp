#include "registry/customers/Cad_ClienteComercial.h"

#include "common/Exceptions.h"
#include "data/AbsDtSet.h"
#include "platform/db/Field.h"
#include "services/mail/EMail.h"

using nx::db::Field;

void TCad_ClienteComercial::DataSetNewRecord(nx::db::DataSet *DataSet)
{
    TCad_Cliente::DataSetNewRecord(DataSet);
    if (!Navegando())
        return;
    const std::pair<const char *, QVariant> padroes[] = {
        {"CHK_COMERCIAL_EQUIP", QStringLiteral("S")}, {"CHK_COMERCIAL_VELMO", QStringLiteral("N")},
        {"CHK_COMERCIAL_REVENDA", QStringLiteral("N")}, {"CHK_SISTEMAS", QStringLiteral("N")},
        {"STATUS_SISTEMAS", 2},                        {"STATUS_COMERCIAL", 1}};
    for (const auto &[campo, valor] : padroes)
        Campo(QLatin1String(campo))->setValue(valor);
}

void TCad_ClienteComercial::DataSetBeforePost(nx::db::DataSet *)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto campo = [this](const char *c) { return Campo(QLatin1String(c)); };
    const auto sim = [&](const char *c) { return campo(c)->AsString() == QLatin1String("S"); };
    const auto recusar = [&](const char *pCampo, const QString &pMensagem) {
        campo(pCampo)->FocusControl();
        throw TExceptionValidacao(pMensagem);
    };
    if (campo("RAZAO_SOCIAL")->IsNull() || campo("RAZAO_SOCIAL")->AsString().trimmed().isEmpty())
        recusar("RAZAO_SOCIAL", QStringLiteral("É Necessario que se informe a Razão Social"));
    const QString pessoa = campo("FISICA_JURIDICA")->AsString().left(1);
    if (pessoa != QLatin1String("J") && pessoa != QLatin1String("F"))
        AvisoEAborta(campo("FISICA_JURIDICA"), QStringLiteral("Tipo(Fisica/Juridica) preenchido incorretamente"));
    campo("CHK_CLIENTE")->setAsString(QStringLiteral("S"));
    if (campo("RAZAO_SOCIAL")->AsString().trimmed().size() < 3)
        throw TExceptionValidacao(QStringLiteral("A razão social precisa conter mais do que 2 caracteres"));
    if (Valor(QStringLiteral("PARAMETROS"), QStringLiteral("count(*)"), QStringLiteral("DOC_FISCAL_NFE_MODELO55 = 'S'")).toInt() > 0)
        for (const char *c : {"E_MAIL", "E_MAIL_ALTERNATIVO"}) {
            const QString email = campo(c)->AsString().trimmed();
            if (!email.isEmpty() && !T_EMail::ValidarEmail(email))
                recusar(c, QStringLiteral("O E-Mail digitado é inválido!"));
        }
    if (!sim("NAO_VALIDAR") && pessoa == QLatin1String("F"))
        campo("CONTRIBUINTE_ICMS")->setAsInteger(9);
    if (!sim("CHK_COMERCIAL_EQUIP") && !sim("CHK_COMERCIAL_VELMO") && !sim("CHK_COMERCIAL_REVENDA"))
        throw TExceptionValidacao(
            QStringLiteral("É necessário selecionar o tipo de Cliente Comercial (Venda Equipamento/ VelmoPay/ Revenda)!"));
    if (campo("CONTRIBUINTE_ICMS")->IsNull())
        throw TExceptionValidacao(QStringLiteral("Informe o campo Contribuinte ICMS!"));
    if (campo("REGIME_APURACAO_ICMS")->IsNull())
        throw TExceptionValidacao(QStringLiteral("Informe o Regime de Apuração do ICMS!"));
    if (!campo("COMISSAO_VENDEDOR")->IsNull() && campo("COMISSAO_VENDEDOR")->AsFloat() < 0)
        throw TExceptionValidacao(QStringLiteral("Comissão do vendedor não pode ser negativa!"));
    if (!campo("PEDIDO_DESCONTO")->IsNull() && campo("PEDIDO_DESCONTO")->AsFloat() < 0)
        throw TExceptionValidacao(QStringLiteral("Desconto no pedido não pode ser negativo!"));
    if (DtSet()->State() == nx::db::dsInsert && !campo("ID")->IsNull() && campo("ID")->AsInteger() != 0
        && !Valor(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("ID = :ID"), {campo("ID")->AsInteger()}).isNull())
        throw TExceptionValidacao(QStringLiteral("O codigo digitado do cliente já existe cadastrado na base!"));
}

void TCns_ClienteComercial::LimpaFiltro()
{
    TCns_Cliente::LimpaFiltro();
    FContaNroVelmo.clear();
    FStatusConta = 255;
}

void TCns_ClienteComercial::MontaFiltro(TSQLFiltro &pFiltro)
{
    const auto cond = [&pFiltro](const QString &c) { TPF_DataBase::Filtro(pFiltro, c); };
    const auto param = [&pFiltro](const QVariant &v) { return pFiltro.Parametro(v); };
    // The party's field criteria and phone; the status, keywords and roles
    // are the commercial ones below.
    const int status = std::exchange(Status, 255);
    const QStringList chaves = std::exchange(ChaveConsulta, QStringList());
    TCns_Cadastro::MontaFiltro(pFiltro);
    Status = status;
    ChaveConsulta = chaves;
    if (Status == 1 || Status == 2)
        cond(QStringLiteral("Cad.STATUS_COMERCIAL = %1").arg(Status));
    cond(QStringLiteral("(CHK_CLIENTE = 'S' or CHK_EMPRESA = 'S')"));
    const auto definida = [](const QDateTime &d) { return d.isValid() && !d.isNull(); };
    if (definida(FDataAgendaIni) && definida(FDataAgendaFim))
        cond(QStringLiteral("CadAg.DATA_HORA between %1 and %2").arg(param(FDataAgendaIni), param(FDataAgendaFim)));
    else if (definida(FDataAgendaIni) || definida(FDataAgendaFim))
        cond(QStringLiteral("CadAg.DATA_HORA = ") + param(definida(FDataAgendaIni) ? FDataAgendaIni : FDataAgendaFim));
    if (FEmpresa_Grupo != 0)
        cond(QStringLiteral("CADG.ID = ") + param(FEmpresa_Grupo));
    if (FDadosTecnicos == 0 || FDadosTecnicos == 1)
        cond(QStringLiteral("CAD.DADOS_TECNICOS = %1").arg(FDadosTecnicos));
    if (FTipoInformacao == 0 || FTipoInformacao == 1)
        cond(QStringLiteral("CAD.TIPO_INFORMACAO = %1").arg(FTipoInformacao));
    if (!FContaNroVelmo.trimmed().isEmpty())
        cond(QStringLiteral("Cad.CODIGO_CLI_VELMO = ") + param(FContaNroVelmo.trimmed()));
    if (FStatusConta != 255)
        cond(QStringLiteral("CAD.STATUS_VELMO = ") + param(FStatusConta));
    cond(QStringLiteral("(CHK_COMERCIAL_EQUIP = 'S' or CHK_COMERCIAL_VELMO = 'S' or CHK_COMERCIAL_REVENDA = 'S')"));
    const QStringList palavras = Palavras(ChaveConsulta);
    if (!palavras.isEmpty())
        cond(CondicaoPalavras(pFiltro, palavras));
}
