#include "registry/customers/CampoCodigo.h"

#include "data/AbsDataBase.h"
#include "data/BaseDadosPadrao.h"
#include "platform/widgets/Edits.h"
#include "registry/parties/EventosFoco.h"

#include <QLabel>
#include <QRegularExpressionValidator>

TCampoCodigo::TCampoCodigo(QWidget *pPai, const QString &pNome, std::function<int()> pConsultar,
                           std::function<QString(int)> pDescrever)
    : QObject(pPai), FConsultar(std::move(pConsultar)), FDescrever(std::move(pDescrever))
{
    Edit = new nx::widgets::ButtonEdit(pPai);
    Edit->setObjectName(pNome);
    Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Edit));
    Label = new QLabel(pPai);
    Label->setObjectName(QStringLiteral("Lbl_") + pNome.section(QLatin1Char('_'), -1));
    Edit->Button()->OnButtonClick = [this](QObject *) { Consultar(); };
    TEventosFoco::De(Edit)->OnExit = [this](QWidget *) { Sair(); };
}

int TCampoCodigo::Valor() const { return Edit->text().trimmed().toInt(); }

void TCampoCodigo::setValor(int pValor)
{
    Edit->setText(pValor != 0 ? QString::number(pValor) : QString());
    Sair();
}

void TCampoCodigo::Consultar()
{
    const int id = FConsultar ? FConsultar() : 0;
    if (id == 0)
        return;
    const bool comFoco = Edit->hasFocus();
    setValor(id);
    if (comFoco && Edit->window())
        Edit->nextInFocusChain()->setFocus();
}

void TCampoCodigo::Sair()
{
    const int id = Valor();
    const QString texto = id != 0 && FDescrever ? FDescrever(id) : QString();
    if (texto.isEmpty())
        Limpar();
    else
        Label->setText(texto);
}

void TCampoCodigo::Limpar()
{
    Edit->clear();
    Label->clear();
}

QString TCampoCodigo::Texto(const QString &pTabela, const QString &pCampo, int pId, const QString &pCondicao)
{
    const QVariant v = TBaseDadosPadrao::BD()->GetLookup(pId, QStringLiteral("ID"), pTabela, pCampo,
                                                         TLookupCondicao(pCondicao), nullptr, false);
    return v.isNull() ? QString() : v.toString();
}
