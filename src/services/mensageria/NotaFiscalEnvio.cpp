#include "services/mensageria/NotaFiscalEnvio.h"

#include "common/Exceptions.h"
#include "common/Notificador.h"
#include "common/TipoComumFiscal.h"
#include "config/SysCfg.h"
#include "config/SysCfgFiscal.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgImpressao.h"
#include "config/SysCfgIntegracao.h"
#include "common/DadosGerais.h"
#include "data/AbsDataBase.h"
#include "data/AbsQuery.h"
#include "data/AbsTransaction.h"
#include "data/BaseDadosPadrao.h"
#include "services/mail/EMail.h"
#include "services/mail/Otr_EmailSend.h"
#include "services/mail/forms/fOtr_EMailSend.h"
#include "services/mensageria/LayoutEmail.h"
#include "services/mensageria/WhatsAppGateway.h"
#include "services/net/ConfiguracaoServicos.h"
#include "services/net/HttpCliente.h"

#include "util/PF_String.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace {

const QString kSite = QStringLiteral("www.nolvex.com.br");



// A level of the object's transaction for one operation: committed at the
// end, rolled back when an error leaves it.
struct TNivel {
    explicit TNivel(TAbsTransaction *pTr) : Guarda(*pTr) {}
    TAbsTransactionGuard Guarda;
};

template <class F>
auto arquivo(const F &pGancho, const char *pNome)
{
    if (!pGancho)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Arquivo do documento fiscal não disponível: ")
                                             + QLatin1String(pNome));
    return pGancho;
}

QString campo(TAbsQuery &q, const char *pNome)
{
    return q.FieldByName(QLatin1String(pNome)).AsString();
}

int inteiro(TAbsQuery &q, const char *pNome)
{
    return q.FieldByName(QLatin1String(pNome)).AsInteger();
}

bool nulo(TAbsQuery &q, const char *pNome)
{
    return q.FieldByName(QLatin1String(pNome)).IsNull();
}

QVariant lookupNota(TAbsDataBase *pDB, int pNotaID, const char *pCampo, TAbsTransaction *pTr)
{
    return pDB->GetLookup(pNotaID, QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"), QLatin1String(pCampo), {}, pTr,
                          false);
}

QStringList linhasEmpresa(TAbsQuery &q)
{
    return {QStringLiteral("Razão Social: ") + campo(q, "LKP_EMPRESA"),
            QStringLiteral("E-mail: ") + campo(q, "LKP_EMPRESA_EMAIL"),
            QStringLiteral("I.E.: ") + campo(q, "LKP_EMPRESA_INSCRICAO_RG"),
            QStringLiteral("CNPJ: ") + campo(q, "LKP_EMPRESA_CNPJ_CPF")};
}

} // namespace

TDocumentoFiscalArquivos &TDocumentoFiscalArquivos::Instancia()
{
    static TDocumentoFiscalArquivos a;
    return a;
}

bool EmailNaoInformado(const QString &pEmail)
{
    const QString e = TPF_String::SemAcento(pEmail.trimmed().toLower());
    return e == QStringLiteral("naoinformado@naoinformado.com") || e == QStringLiteral("naoinformado@naoinformado.com.br");
}

bool EmailUtilizavel(const QString &pEmail)
{
    return T_EMail::ValidarEmail(pEmail) && !EmailNaoInformado(pEmail);
}

// ---- e-mail of invoices

TOtr_NotaFiscalNFESendEmail::TOtr_NotaFiscalNFESendEmail(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    EnviarMensagens = [](const TEMailConfig &pConta, const TMensagens &pMensagens) {
        T_EMail::EnviarSegundoPlano(pConta, pMensagens);
    };
}

void TOtr_NotaFiscalNFESendEmail::Clear()
{
    FMensagens.clear();
    FEmpresaID = 0;
    FEmpresaNome.clear();
    FMailID = 0;
}

