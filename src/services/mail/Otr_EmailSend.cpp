#include "services/mail/Otr_EmailSend.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "data/AbsTransaction.h"
#include "data/ConsultaNomeada.h"
#include "services/mail/EMail.h"

namespace {

const QString kCopiaInvalida = QStringLiteral("O E-Mail de Cópia não é valido!");

void validarCopia(const QString &pCopia, bool pComVirgula)
{
    if (pComVirgula && pCopia.contains(QLatin1Char(','))) {
        for (QString item : pCopia.split(QLatin1Char(','))) {
            item.remove(QLatin1Char(' '));
            if (!item.isEmpty() && !T_EMail::ValidarEmail(item))
                throw TExceptionValidacao(kCopiaInvalida);
        }
        return;
    }
    if (!T_EMail::ValidarEmail(pCopia))
        throw TExceptionValidacao(kCopiaInvalida);
}

// Clears the attachment list on every way out.
struct TLimparAnexos {
    QStringList &Anexo;
    ~TLimparAnexos() { Anexo.clear(); }
};

} // namespace

TOtr_EmailSend::TOtr_EmailSend(QObject *AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TDestinatario TOtr_EmailSend::SepararEnderecos(const QString &pTexto)
{
    if (!pTexto.contains(QLatin1Char(';')))
        return {pTexto};
    TDestinatario r;
    QString peca;
    const auto fechar = [&] {
        if (peca.startsWith(QLatin1Char(';')))
            peca.remove(0, 1);
        if (peca.endsWith(QLatin1Char(';')))
            peca.chop(1);
        if (!r.contains(peca))
            r << peca;
        peca.clear();
    };
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        peca += pTexto[i];
        if (pTexto[i] == QLatin1Char(';') || i == pTexto.size() - 1)
            fechar();
    }
    return r;
}

QVariant TOtr_EmailSend::valor(const QString &pSQL, const QVariantMap &pValores, int pColuna)
{
    TAbsTransactionGuard guarda(*Transaction());
    auto q = consultasql::Abrir(*Transaction(), pSQL, pValores);
    const QVariant r = q->Eof() ? QVariant() : consultasql::Valor(*q, q->FieldNames().value(pColuna));
    q->Close();
    guarda.Commit();
    return r;
}

TOtr_EmailSend::TEmpresa TOtr_EmailSend::empresa()
{
    const QString sql = QStringLiteral("SELECT E_MAIL, RAZAO_SOCIAL FROM CADASTRO WHERE ID = :ID");
    const QVariantMap id{{QStringLiteral("ID"), DadosGerais->EmpresaID()}};
    TEmpresa e;
    const QString email = valor(sql, id, 0).toString();
    if (!email.trimmed().isEmpty() && T_EMail::ValidarEmail(email))
        e.Email = email;
    e.Nome = valor(sql, id, 1).toString();
    if (e.Nome.trimmed().isEmpty())
        e.Nome = QStringLiteral("Não Responder");
    return e;
}

TEmailFormato TOtr_EmailSend::formatoOuTexto() const
{
    return Formato == FormatoNaoDefinido ? EmailFor_TEXTO : TEmailFormato(Formato);
}

TMensagem TOtr_EmailSend::montar(bool pCopiaComVirgula)
{
    TMensagem m;
    m.Destinatario = SepararEnderecos(EMailPara);
    m.Assunto = Assunto;
    m.Mensagem = Mensagem;
    if (!CopiaPara.trimmed().isEmpty()) {
        validarCopia(CopiaPara, pCopiaComVirgula);
        m.Destinatario << SepararEnderecos(CopiaPara);
    }
    for (const QString &a : Anexo)
        T_EMail::AddTAnexos(m.Anexos, a);
    return m;
}

bool TOtr_EmailSend::Execute()
{
    TLimparAnexos limpar{Anexo};
    TMensagens lista{montar(true)};
    TMensagem &m = lista.first();
    const TEmpresa e = empresa();
    if (EMailDeId != 0) {
        const QVariant copia = valor(QStringLiteral("SELECT COPIA_EMPRESA FROM EMAIL WHERE ID = :ID"),
                                     {{QStringLiteral("ID"), EMailDeId}});
        if (copia.toString() == QLatin1String("S") && !e.Email.isEmpty())
            T_EMail::AddTDestinatario(m.ComCopiaOculta, e.Email);
        T_EMail::ProgressEvent() = FOnProgress;
        T_EMail::Enviar(EMailDeId, lista, false, formatoOuTexto());
        return true;
    }
    if (!e.Email.isEmpty()) {
        T_EMail::AddTDestinatario(m.ComCopiaOculta, e.Email);
        T_EMail::AddTDestinatario(m.ResponderPara, e.Email);
    }
    if (Config.EMail.isEmpty())
        Config = T_EMail::GetConfigPadrao(e.Nome);
    if (Formato != FormatoNaoDefinido)
        Config.Formato = TEmailFormato(Formato);
    T_EMail::ProgressEvent() = FOnProgress;
    T_EMail::Enviar(Config, lista, true);
    return true;
}

bool TOtr_EmailSend::ExecuteMsg()
{
    for (const TMensagem &m : FMsgEmail)
        if (!m.ComCopia.isEmpty() && !m.ComCopia.first().trimmed().isEmpty()
            && !T_EMail::ValidarEmail(m.ComCopia.first()))
            throw TExceptionValidacao(kCopiaInvalida);
    T_EMail::ProgressEvent() = FOnProgress;
    if (EMailDeId == 0)
        EMailDeId = valor(QStringLiteral("SELECT FIRST 1 FK_EMAIL_PADRAO FROM PARAMETROS")).toInt();
    if (EMailDeId == 0)
        throw TExceptionValidacao(QStringLiteral("Selecione email do remetente!"));
    T_EMail::Enviar(EMailDeId, FMsgEmail, false, formatoOuTexto());
    return true;
}

TMensagem TOtr_EmailSend::GetMensagem()
{
    TLimparAnexos limpar{Anexo};
    const TMensagem m = montar(false);
    if (EMailDeId != 0) {
        Config = T_EMail::GetConfig(EMailDeId, nullptr);
        Config.Formato = formatoOuTexto();
    } else {
        Config = T_EMail::GetConfigPadrao(empresa().Nome);
        if (Formato != FormatoNaoDefinido)
            Config.Formato = TEmailFormato(Formato);
    }
    return m;
}
