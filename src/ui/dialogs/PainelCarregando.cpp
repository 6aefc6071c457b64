#include "ui/dialogs/PainelCarregando.h"

#include "data/BasePesquisaPaginadaToast.h"
#include "platform/widgets/Control.h"
#include "ui/PF_Interface.h"

#include <QLabel>

QWidget *TPainelCarregando::Painel(QObject *pForm)
{
    auto *form = qobject_cast<QWidget *>(pForm);
    return form ? form->findChild<QLabel *>(QLatin1String(Nome), Qt::FindDirectChildrenOnly) : nullptr;
}

void TPainelCarregando::Apresentar(QObject *pForm, bool pVisivel)
{
    auto *form = qobject_cast<QWidget *>(pForm);
    if (!form)
        return;
    auto *painel = static_cast<QLabel *>(Painel(form));
    if (!pVisivel) {
        if (painel)
            painel->hide();
        return;
    }
    if (!painel) {
        painel = new QLabel(TBasePesquisaPaginadaToast::Texto, form);
        painel->setObjectName(QLatin1String(Nome));
        painel->setAlignment(Qt::AlignCenter);
        painel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const TCoresSistema &cores = CoresSistemaAtual;
    painel->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border-radius: 6px; "
                                         "font-weight: bold; }")
                              .arg(nx::widgets::toQColor(cores.CorBotaoPrincipal).name(),
                                   nx::widgets::toQColor(cores.CorFonteBotaoPrincipal).name()));
    painel->setGeometry(TBasePesquisaPaginadaToast::Posicao(form->rect()));
    painel->raise();
    painel->show();
}
