#include "ui/agenda/fOtr_MinhaAgenda.h"

#include "platform/widgets/Control.h"
#include "ui/ExcecaoAplicacao.h"
#include "ui/PF_Interface.h"
#include "ui/agenda/CustomEventEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfOtr_MinhaAgenda::TfOtr_MinhaAgenda(QWidget *parent) : nx::widgets::Form(parent)
{
    setObjectName(QStringLiteral("fOtr_MinhaAgenda"));
    setWindowTitle(QStringLiteral("Minha Agenda"));
    auto *barra = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *pNome, const QString &pTexto) {
        b = new QPushButton(pTexto, this);
        b->setObjectName(QLatin1String(pNome));
        barra->addWidget(b);
    };
    botao(Btn_Anterior, "Btn_Anterior", QStringLiteral("<"));
    botao(Btn_Hoje, "Btn_Hoje", QStringLiteral("Hoje"));
    botao(Btn_Proximo, "Btn_Proximo", QStringLiteral(">"));
    Lbl_Periodo = new QLabel(this);
    Lbl_Periodo->setObjectName(QStringLiteral("Lbl_Periodo"));
    barra->addWidget(Lbl_Periodo, 1);
    botao(Btn_Dia, "Btn_Dia", QStringLiteral("Dia"));
    botao(Btn_Semana, "Btn_Semana", QStringLiteral("Semana"));
    botao(Btn_Novo, "Btn_Novo", QStringLiteral("Novo"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Início"), QStringLiteral("Final"), QStringLiteral("Descrição"),
                            QStringLiteral("Status"), QStringLiteral("Local/Contato")});
    Lista->header()->setStretchLastSection(true);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(Lista, 1);
    connect(Btn_Anterior, &QPushButton::clicked, this, [this] { setData(FData.addDays(FVisao == Dia ? -1 : -7)); });
    connect(Btn_Proximo, &QPushButton::clicked, this, [this] { setData(FData.addDays(FVisao == Dia ? 1 : 7)); });
    connect(Btn_Hoje, &QPushButton::clicked, this, [this] { setData(QDate::currentDate()); });
    connect(Btn_Dia, &QPushButton::clicked, this, [this] { setVisao(Dia); });
    connect(Btn_Semana, &QPushButton::clicked, this, [this] { setVisao(Semana); });
    connect(Btn_Novo, &QPushButton::clicked, this, TExcecaoAplicacao::Protegido(this, [this] { NovoEvento(); }));
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *pItem) {
        const int linha = Lista->indexOfTopLevelItem(pItem);
        TExcecaoAplicacao::Protegido(this, [this, linha] { EditarLinha(linha); })();
    });
    resize(800, 500);
    TPF_Interface::SetupInterface(this);
    Atualizar();
}

QDate TfOtr_MinhaAgenda::Inicio() const
{
    return FVisao == Dia ? FData : FData.addDays(1 - FData.dayOfWeek());
}

QDate TfOtr_MinhaAgenda::Fim() const
{
    return Inicio().addDays(FVisao == Dia ? 1 : 7);
}

void TfOtr_MinhaAgenda::setVisao(TVisao pVisao)
{
    FVisao = pVisao;
    Atualizar();
}

void TfOtr_MinhaAgenda::setData(const QDate &pData)
{
    FData = pData;
    Atualizar();
}

void TfOtr_MinhaAgenda::Atualizar()
{
    FEventos = TAgendaRegras::Periodo(QDateTime(Inicio(), QTime(0, 0)), QDateTime(Fim(), QTime(0, 0)));
    const QString formato = QStringLiteral("dd/MM/yyyy");
    Lbl_Periodo->setText(FVisao == Dia ? Inicio().toString(formato)
                                       : Inicio().toString(formato) + QStringLiteral(" a ")
                                             + Fim().addDays(-1).toString(formato));
    Lista->clear();
    for (const TAgendaEvento &e : std::as_const(FEventos)) {
        const int status = e.State.isNull() ? -1 : e.State.toInt();
        auto *item = new QTreeWidgetItem(
            Lista, {e.Start.toString(QStringLiteral("dd/MM/yyyy hh:mm")), e.Finish.toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                    e.Caption, status >= 0 && status < TAgendaRegras::Status().size() ? TAgendaRegras::Status().at(status) : QString(),
                    e.Location});
        if (!e.LABELCOLOR.isNull())
            for (int c = 0; c < Lista->columnCount(); ++c)
                item->setBackground(c, nx::widgets::toQColor(e.LABELCOLOR.toInt()));
    }
}

bool TfOtr_MinhaAgenda::editar(const TAgendaEvento &pEvento)
{
    TfCustomEventEditor editor(pEvento, this);
    const bool gravou = editor.exec() == QDialog::Accepted;
    if (gravou)
        Atualizar();
    return gravou;
}

bool TfOtr_MinhaAgenda::NovoEvento()
{
    TAgendaEvento e;
    e.Start = QDateTime(FData, QTime(0, 0));
    e.Finish = QDateTime(FData, QTime(0, 0));
    // A new event of the day shown opens at 08:00 of that day.
    e.Start.setTime(QTime(8, 0));
    e.Finish.setTime(QTime(8, 30));
    return editar(e);
}

bool TfOtr_MinhaAgenda::EditarLinha(int pLinha)
{
    if (pLinha < 0 || pLinha >= FEventos.size())
        return false;
    return editar(TAgendaRegras::Carregar(FEventos.at(pLinha).ID));
}