void TOtr_NotaFiscalNFESendEmail::AddNFE(int pNotaID, const QString &pDestinatarioEMail)
{
    TAbsDataBase *db = Transaction()->AbsDataBase();
    const QVariant modeloDoc = lookupNota(db, pNotaID, "MODELO_DOC_FISCAL", nullptr);
    const QList<int> modelos = {NFMod_Nota_Fiscal_Eletronica, NFMod_Cupom_Fiscal_Eletronico,
                                NFMod_Nota_Fiscal_Eletronica_Consumidor_Final};
    if (modeloDoc.isNull() || !modelos.contains(modeloDoc.toInt()))
        return;
    const TDocumentoFiscalArquivos &arquivos = TDocumentoFiscalArquivos::Instancia();

    // Slips never stop the e-mail.
    QString boletos;
    try {
        if (GSysCfg()->Geral()->Fiscal()->NFE()->AnexarBoletoEmail == TNfeAnxBlEm_Sim && arquivos.PDFBoletos) {
            const QVariant parcela = db->GetLookup(
                pNotaID, QStringLiteral("C.FK_NOTA_FISCAL"),
                QStringLiteral("CONTA_PARCELA CP inner join CONTA C on (C.ID = CP.FK_CONTA)"), QStringLiteral("CP.ID"),
                TLookupCondicao(QStringLiteral("CP.COBRANCA_TIPO = 1")), nullptr, false);
            if (!parcela.isNull())
                boletos = arquivos.PDFBoletos(pNotaID);
        }
    } catch (const std::exception &) {
        boletos.clear();
    }

    TMensagem msg;
    TNivel nivel(Transaction());
    auto q = Transaction()->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral(
        "SELECT NT.NRO_NOTA, NT.FK_EMPRESA, NT.MODELO_DOC_FISCAL, NT.STATUS, NT.NFCE_EMAIL, "
        "CLI.E_MAIL AS LKP_CLIENTE_EMAIL, CLI.E_MAIL_ALTERNATIVO AS LKP_CLIENTE_EMAIL_ALTERNATIVO, "
        "TRA.E_MAIL AS LKP_TRANS_EMAIL, EMP.RAZAO_SOCIAL AS LKP_EMPRESA, EMP.E_MAIL AS LKP_EMPRESA_EMAIL, "
        "EMP.CNPJ_CPF AS LKP_EMPRESA_CNPJ_CPF, EMP.INSCRICAO_RG AS LKP_EMPRESA_INSCRICAO_RG, "
        "EED.FONE AS LKP_EMPRESA_FONE, EED.UF AS LKP_EMPRESA_UF, PAR.FK_EMAIL_NFE, PAR.FK_EMAIL_NFCE, "
        "PAR.FK_EMAIL_SAT, PAR.NFE_FORMATO_IMPRESSAO_DANFE, NFE.CHAVE_ACESSO, NFE.XML_TIPO, NFE.AMBIENTE "
        "FROM NOTA_FISCAL NT "
        "INNER JOIN NOTA_FISCAL_NFE NFE ON (NFE.FK_NOTA_FISCAL = NT.ID) "
        "INNER JOIN CADASTRO CLI ON (CLI.ID = NT.FK_CADASTRO) "
        "INNER JOIN CADASTRO EMP ON (EMP.ID = NT.FK_EMPRESA) "
        "INNER JOIN CADASTRO_ENDERECO EED ON (EED.FK_CADASTRO = EMP.ID AND EED.TIPO_ENDERECO = 0) "
        "LEFT JOIN CADASTRO TRA ON (TRA.ID = NT.FK_TRANSPORTADORA) "
        "LEFT JOIN PARAMETROS_IMPRESSO PAR ON (PAR.FK_EMPRESA = NT.FK_EMPRESA) "
        "WHERE NT.ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pNotaID));
    q->Open();
    if (q->Eof())
        throw TExceptionValidacao(QStringLiteral("Nota não encontrada para envio da NFE por e-mail!"));
    const int modelo = inteiro(*q, "MODELO_DOC_FISCAL");
    if (!modelos.contains(modelo))
        throw TExceptionValidacao(QStringLiteral("Modelo de Documento Fiscal incompativel para envio de e-mail!"));
    const int empresa = inteiro(*q, "FK_EMPRESA");
    if (FEmpresaID != 0 && FEmpresaID != empresa)
        throw TExceptionValidacao(
            QStringLiteral("Não é possivel enviar, via e-mail, notas de diferentes empresa em um unico lote!"));
    FEmpresaID = empresa;
    FEmpresaNome = campo(*q, "LKP_EMPRESA");

    if (!pDestinatarioEMail.trimmed().isEmpty()) {
        if (!EmailUtilizavel(pDestinatarioEMail))
            throw TExceptionValidacao(QStringLiteral("O E-Mail do destinatário não é valido!"));
        T_EMail::AddTDestinatario(msg.Destinatario, pDestinatarioEMail.trimmed());
    } else {
        for (const char *c : {"LKP_CLIENTE_EMAIL", "NFCE_EMAIL", "LKP_TRANS_EMAIL"})
            if (EmailUtilizavel(campo(*q, c)))
                T_EMail::AddTDestinatario(msg.Destinatario, campo(*q, c).trimmed());
        const QString alternativo = campo(*q, "LKP_CLIENTE_EMAIL_ALTERNATIVO");
        if (!alternativo.trimmed().isEmpty() && T_EMail::ValidarEmail(alternativo))
            for (const QString &parte : alternativo.split(QLatin1Char(';')))
                if (!parte.trimmed().isEmpty() && T_EMail::ValidarEmail(parte.trimmed()))
                    T_EMail::AddTDestinatario(msg.ComCopia, parte.trimmed());
    }
    if (msg.Destinatario.isEmpty()) {
        q->Close();
        nivel.Guarda.Commit();
        return;
    }

    const char *colunaConta = modelo == NFMod_Nota_Fiscal_Eletronica ? "FK_EMAIL_NFE"
                              : modelo == NFMod_Cupom_Fiscal_Eletronico ? "FK_EMAIL_SAT"
                                                                         : "FK_EMAIL_NFCE";
    const QString emailEmpresa = campo(*q, "LKP_EMPRESA_EMAIL");
    if (!emailEmpresa.trimmed().isEmpty() && T_EMail::ValidarEmail(emailEmpresa)) {
        if (nulo(*q, colunaConta))
            T_EMail::AddTDestinatario(msg.ResponderPara, emailEmpresa.trimmed());
        const TEMailConfig conta = nulo(*q, colunaConta) ? TEMailConfig() : T_EMail::GetConfig(inteiro(*q, colunaConta), Transaction());
        if (conta.CopiaEmpresa)
            T_EMail::AddTDestinatario(msg.ComCopiaOculta, emailEmpresa.trimmed());
    }
    if (!nulo(*q, colunaConta))
        FMailID = inteiro(*q, colunaConta);

    const QString numero = campo(*q, "NRO_NOTA");
    const QString empresaNome = campo(*q, "LKP_EMPRESA");
    const QString rodapeEmpresa = empresaNome + QLatin1Char(' ') + campo(*q, "LKP_EMPRESA_FONE");
    const QStringList chave = {QStringLiteral("Use o seguinte chave de acesso:"),
                               QStringLiteral("   ") + campo(*q, "CHAVE_ACESSO"), QString(), rodapeEmpresa};
    QStringList corpo;
    if (modelo == NFMod_Nota_Fiscal_Eletronica) {
        msg.Assunto = QStringLiteral("NFE Nro:") + numero + QStringLiteral(" - ") + empresaNome;
        corpo << QStringLiteral("Esta mensagem refere-se à Nota Fiscal Eletrônica Nro.") + numero
                     + QStringLiteral(" emitida pela empresa: ")
              << QString() << linhasEmpresa(*q) << QString() << QStringLiteral("Para visualizá-la acesse o link a seguir:")
              << QStringLiteral("   ") + TConsultaDocumento::PortalNFe() << chave
              << QStringLiteral("* Este e-mail foi enviado automaticamente pelo Sistema NOLVEX SERVER de Notas Fiscais "
                                "Eletrônicas(NF-e).");
    } else if (modelo == NFMod_Cupom_Fiscal_Eletronico) {
        msg.Assunto = QStringLiteral("CFe Nro:") + numero + QStringLiteral(" - ") + empresaNome;
        corpo << QStringLiteral("Esta mensagem refere-se ao Cupom Fiscal Eletrônico Nro.") + numero
                     + QStringLiteral(" emitido pela empresa: ")
              << QString() << linhasEmpresa(*q) << QString() << QStringLiteral("Para visualizá-la acesse o link a seguir:")
              << QStringLiteral("   ") + TConsultaDocumento::ConsultaSAT() << chave
              << QStringLiteral("* Este e-mail foi enviado automaticamente pelo Sistema NOLVEX SERVER.");
    } else {
        msg.Assunto = QStringLiteral("NFC-e Nro:") + numero + QStringLiteral(" - ") + empresaNome;
        corpo << QStringLiteral("Esta mensagem refere-se à Nota Fiscal de Consumidor Eletrônica Nro.") + numero
                     + QStringLiteral(" emitida pela empresa: ")
              << QString() << linhasEmpresa(*q) << QString() << QStringLiteral("Para visualizá-la acesse o link a seguir:")
              << QStringLiteral("Consulte pela Chave de Acesso em ")
                     + TConsultaDocumento::NFCe(campo(*q, "LKP_EMPRESA_UF"), empresa, inteiro(*q, "AMBIENTE") == 0)
              << chave
              << QStringLiteral("* Este e-mail foi enviado automaticamente pelo Sistema NOLVEX SERVER de Nota Fiscal de "
                                "Consumidor Eletrônica(NFC-e).");
    }
    corpo << QStringLiteral("  ") + kSite;
    msg.Mensagem = corpo.join(QLatin1Char('\r'));

    // The company's template replaces the fixed texts.
    int modeloEmail = 0;
    try {
        TSysCfgEmpresaImpressao *impressao = GSysCfg()->Empresa(empresa)->Impressao();
        modeloEmail = boletos.isEmpty() ? impressao->TemplateEmail.NFe : impressao->TemplateEmail.NFe_Boleto;
    } catch (const std::exception &) {
        modeloEmail = 0;
    }
    if (modeloEmail != 0) {
        auto doc = Transaction()->GetNewAbsQuery();
        doc->SQL().setText(T_LayoutEmailutils::SQLDocumento(boletos.isEmpty() ? TEmlTmpt_NFE : TEmlTmpt_NFE_Boleto));
        doc->ParamByName(QStringLiteral("ID")).setValue(QVariant(pNotaID));
        doc->Open();
        const T_SubstituirCampos_Result r = T_LayoutEmailutils::SubstituirCampos(*doc, modeloEmail);
        doc->Close();
        if (!r.Assunto.isEmpty())
            msg.Assunto = r.Assunto;
        if (!r.Texto.isEmpty())
            msg.Mensagem = r.Texto;
    }

    if (!boletos.isEmpty())
        T_EMail::AddTAnexos(msg.Anexos, boletos);
    const int xmlTipo = nulo(*q, "XML_TIPO") ? 255 : inteiro(*q, "XML_TIPO");
    const QString xml = arquivo(arquivos.XML, "XML")(pNotaID, xmlTipo);
    T_EMail::AddTAnexos(msg.Anexos, arquivo(arquivos.PDF, "PDF")(pNotaID, modelo, inteiro(*q, "STATUS"),
                                                                   inteiro(*q, "NFE_FORMATO_IMPRESSAO_DANFE"), xml));
    T_EMail::AddTAnexos(msg.Anexos, xml);
    q->Close();
    nivel.Guarda.Commit();
    FMensagens.append(msg);
}

void TOtr_NotaFiscalNFESendEmail::Enviar()
{
    if (FMensagens.isEmpty()) {
        Clear();
        return;
    }
    struct TLimpar {
        TOtr_NotaFiscalNFESendEmail *Eu;
        ~TLimpar() { Eu->Clear(); }
    } limpar{this};
    const TEMailConfig conta =
        FMailID != 0 ? T_EMail::GetConfig(FMailID, nullptr) : T_EMail::GetConfigPadrao(FEmpresaNome);
    EnviarMensagens(conta, FMensagens);
}

// ---- correction letters

TOtr_NotaFiscalCorrecaoCCeSendEmail::TOtr_NotaFiscalCorrecaoCCeSendEmail(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

void TOtr_NotaFiscalCorrecaoCCeSendEmail::Clear()
{
    FMensagens.clear();
    FEmpresaID = 0;
    FEmpresaNome.clear();
    FMailID = 0;
}

void TOtr_NotaFiscalCorrecaoCCeSendEmail::AddCCE(int pNotaCorrecaoID, const QString &pDestinatarioEMail)
{
    const TDocumentoFiscalArquivos &arquivos = TDocumentoFiscalArquivos::Instancia();
    TNivel nivel(Transaction());
    auto q = Transaction()->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral(
        "SELECT NT.NRO_NOTA, NT.FK_EMPRESA, CLI.E_MAIL AS LKP_CLIENTE_EMAIL, "
        "CLI.E_MAIL_ALTERNATIVO AS LKP_CLIENTE_EMAIL_ALTERNATIVO, TRA.E_MAIL AS LKP_TRANS_EMAIL, "
        "EMP.RAZAO_SOCIAL AS LKP_EMPRESA, EMP.E_MAIL AS LKP_EMPRESA_EMAIL, EMP.CNPJ_CPF AS LKP_EMPRESA_CNPJ_CPF, "
        "EMP.INSCRICAO_RG AS LKP_EMPRESA_INSCRICAO_RG, EED.FONE AS LKP_EMPRESA_FONE, PAR.FK_EMAIL_NFE, "
        "PAR.NFE_FORMATO_IMPRESSAO_DANFE, NTC.LOTE_ID, NFE.CHAVE_ACESSO, NFE.XML_TIPO "
        "FROM NOTA_FISCAL NT "
        "INNER JOIN NOTA_FISCAL_CORRECAO NTC ON (NTC.FK_NOTA_FISCAL = NT.ID) "
        "INNER JOIN NOTA_FISCAL_NFE NFE ON (NFE.FK_NOTA_FISCAL_CORRECAO = NTC.ID) "
        "INNER JOIN CADASTRO CLI ON (CLI.ID = NT.FK_CADASTRO) "
        "INNER JOIN CADASTRO EMP ON (EMP.ID = NT.FK_EMPRESA) "
        "INNER JOIN CADASTRO_ENDERECO EED ON (EED.FK_CADASTRO = EMP.ID AND EED.TIPO_ENDERECO = 0) "
        "LEFT JOIN CADASTRO TRA ON (TRA.ID = NT.FK_TRANSPORTADORA) "
        "LEFT JOIN PARAMETROS_IMPRESSO PAR ON (PAR.FK_EMPRESA = NT.FK_EMPRESA) "
        "WHERE NTC.ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pNotaCorrecaoID));
    q->Open();
    if (q->Eof())
        throw TExceptionValidacao(QStringLiteral("Carta de Correção não encontrada para envio da NFE por e-mail!"));
    const int empresa = inteiro(*q, "FK_EMPRESA");
    if (FEmpresaID != 0 && FEmpresaID != empresa)
        throw TExceptionValidacao(
            QStringLiteral("Não é possivel enviar, via e-mail, notas de diferentes empresa em um unico lote!"));
    FEmpresaID = empresa;
    FEmpresaNome = campo(*q, "LKP_EMPRESA");
    const bool semConta = nulo(*q, "FK_EMAIL_NFE");
    if (!semConta)
        FMailID = inteiro(*q, "FK_EMAIL_NFE");

    TMensagem msg;
    if (!pDestinatarioEMail.trimmed().isEmpty()) {
        if (!EmailUtilizavel(pDestinatarioEMail))
            throw TExceptionValidacao(QStringLiteral("O E-Mail do destinatário não é valido!"));
        T_EMail::AddTDestinatario(msg.Destinatario, pDestinatarioEMail.trimmed());
    } else {
        const QString cliente = campo(*q, "LKP_CLIENTE_EMAIL");
        const QString transportadora = campo(*q, "LKP_TRANS_EMAIL");
        if (!T_EMail::ValidarEmail(cliente) && !T_EMail::ValidarEmail(transportadora)) {
            q->Close();
            nivel.Guarda.Commit();
            return;
        }
        for (const QString &e : {cliente, transportadora})
            if (EmailUtilizavel(e))
                T_EMail::AddTDestinatario(msg.Destinatario, e.trimmed());
    }
    if (msg.Destinatario.isEmpty()) {
        q->Close();
        nivel.Guarda.Commit();
        return;
    }
    const QString emailEmpresa = campo(*q, "LKP_EMPRESA_EMAIL").trimmed();
    if (semConta) {
        if (!emailEmpresa.isEmpty() && T_EMail::ValidarEmail(emailEmpresa)) {
            T_EMail::AddTDestinatario(msg.ResponderPara, emailEmpresa);
            T_EMail::AddTDestinatario(msg.ComCopiaOculta, emailEmpresa);
        }
    } else if (T_EMail::GetConfig(FMailID, Transaction()).CopiaEmpresa && !emailEmpresa.isEmpty()) {
        T_EMail::AddTDestinatario(msg.ComCopiaOculta, emailEmpresa);
    }
    const QString alternativo = campo(*q, "LKP_CLIENTE_EMAIL_ALTERNATIVO");
    if (!alternativo.trimmed().isEmpty() && T_EMail::ValidarEmail(alternativo))
        msg.ComCopia << alternativo.trimmed();

    const QString numero = campo(*q, "NRO_NOTA");
    msg.Assunto = QStringLiteral("Carta De Correção Eletronica (CCe) da NFE Nro:") + numero + QStringLiteral(" - ")
                  + FEmpresaNome;
    QStringList corpo;
    corpo << QStringLiteral("Esta mensagem refere-se à Carta de Correção Eletronica(CCe) da Nota Fiscal Eletrônica Nro.")
                 + numero + QStringLiteral(" emitida pela empresa: ")
          << QString() << linhasEmpresa(*q) << QString() << QStringLiteral("Para visualizá-la acesse o link a seguir:")
          << QStringLiteral("   ") + TConsultaDocumento::PortalNFe() << QStringLiteral("Use o seguinte chave de acesso:")
          << QStringLiteral("   ") + campo(*q, "CHAVE_ACESSO") << QString()
          << QStringLiteral("Carta de Correção de Nro:") + campo(*q, "LOTE_ID")
          << FEmpresaNome + QLatin1Char(' ') + campo(*q, "LKP_EMPRESA_FONE")
          << QStringLiteral("* Este e-mail foi enviado automaticamente pelo Sistema NOLVEX SERVER de Notas Fiscais "
                            "Eletrônicas(NF-e).")
          << QStringLiteral("  ") + kSite;
    msg.Mensagem = corpo.join(QLatin1Char('\r'));
    const int xmlTipo = nulo(*q, "XML_TIPO") ? 255 : inteiro(*q, "XML_TIPO");
    T_EMail::AddTAnexos(msg.Anexos, arquivo(arquivos.PDFCorrecao, "PDF da carta de correção")(pNotaCorrecaoID));
    T_EMail::AddTAnexos(msg.Anexos, arquivo(arquivos.XMLCorrecao, "XML da carta de correção")(pNotaCorrecaoID, xmlTipo));
    q->Close();
    nivel.Guarda.Commit();
    FMensagens.append(msg);
}

void TOtr_NotaFiscalCorrecaoCCeSendEmail::Enviar()
{
    struct TLimpar {
        TOtr_NotaFiscalCorrecaoCCeSendEmail *Eu;
        ~TLimpar() { Eu->Clear(); }
    } limpar{this};
    if (FMensagens.isEmpty())
        return;
    if (FMailID != 0)
        T_EMail::Enviar(FMailID, FMensagens, false, EmailFor_TEXTO);
    else
        T_EMail::Enviar(T_EMail::GetConfigPadrao(FEmpresaNome), FMensagens, true);
}

// ---- delivery notices

TOtr_PedidoEntregaEmailEnvio::TOtr_PedidoEntregaEmailEnvio(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    EscolherConta = [] { return TOtr_EMailSendClass::PesquisaEMail(); };
    EnviarMensagem = [](int pConta, const TMensagem &pMensagem) {
        TOtr_EmailSend envio(nullptr);
        envio.EMailDeId = pConta;
        envio.EMailPara = pMensagem.Destinatario.join(QLatin1Char(';'));
        envio.Assunto = pMensagem.Assunto;
        envio.Mensagem = pMensagem.Mensagem;
        try {
            return envio.Execute();
        } catch (const std::exception &) {
            return false;
        }
    };
}

void TOtr_PedidoEntregaEmailEnvio::EnviarEmail(const QString &pMSG)
{
    const QString email = Transaction()
                              ->AbsDataBase()
                              ->GetLookup(ClienteID, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                          QStringLiteral("E_MAIL"), {}, nullptr, false)
                              .toString()
                              .trimmed();
    if (email.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O Cliente do pedido não possui e-mail cadastrado!"));
    const int conta = EscolherConta ? EscolherConta() : 0;
    if (conta == 0)
        throw TExceptionValidacao(
            QStringLiteral("Envio de e-mail cancelado! é necessário selecionar o e-mail do remetente!"));
    TMensagem m;
    T_EMail::AddTDestinatario(m.Destinatario, email);
    m.Assunto = QStringLiteral("[Pedido: ") + NroPedido + QStringLiteral("]") + QStringLiteral(" Entrega de Produtos");
    m.Mensagem = TPF_String::SemAcento(pMSG);
    if (!EnviarMensagem || !EnviarMensagem(conta, m))
        throw TExceptionValidacao(QStringLiteral("Ocorreu um erro e o e-mail não pode ser enviado!"));
    TNotificador::Aviso(QStringLiteral("E-Mail enviado com sucesso!"));
}

// ---- WhatsApp of consumer invoices

TOtr_NotaFiscalNFESendWhatsApp::TOtr_NotaFiscalNFESendWhatsApp(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

void TOtr_NotaFiscalNFESendWhatsApp::Clear()
{
    FEmpresaID = 0;
    FDestinatario.clear();
    FMensagem.clear();
}

bool TOtr_NotaFiscalNFESendWhatsApp::PublicacaoPermitida()
{
    return TConfiguracaoServicos::Ler(QStringLiteral("WHATSAPP"), QStringLiteral("PUBLICAR_ARQUIVOS")).toUpper()
           == QStringLiteral("S");
}

TWhatsAppWebService TOtr_NotaFiscalNFESendWhatsApp::EnviarArquivo(const QString &pArquivo)
{
    THttpCliente http;
    const QString url = TConfiguracaoServicos::Endereco(QStringLiteral("WHATSAPP_UPLOAD_URL"),
                                                        QStringLiteral("https://arquivos.nolvex.com.br"))
                        + QStringLiteral("/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload");
    const THttpResposta r = http.EnviarFormulario(url, QStringLiteral("file"), pArquivo, "application/octet-stream");
    if (r.Corpo.trimmed().isEmpty())
        return {false, QStringLiteral("Retorno vazio")};
    const auto j = nlohmann::json::parse(r.Corpo.toStdString()); // a parse error reaches the caller
    const auto texto = [&j](const char *pNome) {
        if (!j.contains(pNome))
            return QString();
        return j[pNome].is_string() ? QString::fromStdString(j[pNome].get<std::string>())
                                    : QString::fromStdString(j[pNome].dump());
    };
    const bool ok = texto("result") == QStringLiteral("true");
    return {ok, ok ? texto("link") : texto("error")};
}

void TOtr_NotaFiscalNFESendWhatsApp::AddNota(int pNotaID, const QString &pWhatsApp, bool pMFE)
{
    TAbsDataBase *db = Transaction()->AbsDataBase();
    const QVariant modeloDoc = lookupNota(db, pNotaID, "MODELO_DOC_FISCAL", nullptr);
    if (modeloDoc.isNull()
        || (modeloDoc.toInt() != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final
            && modeloDoc.toInt() != NFMod_Cupom_Fiscal_Eletronico))
        return;
    const TDocumentoFiscalArquivos &arquivos = TDocumentoFiscalArquivos::Instancia();
    TNivel nivel(Transaction());
    auto q = Transaction()->GetNewAbsQuery();
    q->SQL().setText(QStringLiteral(
        "SELECT NT.NRO_NOTA, NT.FK_EMPRESA, NT.SERIE AS SERIE_NOTA, NT.TOTAL_NOTA, NT.MODELO_DOC_FISCAL, "
        "NT.DATA_EMISSAO, NT.DATA_HORA_EMISSAO, NT.CNPJ_CPF_CLIENTE AS CLIENTE_CNPJ_CPF, NT.STATUS, NT.NFCE_WHATSAPP, "
        "NFE.CHAVE_ACESSO, NFE.XML_TIPO, NFE.AMBIENTE, CLI.RAZAO_SOCIAL AS CLIENTE_RAZAO_SOCIAL, "
        "EMP.RAZAO_SOCIAL AS EMPRESA_RAZAO_SOCIAL, EMP.CNPJ_CPF AS EMPRESA_CNPJ, EED.UF AS LKP_EMPRESA_UF, "
        "PAR.NFE_FORMATO_IMPRESSAO_DANFE, T1.TEXTO AS TEXTO_NFCE, T2.TEXTO AS TEXTO_SAT, T3.TEXTO AS TEXTO_MFE "
        "FROM NOTA_FISCAL NT "
        "INNER JOIN NOTA_FISCAL_NFE NFE ON (NFE.FK_NOTA_FISCAL = NT.ID) "
        "INNER JOIN CADASTRO EMP ON (EMP.ID = NT.FK_EMPRESA) "
        "INNER JOIN CADASTRO CLI ON (CLI.ID = NT.FK_CADASTRO) "
        "INNER JOIN CADASTRO_ENDERECO EED ON (EED.FK_CADASTRO = EMP.ID AND EED.TIPO_ENDERECO = 0) "
        "LEFT JOIN PARAMETROS_IMPRESSO PAR ON (PAR.FK_EMPRESA = NT.FK_EMPRESA) "
        "LEFT JOIN INTEGRACAO_WP_TEMPLATE T1 ON (T1.ID = PAR.FK_WP_TEMPLATE_NFCE) "
        "LEFT JOIN INTEGRACAO_WP_TEMPLATE T2 ON (T2.ID = PAR.FK_WP_TEMPLATE_SAT) "
        "LEFT JOIN INTEGRACAO_WP_TEMPLATE T3 ON (T3.ID = PAR.FK_WP_TEMPLATE_MFE) "
        "WHERE NT.ID = :ID"));
    q->ParamByName(QStringLiteral("ID")).setValue(QVariant(pNotaID));
    q->Open();
    if (q->Eof())
        throw TExceptionValidacao(QStringLiteral("Nota não encontrada para envio por WhatsApp!"));
    const int modelo = inteiro(*q, "MODELO_DOC_FISCAL");
    if (modelo != NFMod_Nota_Fiscal_Eletronica && modelo != NFMod_Cupom_Fiscal_Eletronico
        && modelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
        throw TExceptionValidacao(QStringLiteral("Modelo de Documento Fiscal incompativel para envio de WhatsApp!"));
    const int empresa = inteiro(*q, "FK_EMPRESA");
    if (FEmpresaID != 0 && FEmpresaID != empresa)
        throw TExceptionValidacao(
            QStringLiteral("Não é possivel enviar, via WhatsApp, notas de diferentes empresa em um unico lote!"));
    FEmpresaID = empresa;
    FDestinatario = TPF_String::GetNumber(pWhatsApp.isEmpty() ? campo(*q, "NFCE_WHATSAPP") : pWhatsApp);

    QString modeloTexto;
    if (modelo == NFMod_Cupom_Fiscal_Eletronico) {
        modeloTexto = campo(*q, pMFE ? "TEXTO_MFE" : "TEXTO_SAT");
        if (modeloTexto.isEmpty())
            throw TExceptionValidacao(pMFE ? QStringLiteral("Nenhum texto encontrado no Template de MFE!")
                                           : QStringLiteral("Nenhum texto encontrado no Template de SAT!"));
    } else {
        modeloTexto = campo(*q, "TEXTO_NFCE");
        if (modeloTexto.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Nenhum texto encontrado no Template de NFC-e!"));
    }
    const TColunasDocumento colunas = T_LayoutEmailutils::Colunas(*q);
    FMensagem = TSubstituicaoCampos::Substituir(modeloTexto, colunas, [](const QString &c, const QVariant &v) {
        if (c == QStringLiteral("TOTAL_NOTA"))
            return std::optional<QString>(T_LayoutEmailutils::Moeda(v));
        if (c == QStringLiteral("DATA_EMISSAO"))
            return std::optional<QString>(v.toDate().toString(QStringLiteral("dd/MM/yyyy")));
        if (c == QStringLiteral("DATA_HORA_EMISSAO"))
            return std::optional<QString>(v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        return std::optional<QString>(v.toString());
    });
    if (FMensagem.contains(QStringLiteral("{{LINK_CONSULTA}}"))) {
        QString link;
        if (modelo == NFMod_Cupom_Fiscal_Eletronico)
            link = TConsultaDocumento::ConsultaSAT();
        else if (modelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
            link = TConsultaDocumento::NFCe(campo(*q, "LKP_EMPRESA_UF"), empresa, inteiro(*q, "AMBIENTE") == 0);
        else
            throw TExceptionValidacao(QStringLiteral("Modelo de Nota Fiscal não previsto!"));
        FMensagem.replace(QStringLiteral("{{LINK_CONSULTA}}"), link);
    }
    const bool comPdf = FMensagem.contains(QStringLiteral("{{LINK_PDF}}"));
    const bool comXml = FMensagem.contains(QStringLiteral("{{LINK_XML}}"));
    if ((comPdf || comXml) && !PublicacaoPermitida())
        throw TExceptionValidacao(QStringLiteral("A publicação de arquivos da nota não está habilitada nesta "
                                                 "instalação: retire {{LINK_PDF}} e {{LINK_XML}} do template."));
    const auto publicar = [](const QString &pArquivo) {
        const TWhatsAppWebService r = EnviarArquivo(pArquivo);
        if (!r.Result)
            throw TExceptionErroInterno(QStringLiteral("Não foi possivel enviar arquivo!\rErro: ") + r.Retorno);
        return r.Retorno;
    };
    if (comPdf || comXml) {
        const int xmlTipo = nulo(*q, "XML_TIPO") ? 255 : inteiro(*q, "XML_TIPO");
        const QString xml = arquivo(arquivos.XML, "XML")(pNotaID, xmlTipo);
        if (comPdf) {
            const QString pdf = arquivo(arquivos.PDF, "PDF")(pNotaID, modelo, inteiro(*q, "STATUS"),
                                                             inteiro(*q, "NFE_FORMATO_IMPRESSAO_DANFE"), xml);
            const QString link = publicar(pdf);
            QFile::remove(pdf);
            FMensagem.replace(QStringLiteral("{{LINK_PDF}}"), link);
        }
        if (comXml)
            FMensagem.replace(QStringLiteral("{{LINK_XML}}"), publicar(xml));
    }
    q->Close();
    nivel.Guarda.Commit();
}

void TOtr_NotaFiscalNFESendWhatsApp::Enviar()
{
    struct TLimpar {
        TOtr_NotaFiscalNFESendWhatsApp *Eu;
        ~TLimpar() { Eu->Clear(); }
    } limpar{this};
    TSysCfgEmpresaWhatsApp *cfg = nullptr;
    try {
        cfg = GSysCfg()->Empresa(DadosGerais->EmpresaID())->WhatsApp();
    } catch (const std::exception &) {
        cfg = nullptr;
    }
    if (!cfg || cfg->Configuracao == 0 || (cfg->TemplateNFCe == 0 && cfg->TemplateSAT == 0 && cfg->TemplateMFE == 0))
        throw TExceptionValidacao(QStringLiteral("Configuração ou Template não indicado no parâmetros por empresa!"));
    try {
        T_WhatsApp cliente(nullptr, T_WhatsAppConfig::GetConfig(cfg->Configuracao, nullptr));
        if (!cliente.SendMensageText(FDestinatario, true, FMensagem))
            throw TExceptionValidacao(cliente.GetErrorMessage());
        if (!cliente.GetNoticeMessage().isEmpty())
            TNotificador::Aviso(QStringLiteral("A mensagem foi inserida em uma lista para envio posterior"));
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const std::exception &e) {
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }
}
