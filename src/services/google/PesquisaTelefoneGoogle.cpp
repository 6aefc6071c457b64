#include "services/google/PesquisaTelefoneGoogle.h"

#include "services/google/Otr_GoogleAPI.h"
#include "services/google/forms/fOtr_GoogleDriveSend.h"
#include "util/PF_String.h"

#include <QApplication>
#include <QDialog>

TPesquisaDef TPesquisaTelefoneGoogle::Definicao(int pUsuario)
{
    TPesquisaDef d;
    d.Caption = QStringLiteral("Consulta");
    d.Select = QStringList{QStringLiteral("SELECT DISTINCT"), QStringLiteral("master.NOME,"),
                           QStringLiteral("detalhe.TIPO,"), QStringLiteral("detalhe.DADO"),
                           QStringLiteral("FROM EMAIL_GOOGLE_DETALHE detalhe"),
                           QStringLiteral("INNER JOIN EMAIL_GOOGLE_MASTER master ON master.ID = detalhe.FK_EMAIL_GOOGLE_MASTER")}
                   .join(QLatin1Char('\r'));
    d.Condicao = TLookupCondicao(QStringLiteral("DADO IS NOT NULL and TIPO = 1 and master.FK_USUARIO = :FK_USUARIO"),
                                 {{QStringLiteral("FK_USUARIO"), pUsuario}});
    d.Ordem = QStringLiteral("NOME");
    d.CampoResultado = QStringLiteral("DADO");
    d.Colunas = {{QStringLiteral("Nome"), QStringLiteral("NOME"), 260}, {QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), 260}};
    d.Filtros = {{QStringLiteral("Nome"), QStringLiteral("NOME")}, {QStringLiteral("Fone/Cel"), QStringLiteral("DADO")}};
    return d;
}

QString TPesquisaTelefoneGoogle::PesquisarContato(int pUsuario)
{
    TOtr_GoogleAPI *api = TOtr_GoogleAPI::getInstance();
    if (api->UsuarioVinculado(pUsuario)) {
        api->Autenticar(pUsuario);
    } else {
        TfOtr_GoogleContactsLogin login(QApplication::activeWindow());
        if (login.ShowModal() != QDialog::Accepted)
            return {};
    }
    api->ExibirProgress = true;
    api->SincronizarContatos();
    const QVariant escolhido = TPesquisaServicos::Executar(Definicao(pUsuario));
    if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().trimmed().isEmpty())
        return {};
    return TPF_String::GetNumber(escolhido.toString().trimmed());
}
